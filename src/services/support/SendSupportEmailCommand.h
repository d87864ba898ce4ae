#pragma once

#include "frame/hub/Command.h"

namespace moonvale {

/// The body is what the player has to say.
inline constexpr Topic<std::optional<std::string>> SendSupportEmail{"SendSupportEmailCommand"};
/// Whether the mail app opened for the message just sent.
inline constexpr Topic<bool> SupportEmailOpened{"SupportEmailOpened"};

/// Opens the mail app with a message to support that carries the facts support needs. The address is the setting
/// "SUPPORT_EMAIL".
class SendSupportEmailCommand final : public Command<SendSupportEmail> {
public:
    static constexpr std::string_view DateFormat = "dd.MM.yyyy HH:mm:ss";

    using Command::Command;

    /// Tells the player when no mail app could be opened, and answers with `SupportEmailOpened` either way.
    void Execute(const Notification& notification) override;

    /// False when no mail app could be opened.
    static bool OpenMail(const Facade& facade, std::string_view text);
    /// Says so above whatever is showing, which stays as it is.
    static void TellNoMailApp(const Facade& facade);

private:
    static std::string State(const Facade& facade);
    static std::string ServerTime(const Facade& facade);
    static std::string UserId(const Facade& facade);
};

}  // namespace moonvale
