#include "lobby/books/UnloadCommands.h"

#include "backend/content/LoadedContentProxies.h"
#include "lobby/books/LobbyBookProxies.h"
#include "lobby/startup/CurrentSplashLoadingProgressProxy.h"
#include "platform/tween/Tween.h"
#include "shop/ads/AdsWindow.h"
#include "story/engine/InkStoryProxy.h"
#include "story/stage/RewardAnimation.h"

namespace moonvale {

void UnloadLobbyCommand::Execute(const Notification&) {
    // The preview leaves the closable stack with its mediator; a window above it stays, and can still be closed.
    for (const auto* name : {"LobbyWindowMediator", "UIGlimmerfenPromoWindowMediator", "PlayBookPreviewWindowMediator",
                             "AchievementsButtonPanelMediator", "DailyQuestsButtonPanelMediator"})
        facade.RemoveMediatorIfExists(name);

    if (const auto packages = GetLoadedLobbyBundlesProxy.IfRegistered(facade)) {
        for (const auto& package : packages->bundles())
            package->Unload();
        facade.RemoveProxy(LoadedLobbyBundlesProxy::Name);
    }
}

void UnloadStoryCommand::Execute(const Notification&) {
    GetCurrentSplashLoadingProgressProxy(facade)->SetLobbyBookArtsLoaded(false);
    RemoveStoryMediators();
    GetAdsWindowMediator(facade)->CloseInstantly();
    GetRewardAnimationMediator(facade)->Close();
    RemoveStoryProxies();
    Tween::KillAllOnGameTime();
}

void UnloadStoryCommand::RemoveStoryMediators() const {
    for (const auto* name :
         {"UIStoryMediator", "BackgroundsMediator", "LookClosetWindowMediator", "NameInput", "FeedbackPopupMediator",
          "StatsPopupMediator", "ChapterControllerMediator", "CallAndClosetButtonsPanelMedator",
          "TapToContinuePanelMediator", "StoryTopMenuPanelMediator", "GiftBoxPanelMediator", "StoryMenuHidingMediator",
          "RandomRewardAnimationWindowMediator", "ChooseItemWindowMediator", "UIRateUsPanelMediator",
          "UIAudioCallWindowMediator"})
        facade.RemoveMediatorIfExists(name);
}

void UnloadStoryCommand::RemoveStoryProxies() const {
    if (const auto story = GetInkStoryProxy.IfRegistered(facade))
        story->Clear();
    if (const auto packages = GetLoadedStoryBundlesProxy.IfRegistered(facade))
        for (const auto& package : packages->loadedBundles())
            package->Unload();

    for (const auto* name :
         {"DelayedContinueProxy", "SomethingIsBlockingFurtherProgress", "CurrentChapterManifestProxy",
          "CurrentChapterOutfitsManifestProxy", "CurrentChapterHaircutsManifestProxy", "LastChoiceClickedIndexProxy",
          "LoadedPlayerOutfitsProxy", "LoadedPlayerHaircutsProxy", "LoadedPlayerPhenotypesProxy",
          "LoadedChapterItemsProxy", "LoadedAudioCallsProxy", "InkStoryProxy", "LoadedStoryBundlesProxy"})
        facade.RemoveProxy(name);
}

}  // namespace moonvale
