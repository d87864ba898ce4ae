/*
 * Runs the help screen: the privacy choice, the device id caption and the way to the support
 * window. The choice is kept by the publisher SDK, not here, so the button reads it afresh for its
 * caption and for each press.
 */
#include "services/support/HelpWindow.h"

#include "frame/common/StringExtensions.h"
#include "lobby/localization/LocalizationExtensions.h"
#include "lobby/startup/TrelkControllerMediator.h"
#include "platform/device/Device.h"
#include "services/support/SupportInfoWindow.h"

namespace moonvale {
namespace {

PublisherSdk& Publisher() { return GetTrelkControllerMediator(Facade::GetInstance())->sdk(); }

}  // namespace

CcpaButton::CcpaButton(Node node) : Component(node) {
    Listen(Button(node).clicked(), [this] {
        // Flips between two states: 0 becomes 1, and any other value becomes 0.
        Publisher().SetCcpaPreference(Publisher().ccpaPreference() == 0 ? 1 : 0);
        // The node is already enabled at a press, so the caption has to be refreshed by hand.
        OnEnable();
    });
}

void CcpaButton::OnEnable() {
    const auto key = Publisher().ccpaPreference() != 0 ? "#help_ccpa_share" : "#help_ccpa_do_not_sell";
    Text(node).SetText(ToLocalized(key, Facade::GetInstance()));
}

// The id is put in after the translation is looked up, so each language may place `${id}` where
// its sentence needs it.
void DeviceIdTextCaption::OnEnable() {
    Text(node).SetText(
        ReplaceAll(ToLocalized("#help_device_id", Facade::GetInstance()), "${id}", Device::uniqueIdentifier()));
}

HelpWindow::HelpWindow(Node node) : DialogWindow(std::move(node)) {
    Add<CcpaButton>(ccpaButton_);
    Add<DeviceIdTextCaption>(Find("deviceId"));
}

// Asked at each enabling, so the button follows the SDK's current answer.
void HelpWindow::OnEnable() { ccpaButton_.SetActive(Publisher().shouldShowCcpaButton()); }

HelpWindowMediator::HelpWindowMediator(Facade& facade, std::shared_ptr<HelpWindow> window)
    : DialogMediator(facade, Name, window) {
    Listen(window->contactSupport.clicked(), [this] {
        Close();
        // `this->` is needed because the constructor's parameter has the same name and is not
        // captured.
        GetSupportInfoWindowMediator(this->facade)->Show();
    });
}

}  // namespace moonvale
