/*
 * Declares three windows of the bank, each as a view paired with a mediator that takes a shared
 * pointer to it. A view looks its widgets up by node name while it is constructed, so the strings
 * here must match the nodes of its layout. The checkpoint and buyout pairs build on the shared
 * progress bases, the final pair on the plain dialog ones. Each mediator has its own Name and
 * Resource, overrides Close, and has an accessor declared right after it.
 */
#pragma once

#include "shop/piggybank/PiggyBankParts.h"

namespace moonvale {

class UIPiggyBankCheckpointWindow final : public PiggyBankProgressWindow {
public:
    using PiggyBankProgressWindow::PiggyBankProgressWindow;

    const Node art = Find("art");
    const Text rewardAmount = Find<Text>("rewardAmount");
    const Button getButton = Find<Button>("getButton");
};

/// Pays the checkpoints that are reached, then goes on to the next milestone.
class UIPiggyBankCheckpointWindowMediator final : public PiggyBankProgressMediator<UIPiggyBankCheckpointWindow> {
public:
    static constexpr std::string_view Name = "UIPiggyBankCheckpointWindowMediator";
    static constexpr std::string_view Resource = "UIPiggyBankCheckpointWindow";

    UIPiggyBankCheckpointWindowMediator(Facade& facade, std::shared_ptr<UIPiggyBankCheckpointWindow> view);

    // The default for `onComplete` is chosen by the static type of the call, so a call through a
    // base class uses the default declared there, not this one.
    void Close(Callback onComplete = {}) override;

private:
    void Show();
    void Claim() const;
};
inline constexpr Accessor<UIPiggyBankCheckpointWindowMediator> GetUIPiggyBankCheckpointWindowMediator;

class UIPiggyBankBuyoutWindow final : public PiggyBankProgressWindow {
public:
    using PiggyBankProgressWindow::PiggyBankProgressWindow;

    const Text diamondsTotal = Find<Text>("diamondsTotal");
    const Button buyButton = Find<Button>("buyButton");
    // Made from `buyButton` instead of being looked up by name, so it must stay declared after it:
    // members are initialised in declaration order.
    const Text unlockPrice = Text(buyButton);
};

/// Sells the full bank.
class UIPiggyBankBuyoutWindowMediator final : public PiggyBankProgressMediator<UIPiggyBankBuyoutWindow> {
public:
    static constexpr std::string_view Name = "UIPiggyBankBuyoutWindowMediator";
    static constexpr std::string_view Resource = "UIPiggyBankBuyoutWindow";

    UIPiggyBankBuyoutWindowMediator(Facade& facade, std::shared_ptr<UIPiggyBankBuyoutWindow> view);

    void Close(Callback onComplete = {}) override;

private:
    void Show();
};
inline constexpr Accessor<UIPiggyBankBuyoutWindowMediator> GetUIPiggyBankBuyoutWindowMediator;

class UIPiggyBankFinalWindow final : public DialogWindow {
public:
    using DialogWindow::DialogWindow;

    const Text reward = Find<Text>("reward");
    const Button claimButton = Find<Button>("claimButton");
};

/// Pays out a bank that has been bought.
class UIPiggyBankFinalWindowMediator final : public DialogMediator<UIPiggyBankFinalWindow> {
public:
    static constexpr std::string_view Name = "UIPiggyBankFinalWindowMediator";
    static constexpr std::string_view Resource = "UIPiggyBankFinalWindow";

    UIPiggyBankFinalWindowMediator(Facade& facade, std::shared_ptr<UIPiggyBankFinalWindow> view);

    void Close(Callback onComplete = {}) override;
};
inline constexpr Accessor<UIPiggyBankFinalWindowMediator> GetUIPiggyBankFinalWindowMediator;

}  // namespace moonvale
