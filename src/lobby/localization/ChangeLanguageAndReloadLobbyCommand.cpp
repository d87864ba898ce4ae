/*
 * Switches the interface language and restarts the lobby in it, doing nothing if that language is
 * already current.
 */
#include "lobby/localization/ChangeLanguageAndReloadLobbyCommand.h"

#include "backend/content/CacheCommands.h"
#include "lobby/localization/LocalizationProxy.h"
#include "platform/async/FrameLoop.h"

namespace moonvale {

Task<> ChangeLanguageAndReloadLobbyCommand::Run(std::string newLanguage) const {
    const auto localization = GetLocalizationProxy(facade);
    const auto current = localization->GetCurrentLanguageCode();
    if (newLanguage == current)
        co_return;

    // Uses the code read before the change, so the old language's packages are dropped and the
    // rest of the cache stays.
    SendNotification(DeleteLocalizedBundlesFromCache, current);
    localization->ChangeCurrentLanguage(newLanguage);
    SendNotification(ShowSplashEvent);
    co_await NextFrame();
    SendNotification(UnloadLobby);
    co_await NextFrame();
    SendNotification(Startup);
}

}  // namespace moonvale
