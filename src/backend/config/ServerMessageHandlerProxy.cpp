/*
 * Waits for the configuration document and shows its message, if it has one, in the common message
 * panel.
 */
#include "backend/config/ServerMessageHandlerProxy.h"

#include "backend/config/ConfigServerDataProxy.h"
#include "frame/windows/messages/CommonMessagePanel.h"
#include "lobby/localization/LocalizationProxy.h"

namespace moonvale {

Task<> ServerMessageHandlerProxy::HandleServerMessageAsync() {
    const ConfigServerData config = co_await GetConfigServerDataProxy(facade)->GetServerData();
    if (!config.hasUserMessage())
        co_return;
    const std::string text = LocalizedMessageIfNeeded(config.messageToClient->message);
    const auto panel = GetCommonMessagePanelMediator(facade);

    hasErrorReceived_ = config.messageToClient->type == ConfigServerDataProxy::TypeError;
    // An error returns without waiting for the player, so the caller must check hasErrorReceived
    // afterwards to know that the start-up stops here.
    if (hasErrorReceived_) {
        panel->SetMessage(text, false, false);
        co_return;
    }
    const CompletionSource<> closed;
    // The callback holds its own copy of the completion source; both copies refer to the same
    // task, which the next line awaits.
    panel->SetMessage(text, true, true, [closed] { closed.TrySetResult(); });
    co_await closed.task();
}

std::string ServerMessageHandlerProxy::LocalizedMessageIfNeeded(const std::string& message) const {
    if (!message.starts_with('#'))
        return message;
    const auto localization = GetLocalizationProxy(facade);
    const std::string text = localization->InitAndGetLocalizedStringFromResource(message);
    // A key without a text falls back to the general connection message, so the player does not
    // see a raw key.
    return text.empty() ? localization->InitAndGetLocalizedStringFromResource("#server_connection_issues_message")
                        : text;
}

}  // namespace moonvale
