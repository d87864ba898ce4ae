/*
 * Moves what the player earns on the offerwall into the wallet. `Initialize` subscribes and
 * connects; success asks for the balance and for content. A positive balance is first spent at the
 * SDK, and only the answer to that spend adds the diamonds. The answer also carries the remaining
 * balance, which goes through the same check, so spends follow one another until nothing is left.
 */
#include "shop/ads/OfferwallMediator.h"

#include <fmt/format.h>

#include "cloudsave/CloudSaveTopics.h"
#include "frame/common/Amounts.h"
#include "frame/common/Tolva.h"
#include "frame/hub/AppTopics.h"
#include "platform/async/FrameLoop.h"
#include "platform/device/Device.h"
#include "story/economy/PlayerMonetaryDataProxy.h"
#include "story/stage/RewardAnimation.h"

namespace moonvale {
namespace {

constexpr std::string_view Placement = "Offerwall";
constexpr double ReconnectDelay = 5;

}  // namespace

OfferwallMediator::OfferwallMediator(Facade& facade, std::shared_ptr<OfferwallSdk> sdk)
    : Mediator(facade, Name), sdk_(std::move(sdk)) {
    // The focus can change before `Initialize` has connected, hence the connection test.
    Observe(OnApplicationFocusChanged, [this](bool hasFocus) {
        if (hasFocus && sdk_->isConnected())
            sdk_->GetCurrencyBalance();
    });
}

void OfferwallMediator::Initialize() {
    // Content serves for one showing: after a dismissal the wall counts as unavailable until
    // `contentReady` reports the next.
    Listen(sdk_->contentDismissed, [this] {
        sdk_->RequestContent(Placement);
        SetAvailable(false);
    });
    Listen(sdk_->contentReady, [this] { SetAvailable(true); });
    Listen(sdk_->connectSuccess, [this] { OnConnectSuccess(); });
    Listen(sdk_->connectFailure, [this] { OnConnectFailure(); });
    Listen(sdk_->currencyBalanceResponse, [this](int balance) { OnBalanceReceived(balance); });
    Listen(sdk_->spendCurrencyResponse, [this](int balance) { OnCurrencySpent(balance); });
    sdk_->SetUserConsent(false);
    // Connecting comes last, since its outcome arrives through the listeners above.
    sdk_->Connect(Device::Setting("OFFERWALL_SDK_KEY"));
}

void OfferwallMediator::OnConnectSuccess() const {
    Tolva::LogWarning("Offerwall connection success", LogChannelName);
    sdk_->GetCurrencyBalance();
    if (sdk_->isConnected())
        sdk_->RequestContent(Placement);
    else
        Tolva::LogWarning("Offerwall SDK must be connected before you can request content.", LogChannelName);
}

// Each failure leads to one new attempt after 5 seconds. Nothing counts the attempts, so a failure
// of the new one comes back here.
Task<> OfferwallMediator::OnConnectFailure() const {
    Tolva::LogWarning("Offerwall connection failure", LogChannelName);
    co_await DelayRealtime(ReconnectDelay);
    sdk_->Connect();
}

void OfferwallMediator::SetAvailable(bool isAvailable) {
    // The exchange stores the new value and yields the old one, so a repeated ready event sends no
    // second notification.
    if (std::exchange(isOfferwallAvailable_, isAvailable) != isAvailable)
        SendNotification(OfferwallAvailableStatusChanged, isAvailable);
}

void OfferwallMediator::ShowOfferwall() const {
    if (!sdk_->IsContentReady(Placement))
        return Tolva::LogWarning("Content isn't ready", LogChannelName);
    Tolva::LogWarning("Content is ready, showing...", LogChannelName);
    sdk_->ShowContent(Placement);
}

void OfferwallMediator::OnBalanceReceived(int balance) {
    // While a spend is on its way, its answer tells what is left; a second spend would be refused or paid twice.
    if (spending_ > 0)
        return;
    if (balance <= 0) {
        // Nothing is waiting, so the start-up collection is over and the next spend is animated.
        // Had the first balance been 30, the flag would still be false and those 30 would arrive
        // silently.
        canShowRewardAnimation_ = true;
        return;
    }
    // Such a balance is a fault of the wall's service; it stays there rather than reach the wallet.
    if (balance > Amounts::MostDiamonds) {
        canShowRewardAnimation_ = true;
        return Tolva::LogError(
            fmt::format("The offerwall holds {} diamonds, more than it can earn; none are taken", balance),
            LogChannelName);
    }
    // Set before the call, so that even an immediate answer finds the amount to grant.
    spending_ = balance;
    sdk_->SpendCurrency(balance);
}

void OfferwallMediator::OnCurrencySpent(int newBalance) {
    const auto wallet = GetPlayerMonetaryDataProxy(facade);
    const int before = wallet->totalDiamonds();
    // The amount is reset to 0 here, or `OnBalanceReceived` below would return at once. With 30
    // spent and an answer of 5, the wallet gains 30 and the 5 becomes the next spend.
    wallet->AddDiamonds(std::exchange(spending_, 0), false);
    SendNotification(SynchronizeGameState, SynchronizationRequestConfig::Important());
    // Reads the old flag and leaves it true: the first spend may be silent, later ones are
    // animated.
    if (std::exchange(canShowRewardAnimation_, true))
        GetRewardAnimationMediator(facade)->FadeInAndShowReward(before, wallet->totalDiamonds());
    // What was earned while the spend was on its way.
    OnBalanceReceived(newBalance);
}

}  // namespace moonvale
