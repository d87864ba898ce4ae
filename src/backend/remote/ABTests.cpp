/*
 * Turns remote configuration values into choices for the game, such as the order of the lobby's
 * books and a new player's first book. Initialize has to come before the getters, which use the
 * facade and mediator that it stores; ABTestsProxy calls it when it creates a test.
 */
#include "backend/remote/ABTests.h"

#include "frame/common/Tolva.h"
#include "lobby/books/LobbyBookProxies.h"
#include "lobby/localization/LocalizationProxy.h"
#include "platform/sdk/Analytics.h"

namespace moonvale {

void ABTest::Initialize(Facade& facade) {
    facade_ = &facade;
    remoteConfig_ = GetRemoteConfigMediator(facade);
    // Comes last because overrides read through remoteConfig_, which has just been set.
    InitializeAbTest();
}

void InterstitialAbTest::SendActivationEvent() const {
    CirraneAnalytics::LogEvent("interstitial_ads_activation_event");
}

void PiggyBankAbTest::InitializeAbTest() {
    paymentGroups_ =
        remoteConfig_->GetObjectFromRemoteConfig<std::optional<PiggyBankPaymentGroups>>(RemoteConfigNames::PiggyBank);
}

std::optional<std::vector<std::string>> LobbyBooksOrderABTest::GetBooksOrder() const {
    return remoteConfig_->GetObjectFromRemoteConfig<LobbyBooksOrderVO>(RemoteConfigNames::LobbyBooksOrder).books;
}

std::string FirstBookABTest::GetFirstBook() {
    const std::string language = GetLocalizationProxy(*facade_)->GetCurrentLanguageCode();
    const auto entries =
        remoteConfig_->GetObjectFromRemoteConfig<FirstBookConfigVO>(RemoteConfigNames::FirstBooksConfig).config;
    // The first match wins, so a later entry for the same language is ignored.
    const auto entry = std::ranges::find(entries, language, &FirstBookConfigEntry::language);
    if (entry == entries.end()) {
        Tolva::LogError("Language " + language +
                        " isn't found in cirrane config for first book. Using default book hs1 as first");
        return DefaultBook;
    }

    const auto& books = GetBooksListProxy(*facade_)->booksList().books;
    if (std::ranges::count(books, entry->bookId, &LocalizedBookManifest::GetFullId) == 0) {
        Tolva::LogError("First book from cirrane doesn't exist: " + entry->bookId +
                        ". Using default book hs1 as first");
        return DefaultBook;
    }
    // The exchange runs only for an entry under test, so other books leave the flag clear. It
    // returns the old value: false the first time, which notifies, and true afterwards.
    if (entry->isInTest && !std::exchange(activationEventSent_, true))
        facade_->SendNotification(FirstBookActivationEvent, entry->bookId);
    return entry->bookId;
}

}  // namespace moonvale
