/*
 * Shows the personal data report and turns a confirmed press of the reset button into a deletion
 * request, leaving the deletion itself to the command behind that topic.
 */
#include "services/privacy/PrivacyWindow.h"

#include "cloudsave/GameStateProxy.h"
#include "frame/windows/messages/CustomMessageWindow.h"
#include "services/analytics/AnalyticsTopics.h"
#include "services/privacy/ResetUserProgressGDPRCommand.h"

namespace moonvale {

void GDPRDataText::OnEnable() {
    auto& facade = Facade::GetInstance();
    // The report is plain data, so it is escaped to keep the label from reading parts of it as
    // markup.
    Text(node).SetText(EscapeMarkup(GetGameStateProxy(facade)->GetGDPRData()));
    facade.SendNotification(AnalyticsGDPRShowData);
}

// The window is copied to the base, not moved, because the next line still uses the parameter.
PrivacyWindowMediator::PrivacyWindowMediator(Facade& facade, std::shared_ptr<PrivacyWindow> window)
    : DialogMediator(facade, Name, window) {
    Listen(window->reset.clicked(), [this] { OnResetUserProgressPressed(); });
}

void PrivacyWindowMediator::OnResetUserProgressPressed() {
    // A refusal sends nothing and leaves all data as it was.
    const auto answered = Guard([this](bool isConfirmed) {
        if (isConfirmed)
            SendNotification(ResetUserProgressGDPR);
    });
    GetCustomMessageWindowMediator(facade)->ShowLocalizedMessage("#privacy_reset_question", "#privacy_reset_confirm",
                                                                 answered, true, false);
}

}  // namespace moonvale
