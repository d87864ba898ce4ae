/*
 * Takes the lobby or a story apart: windows first, then the packages their content came from, then
 * the proxies that list those packages. Mediators are removed by name and only if they exist, and
 * the package proxies are looked up with IfRegistered, so a load that stopped halfway can be
 * cleared too. Some shared windows, such as the ads window and the reward animation, are closed
 * and stay registered for later use.
 */
#include "lobby/books/UnloadCommands.h"

#include "backend/content/LoadedContentProxies.h"
#include "frame/hub/StoryBlocking.h"
#include "lobby/books/LobbyBookProxies.h"
#include "lobby/books/PlayBookPreviewWindow.h"
#include "lobby/books/UILobbyWindow.h"
#include "lobby/startup/CurrentSplashLoadingProgressProxy.h"
#include "meta/achievements/AchievementsButtonPanel.h"
#include "meta/quests/DailyQuestsButtonPanel.h"
#include "meta/rateus/UIRateUsPanel.h"
#include "platform/tween/Tween.h"
#include "shop/ads/AdsWindow.h"
#include "shop/ads/RewardedAdsProxy.h"
#include "shop/offers/GlimmerfenPromo.h"
#include "story/audio/UIAudioCallWindow.h"
#include "story/closet/ClosetManifestProxies.h"
#include "story/closet/LookClosetWindow.h"
#include "story/closet/PlayerAssetProxies.h"
#include "story/engine/ChapterController.h"
#include "story/engine/ChapterProxies.h"
#include "story/engine/InkStoryProxy.h"
#include "story/engine/NameInputWindow.h"
#include "story/stage/Backgrounds.h"
#include "story/stage/ChooseItemWindow.h"
#include "story/stage/FeedbackPopup.h"
#include "story/stage/GiftBoxPanel.h"
#include "story/stage/RandomRewardAnimationWindow.h"
#include "story/stage/RewardAnimation.h"
#include "story/stage/StatsPopup.h"
#include "story/stage/StoryMenus.h"
#include "story/stage/TapToContinuePanel.h"
#include "story/stage/UIStoryMediator.h"

namespace moonvale {

void UnloadLobbyCommand::Execute(const Notification&) {
    // The preview leaves the closable stack with its mediator; a window above it stays, and can still be closed.
    for (const std::string_view name :
         {LobbyWindowMediator::Name, UIGlimmerfenPromoWindowMediator::Name, PlayBookPreviewWindowMediator::Name,
          AchievementsButtonPanelMediator::Name, DailyQuestsButtonPanelMediator::Name})
        facade.RemoveMediatorIfExists(name);

    // A lobby that never received its packages has no such proxy and skips this. The proxy is
    // removed after the loop, because the loop reads its list.
    if (const auto packages = GetLoadedLobbyBundlesProxy.IfRegistered(facade)) {
        for (const auto& package : packages->bundles())
            package->Unload();
        facade.RemoveProxy(LoadedLobbyBundlesProxy::Name);
    }
}

// The ads window, rewarded ads and reward animation are fetched without IfRegistered, so they are
// expected to be there whether or not a chapter finished loading.
void UnloadStoryCommand::Execute(const Notification&) {
    GetCurrentSplashLoadingProgressProxy(facade)->SetLobbyBookArtsLoaded(false);
    RemoveStoryMediators();
    GetAdsWindowMediator(facade)->CloseInstantly();
    GetRewardedAdsProxy(facade)->AbandonIfTheVideoHasNotStarted();
    GetRewardAnimationMediator(facade)->Close();
    RemoveStoryProxies();
    // Comes last, so that a game-time tween started by one of the closing steps above is stopped
    // as well.
    Tween::KillAllOnGameTime();
}

// A new story window has to be named here, or have its own way to leave as the item panel does;
// otherwise it outlives the chapter.
void UnloadStoryCommand::RemoveStoryMediators() const {
    for (const std::string_view name :
         {UIStoryMediator::Name, BackgroundsMediator::Name, LookClosetWindowMediator::Name, NameInputMediator::Name,
          FeedbackPopupMediator::Name, StatsPopupMediator::Name, ChapterControllerMediator::Name,
          CallAndClosetButtonsPanelMedator::Name, TapToContinuePanelMediator::Name, StoryTopMenuPanelMediator::Name,
          GiftBoxPanelMediator::Name, StoryMenuHidingMediator::Name, RandomRewardAnimationWindowMediator::Name,
          ChooseItemWindowMediator::Name, UIRateUsPanelMediator::Name, UIAudioCallWindowMediator::Name})
        facade.RemoveMediatorIfExists(name);
    // The item panel is kept for the next chapter: it hides itself when the story unloads. The audio call's window
    // goes, since removing it is what ends a call that still rings or plays when the player goes home.
}

// The story is cleared and the packages are unloaded while their proxies are still registered,
// since both are reached through them. The names are removed only afterwards.
void UnloadStoryCommand::RemoveStoryProxies() const {
    if (const auto story = GetInkStoryProxy.IfRegistered(facade))
        story->Clear();
    if (const auto packages = GetLoadedStoryBundlesProxy.IfRegistered(facade))
        for (const auto& package : packages->loadedBundles())
            package->Unload();

    // CurrentChapterManifestProxy goes with this list. Code that needs the chapter's id after an
    // unload has to copy it beforehand, as the reload commands do.
    for (const std::string_view name :
         {DelayedContinueProxy::Name, SomethingIsBlockingFurtherProgressProxy::Name, CurrentChapterManifestProxy::Name,
          CurrentChapterOutfitsManifestProxy::Name, CurrentChapterHaircutsManifestProxy::Name,
          LastChoiceClickedIndexProxy::Name, LoadedPlayerOutfitsProxy::Name, LoadedPlayerHaircutsProxy::Name,
          LoadedPlayerPhenotypesProxy::Name, LoadedChapterItemsProxy::Name, LoadedAudioCallsProxy::Name,
          InkStoryProxy::Name, LoadedStoryBundlesProxy::Name})
        facade.RemoveProxy(name);
}

}  // namespace moonvale
