/*
 * Creates the windows of start-up and of the lobby, and asks for their templates to be compiled
 * ahead. Each group of windows is a type list that serves both jobs, so a mediator added to a list
 * is created and preloaded without a second entry. Sidebar icons and the Glimmerfen promo are
 * created outside the lists, the first because it takes an extra argument, the second because it
 * depends on a condition. Creation goes through the facade, which keeps what is registered
 * already, so the functions can run again after a restart of the game.
 */
#include "lobby/startup/StartupWindows.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "cloudsave/UIStateConflict.h"
#include "frame/hub/CurrentGameStateProxy.h"
#include "frame/windows/messages/CommonMessagePanel.h"
#include "frame/windows/messages/ConnectionErrorWindow.h"
#include "frame/windows/messages/CustomMessageWindow.h"
#include "lobby/books/ChapterLoadingScreen.h"
#include "lobby/books/PlayBookPreviewWindow.h"
#include "lobby/books/UILobbyWindow.h"
#include "lobby/menus/SettingsWindow.h"
#include "lobby/menus/SidebarIcons.h"
#include "lobby/menus/TopMenuPanel.h"
#include "lobby/startup/CurrentSplashLoadingProgressProxy.h"
#include "lobby/startup/SplashLoadingWindow.h"
#include "lobby/startup/UpdateWindows.h"
#include "meta/achievements/AchievementPopup.h"
#include "meta/achievements/AchievementRewardWindow.h"
#include "meta/achievements/AchievementsButtonPanel.h"
#include "meta/achievements/AchievementsWindow.h"
#include "meta/cards/CardCollectionWindow.h"
#include "meta/cards/CardWindow.h"
#include "meta/quests/DailyQuestPopup.h"
#include "meta/quests/DailyQuestRewardWindow.h"
#include "meta/quests/DailyQuestsButtonPanel.h"
#include "meta/quests/DailyQuestsWindow.h"
#include "meta/tutorial/TutorialUI.h"
#include "platform/scene/Node.h"
#include "services/support/SupportInfoWindow.h"
#include "shop/ads/AdsButtonPanel.h"
#include "shop/ads/AdsWindow.h"
#include "shop/ads/UIAdsTrackingPopup.h"
#include "shop/catalogue/UIShopWindow.h"
#include "shop/offers/GlimmerfenPromo.h"
#include "shop/offers/InstantPurchaseOfferPanel.h"
#include "shop/offers/SaleWindows.h"
#include "shop/offers/StarterPackWindows.h"
#include "story/stage/RewardAnimation.h"

namespace moonvale {
namespace {

/// Windows that the start-up builds one after another, named once for building them and for compiling their templates
/// ahead.
template <class... Mediators>
struct Windows {
    // Expands in the order of the type list, at compile time, so a mediator needs a static
    // constexpr Resource to be listed. UIMessages, for example, gives an array of two names with
    // that of CustomMessageWindowMediator first.
    static constexpr std::array<std::string_view, sizeof...(Mediators)> resources{Mediators::Resource...};

    // The fold over the comma operator runs strictly from left to right. The order inside a list
    // is therefore the order of creation, and with it the drawing order: moving an entry changes
    // which window lies on top.
    static void Create(Facade& facade) { (LoadAndRegisterWindowIfNotPresent<Mediators>(facade), ...); }
};

using MessageWindows = Windows<CommonMessagePanelMediator, SupportInfoWindowMediator, ConnectionErrorWindowMediator,
                               SupportMessageSentWindowMediator>;
using UIMessages = Windows<CustomMessageWindowMediator, CriticalUpdateUIMediator>;
using CommonWindows =
    Windows<SettingsWindowMediator, TopMenuPanelMediator, SettingsButtonPanelMediator, UIShopWindowMediator,
            InstantPurchaseOfferPanelMediator, AdsButtonPanelMediator, AdsWindowMediator, RewardAnimationMediator,
            SaleButtonPanelMediator, TutorialUIMediator, UIStateConflictMediator, UIAdsTrackingPopupMediator>;
using LateCommonWindows = Windows<CardCollectionWindowMediator>;
using LobbyWindows = Windows<LobbyWindowMediator, PlayBookPreviewWindowMediator, ChapterLoadingScreenMediator,
                             WelcomeSaleOfferPanelMediator>;
using LobbyMetaWindows =
    Windows<CardWindowMediator, AchievementsButtonPanelMediator, AchievementsWindowMediator,
            AchievementRewardWindowMediator, AchievementPopupMediator, DailyQuestsButtonPanelMediator,
            DailyQuestsWindowMediator, DailyQuestRewardWindowMediator, DailyQuestPopupMediator>;

}  // namespace

void CreateMessageWindows(Facade& facade) { MessageWindows::Create(facade); }

void CreateUIMessages(Facade& facade) { UIMessages::Create(facade); }

void CreateCommonUI(Facade& facade) {
    CommonWindows::Create(facade);
    // Set between the two lists: the twelve windows of CommonWindows exist by now, the card
    // collection and the sidebar may not. Moving the call moves the moment at which the splash
    // sees the flag.
    GetCurrentSplashLoadingProgressProxy(facade)->SetWaitedForABit(true);
    LateCommonWindows::Create(facade);
    // The additional argument keeps this mediator out of the lists, because Windows::Create passes
    // the facade alone. Its template therefore has an entry of its own in PreloadStartupWindows.
    LoadAndRegisterWindowIfNotPresent<SidebarIconsMediator>(facade, true);
}

// The order of the steps matters here. The notification goes out once the windows of LobbyWindows
// are registered, so they can react to it. The state becomes Lobby before the meta windows are
// built, so one that is constructed below already finds the new state.
void CreateLobbyWindows(Facade& facade) {
    LobbyWindows::Create(facade);
    facade.SendNotification(ClosableWindowStackChanged);
    GetCurrentGameStateProxy(facade)->SetState(GameState::Lobby);
    LobbyMetaWindows::Create(facade);
    // Asked afresh on each call. When the answer is no, nothing is registered here, so other code
    // cannot count on this window being present after the lobby has loaded.
    if (GetGlimmerfenPromoProxy(facade)->NeedToShowWindow())
        LoadAndRegisterWindowIfNotPresent<UIGlimmerfenPromoWindowMediator>(facade);
}

void PreloadFirstFrame() {
    // Static storage keeps the array valid after the return, while the compiling goes on off the
    // main thread. The literals are wrapped because the array's element type is deduced, and all
    // the elements must have the same type as Resource.
    static constexpr std::array First{std::string_view("UIRoot"), std::string_view("SceneBackdrop"),
                                      SplashLoadingWindowMediator::Resource};
    Node::Preload(First);
}

void PreloadStartupWindows() {
    static constexpr std::array Sidebar{SidebarIconsMediator::Resource};
    // What the lobby shows once its books are in.
    static constexpr std::array Later{std::string_view("LobbyBookCoverTemplate"), UIStarterPackButtonMediator::Resource,
                                      UIStarterPackPromoWindowMediator::Resource};
    // The arrays differ in length and so in type; viewing them as spans lets one loop handle all
    // eight. They stand in the order in which the windows are created, with the templates that no
    // function here creates at the end.
    for (const std::span<const std::string_view> resources : std::initializer_list<std::span<const std::string_view>>{
             MessageWindows::resources, UIMessages::resources, CommonWindows::resources, LateCommonWindows::resources,
             Sidebar, LobbyWindows::resources, LobbyMetaWindows::resources, Later})
        Node::Preload(resources);
}

}  // namespace moonvale
