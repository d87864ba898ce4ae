#include "backend/config/ServerMessageHandlerProxy.h"

#include "backend/config/ConfigServerDataProxy.h"
#include "frame/windows/messages/CommonMessagePanel.h"
#include "lobby/localization/LocalizationProxy.h"

namespace moonvale {

Task<> ServerMessageHandlerProxy::HandleServerMessageAsync() {
    const ConfigServerData config = co_await GetConfigServerDataProxy(facade)->GetServerData();
    if (!config.hasUserMessage())
        co_return;

    const auto text = co_await LocalizedMessageIfNeeded(config.messageToClient->message);
    const auto panel = GetCommonMessagePanelMediator(facade);
    hasErrorReceived_ = config.messageToClient->type == ConfigServerDataProxy::TypeError;
    if (hasErrorReceived_) {
        panel->SetMessage(text, false, false, {}, true);
        co_return;
    }
    const CompletionSource<> closed;
    panel->SetMessage(text, true, true, [closed] { closed.TrySetResult(); }, true);
    co_await closed.task();
}

Task<std::string> ServerMessageHandlerProxy::LocalizedMessageIfNeeded(std::string message) {
    if (!message.starts_with('#'))
        co_return message;
    const auto localization = GetLocalizationProxy(facade);
    const auto text = localization->InitAndGetLocalizedStringFromResource(message);
    co_return text.empty() ? localization->InitAndGetLocalizedStringFromResource("#server_connection_issues_message")
                           : text;
}

}  // namespace moonvale
