/*
 * Declares the windows that introduce the bank, each with a mediator that feeds it from the proxy.
 * The info window can be shown repeatedly and refreshes its amounts each time, while the promo
 * mediator removes itself once its window has closed.
 */
#pragma once

#include "shop/piggybank/PiggyBankParts.h"

namespace moonvale {

inline constexpr Topic<> OnPiggyBankPromoWindowClosed{"OnPiggyBankPromoWindowClosed"};

/// One way of filling the bank, with what it adds.
class InfoWindowRewardView final : public Component {
public:
    InfoWindowRewardView(Node row, PiggyBankProxy::RewardType type, std::string_view key);

    void ShowAmount(const PiggyBankProxy& bank) const;

private:
    // Kept because the amount is looked up at each ShowAmount, not when the row is made.
    PiggyBankProxy::RewardType type_;
};

class UIPiggyBankInfoWindow final : public PiggyBankProgressWindow {
public:
    explicit UIPiggyBankInfoWindow(Node window);

    void ShowRewards(const PiggyBankProxy& bank) const;

private:
    const ImageSwitcher states_ = Find<ImageSwitcher>("art");
    const ScrollView scrollRect_ = Find<ScrollView>("rewards");
    // Filled in the constructor, one row for each entry of the key table and in its order.
    std::vector<InfoWindowRewardView*> rewards_;
};

/// Explains the bank and lists what fills it.
class UIPiggyBankInfoWindowMediator final : public PiggyBankProgressMediator<UIPiggyBankInfoWindow> {
public:
    static constexpr std::string_view Name = "UIPiggyBankInfoWindowMediator";
    static constexpr std::string_view Resource = "UIPiggyBankInfoWindow";

    UIPiggyBankInfoWindowMediator(Facade& facade, std::shared_ptr<UIPiggyBankInfoWindow> view);

    // Logs a warning and opens nothing when the config has no checkpoint rewards.
    void Show();
};
inline constexpr Accessor<UIPiggyBankInfoWindowMediator> GetUIPiggyBankInfoWindowMediator;

class UIPiggyBankPromoWindow final : public DialogWindow {
public:
    using DialogWindow::DialogWindow;

    const ImageSwitcher states = Find<ImageSwitcher>("art");
    const Button button = Find<Button>("button");
};

/// Announces a new bank. The player's very first one is followed by the info window.
class UIPiggyBankPromoWindowMediator final : public DialogMediator<UIPiggyBankPromoWindow> {
public:
    static constexpr std::string_view Name = "UIPiggyBankPromoWindowMediator";
    static constexpr std::string_view Resource = "UIPiggyBankPromoWindow";

    UIPiggyBankPromoWindowMediator(Facade& facade, std::shared_ptr<UIPiggyBankPromoWindow> view);

    void Show();
    // Announces the closing at once, but removes the mediator and calls `onComplete` only when the
    // dialog reports that it has closed.
    void Close(Callback onComplete = {}) override;
};
inline constexpr Accessor<UIPiggyBankPromoWindowMediator> GetUIPiggyBankPromoWindowMediator;

}  // namespace moonvale
