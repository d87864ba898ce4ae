#include "driver/ShopVerbs.h"

#include <sstream>

#include "driver/Driver.h"
#include "platform/sdk/LocalAdSdks.h"
#include "shop/ads/AdMediationMediator.h"
#include "shop/ads/OfferwallMediator.h"
#include "story/economy/PlayerMonetaryDataProxy.h"

namespace moonvale {
namespace {

void SetBehaviour(auto& sdk, const std::string& name) {
    using enum LocalAdService::Behaviour;
    const std::map<std::string, LocalAdService::Behaviour> behaviours{
        {"normal", Normal}, {"unavailable", Unavailable}, {"failing", Failing}, {"late", Late}};
    if (!behaviours.contains(name))
        throw std::runtime_error("expected normal, unavailable, failing or late");
    dynamic_cast<LocalAdService&>(sdk).behaviour = behaviours.at(name);
}

}  // namespace

void AddShopVerbs(Driver& driver) {
    driver.AddVerb("ads normal|unavailable|failing|late", "how the ad mediation's stand-in answers from now on",
                   [](auto& name) { SetBehaviour(GetAdMediationMediator(Facade::GetInstance())->sdk(), name); });
    driver.AddVerb("offerwall normal|unavailable|failing|late", "how the offerwall's stand-in answers from now on",
                   [](auto& name) { SetBehaviour(GetOfferwallMediator(Facade::GetInstance())->sdk(), name); });
    driver.AddVerb("wallet DIAMONDS KEYS", "sets the player's balances", [](auto& amounts) {
        int diamonds = 0;
        int keys = 0;
        // Both numbers are read before either balance is set, so "wallet 20" fails without
        // changing the diamonds.
        if (std::istringstream words(amounts); !(words >> diamonds >> keys))
            throw std::runtime_error("expected two numbers");
        GetPlayerMonetaryDataProxy(Facade::GetInstance())->SetDiamonds(diamonds);
        GetPlayerMonetaryDataProxy(Facade::GetInstance())->SetKeys(keys);
    });
}

}  // namespace moonvale
