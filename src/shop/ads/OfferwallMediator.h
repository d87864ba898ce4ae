#pragma once

#include "frame/hub/Mediator.h"
#include "platform/async/Task.h"
#include "platform/sdk/OfferwallSdk.h"

namespace moonvale {

inline constexpr Topic<bool> OfferwallAvailableStatusChanged{"OfferwallAvailableStatusChanged"};

/// Keeps the offerwall ready for the shop's button, and turns each unit of its currency into a free diamond whenever
/// the game regains the focus. The key is the setting "OFFERWALL_SDK_KEY".
class OfferwallMediator final : public Mediator {
public:
    static constexpr std::string_view Name = "OfferwallMediator";
    static constexpr std::string_view LogChannelName = "Offerwall SDK";

    OfferwallMediator(Facade& facade, std::shared_ptr<OfferwallSdk> sdk);

    void Initialize();
    void ShowOfferwall() const;
    bool isOfferwallAvailable() const { return isOfferwallAvailable_; }
    OfferwallSdk& sdk() const { return *sdk_; }

private:
    void OnConnectSuccess() const;
    Task<> OnConnectFailure() const;
    void OnBalanceReceived(int balance);
    void OnCurrencySpent(int newBalance);
    void SetAvailable(bool isAvailable);

    std::shared_ptr<OfferwallSdk> sdk_;
    /// The amount of the one spend on its way, which its response confirms.
    int spending_ = 0;
    /// What is collected during start-up comes without an animation.
    bool canShowRewardAnimation_ = false;
    bool isOfferwallAvailable_ = false;
};
inline constexpr Accessor<OfferwallMediator> GetOfferwallMediator;

}  // namespace moonvale
