#pragma once

#include "frame/windows/DialogWindow.h"

namespace moonvale {

/// Fills its label with the report of the player's personal data whenever it is shown.
class GDPRDataText final : public Component {
public:
    using Component::Component;

private:
    void OnEnable() override;
};

class PrivacyWindow final : public DialogWindow {
public:
    explicit PrivacyWindow(Node node) : DialogWindow(std::move(node)) { Add<GDPRDataText>(Find("report")); }

    const Button reset = Find<Button>("reset");
};

/// Shows what the game keeps about the player, and offers to delete all of it.
class PrivacyWindowMediator final : public DialogMediator<PrivacyWindow> {
public:
    static constexpr std::string_view Name = "PrivacyWindowMediator";
    static constexpr std::string_view Resource = "UIPrivacy";

    PrivacyWindowMediator(Facade& facade, std::shared_ptr<PrivacyWindow> window);

    bool NeedTopMenu() const override { return false; }

private:
    void OnResetUserProgressPressed();
};

}  // namespace moonvale
