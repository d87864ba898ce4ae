#pragma once

#include "frame/hub/Command.h"

namespace moonvale {

/// The body is what the player has to say.
inline constexpr Topic<std::optional<std::string>> SendSupportEmail{"SendSupportEmailCommand"};

/// Opens the mail app with a message to support that carries the facts support needs. The address is the setting
/// "SUPPORT_EMAIL".
class SendSupportEmailCommand final : public Command<SendSupportEmail> {
public:
    static constexpr std::string_view DateFormat = "dd.MM.yyyy HH:mm:ss";

    using Command::Command;

    void Execute(const Notification& notification) override;

private:
    std::string State() const;
    std::string ServerTime() const;
    std::string UserId() const;
};

}  // namespace moonvale
