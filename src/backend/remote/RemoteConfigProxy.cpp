/*
 * Supplies the built-in value for each remote key and the two service calls that need more than
 * plain forwarding. The mediator passes the defaults back in through SetDefaultsAsync when it
 * starts.
 */
#include "backend/remote/RemoteConfigProxy.h"

#include "backend/remote/ABTests.h"

namespace moonvale {
namespace {

std::string DefaultFirstBooks() {
    FirstBookConfigVO books;
    // Each listed language gets its own entry, since FirstBookABTest looks its book up by exact
    // language code.
    for (const char* language : {"en", "fr", "de", "cs", "ru", "pl", "it", "pt", "es", "tr"})
        books.config.push_back({language, FirstBookABTest::DefaultBook});
    return ToJsonText(books);
}

}  // namespace

const IRemoteConfig::Values& RemoteConfigProxy::defaultValues() const {
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const Values defaults{
        {RemoteConfigNames::TestAB, "defaultValue"},
        {RemoteConfigNames::Sale3xEnabled, "false"},
        {RemoteConfigNames::LobbyBooksOrder, ""},
        {RemoteConfigNames::FirstBooksConfig, DefaultFirstBooks()},
        {RemoteConfigNames::AdsPlacement, ""},
        {RemoteConfigNames::TutorialEnabled, "false"},
        {RemoteConfigNames::InterstitialAds, "false"},
        {RemoteConfigNames::PiggyBank, ""},
        {RemoteConfigNames::StarterPackIsEnabled, "false"},
        {RemoteConfigNames::AdSegmentsConfig, ""},
        {RemoteConfigNames::DailyAdsConfig, ""},
    };
    return defaults;
}

Task<bool> RemoteConfigProxy::ActivateFetchedAsync() { co_return service_.ActivateFetched(); }

Task<> RemoteConfigProxy::SetDefaultsAsync(Values defaultValues) {
    // Loading has to finish before the defaults are handed to the service.
    co_await service_.LoadAsync();
    service_.SetDefaults(std::move(defaultValues));
}

}  // namespace moonvale
