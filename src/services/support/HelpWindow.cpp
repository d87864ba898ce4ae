#include "services/support/HelpWindow.h"

#include "lobby/startup/TrelkControllerMediator.h"
#include "platform/device/Device.h"
#include "services/support/SupportInfoWindow.h"

namespace moonvale {
namespace {

PublisherSdk& Publisher() { return GetTrelkControllerMediator(Facade::GetInstance())->sdk(); }

}  // namespace

CcpaButton::CcpaButton(Node node) : Component(node) {
    Listen(Button(node).clicked(), [this] {
        Publisher().SetCcpaPreference(Publisher().ccpaPreference() == 0 ? 1 : 0);
        OnEnable();
    });
}

void CcpaButton::OnEnable() {
    Text(node).SetText(Publisher().ccpaPreference() != 0 ? "SHARE MY INFORMATION WITH THIRD-PARTY"
                                                         : "DO NOT SELL MY PERSONAL INFORMATION");
}

void DeviceIdTextCaption::OnEnable() { Text(node).SetText("id: " + Device::uniqueIdentifier()); }

HelpWindow::HelpWindow(Node node) : DialogWindow(std::move(node)) {
    Add<CcpaButton>(ccpaButton_);
    Add<DeviceIdTextCaption>(Find("deviceId"));
}

void HelpWindow::OnEnable() { ccpaButton_.SetActive(Publisher().shouldShowCcpaButton()); }

HelpWindowMediator::HelpWindowMediator(Facade& facade, std::shared_ptr<HelpWindow> window)
    : DialogMediator(facade, Name, window) {
    Listen(window->contactSupport.clicked(), [this] {
        Close();
        GetSupportInfoWindowMediator(this->facade)->Show();
    });
}

}  // namespace moonvale
