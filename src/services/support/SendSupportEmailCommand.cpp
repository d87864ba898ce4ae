/*
 * Composes a support mail with facts about the device and the session, and opens it in the
 * player's mail app through a `mailto:` link. The facts that depend on proxies have a fallback
 * text, so a mail can be written before those proxies are registered. Whether the link opened
 * decides if a message is shown, and is announced in both cases.
 */
#include "services/support/SendSupportEmailCommand.h"

#include <fmt/format.h>

#include "backend/config/TimeServerProxy.h"
#include "cloudsave/GameStateMetadataProxy.h"
#include "cloudsave/ServerProfileHelperProxy.h"
#include "frame/windows/messages/CommonMessagePanel.h"
#include "lobby/books/LobbyBookProxies.h"
#include "lobby/localization/LocalizationExtensions.h"
#include "platform/device/Device.h"

namespace moonvale {
namespace {

constexpr const char* NotInitialized = "Not initialized yet";

// Percent-encodes each byte outside the unreserved set. A space becomes `%20`, a line break
// `%0D%0A`, and `é` in UTF-8 becomes `%C3%A9`.
std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    // Unsigned, because `std::isalnum` is undefined for negative values and the hexadecimal form
    // needs 0 to 255.
    for (const unsigned char byte : text) {
        // The limit keeps a locale from counting bytes of a multibyte character as letters.
        const bool isUnreserved =
            byte < 128 && (std::isalnum(byte) || std::string_view("-._~").find(byte) != std::string_view::npos);
        escaped += isUnreserved ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace

void SendSupportEmailCommand::Execute(const Notification& notification) {
    const bool isOpened = OpenMail(facade, Body(notification).value_or(""));
    if (!isOpened)
        TellNoMailApp(facade);
    SendNotification(SupportEmailOpened, isOpened);
}

bool SendSupportEmailCommand::OpenMail(const Facade& facade, std::string_view text) {
    // The translated request not to delete the data comes first, then the player's text, then the
    // facts. Device and server time are both given, so a wrong device clock shows.
    const auto body = fmt::format(
        "{}\r\n\r\n{}\r\nOS: {}\r\nDevice model: {}\r\nApp version: {}\r\nState: {}\r\nDevice time: {}\r\nServer time: "
        "{}"
        "\r\ndeviceUniqueId: {}\r\nuserId: {}",
        ToLocalized("#dont_delete_data", facade), text, Device::operatingSystem(), Device::model(),
        Device::applicationVersion(), State(facade), Device::Now().Format(DateFormat), ServerTime(facade),
        Device::uniqueIdentifier(), UserId(facade));
    // Escaping is what holds the body together: a bare `&` in the player's text would start a new
    // field of the link.
    return Device::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", Device::Setting("SUPPORT_EMAIL"),
                                       EscapeUrl("Moonvale support"), EscapeUrl(body)));
}

void SendSupportEmailCommand::TellNoMailApp(const Facade& facade) {
    GetCommonMessagePanelMediator(facade)->SetMessageFromKey("#support_no_mail_app", true);
}

// A previewed book is the only sign used here: without its proxy the state is given as the lobby.
std::string SendSupportEmailCommand::State(const Facade& facade) {
    const auto previewed = GetCurrentlyPreviewingBookProxy.IfRegistered(facade);
    if (!previewed)
        return "Loading lobby";
    const auto& chapter = previewed->chapterManifest();
    return fmt::format("Loading book {0}, chapter {1}", chapter.GetFullId(), chapter.chapterNumber);
}

std::string SendSupportEmailCommand::ServerTime(const Facade& facade) {
    const auto clock = GetTimeServerProxy.IfRegistered(facade);
    // Being registered is not enough, since the clock can exist before it has been initialized.
    return clock && clock->initialized() ? clock->GetDateNow().Format(DateFormat) : NotInitialized;
}

std::string SendSupportEmailCommand::UserId(const Facade& facade) {
    const auto profile = GetServerProfileHelperProxy.IfRegistered(facade);
    if (!profile)
        return NotInitialized;
    // Tells two cases apart: no profile proxy yet gives the not initialized text, while a profile
    // with synchronization switched off gives `N/A`.
    return profile->synchronizationEnabled() ? GetGameStateMetadataProxy(facade)->GetUserId() : "N/A";
}

}  // namespace moonvale
