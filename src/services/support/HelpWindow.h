#pragma once

#include "frame/windows/DialogWindow.h"

namespace moonvale {

/// Switches the player's choice on the sale of their personal data, and says what a press will do.
class CcpaButton final : public Component {
public:
    explicit CcpaButton(Node node);

private:
    void OnEnable() override;
};

class DeviceIdTextCaption final : public Component {
public:
    using Component::Component;

private:
    void OnEnable() override;
};

class HelpWindow final : public DialogWindow {
public:
    explicit HelpWindow(Node node);

    const Button contactSupport = Find<Button>("contactSupport");

private:
    void OnEnable() override;

    const Node ccpaButton_ = Find("ccpaButton");
};

/// The help screen behind the settings.
class HelpWindowMediator final : public DialogMediator<HelpWindow> {
public:
    static constexpr std::string_view Name = "HelpWindowMediator";
    static constexpr std::string_view Resource = "UIHelp";

    HelpWindowMediator(Facade& facade, std::shared_ptr<HelpWindow> window);

    bool NeedTopMenu() const override { return false; }
};

}  // namespace moonvale
