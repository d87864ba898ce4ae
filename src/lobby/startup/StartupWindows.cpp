#include "lobby/startup/StartupWindows.h"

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

void CreateMessageWindows(Facade& facade) {
    LoadAndRegisterWindowIfNotPresent<CommonMessagePanelMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<SupportInfoWindowMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<ConnectionErrorWindowMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<SupportMessageSentWindowMediator>(facade);
}

void CreateUIMessages(Facade& facade) {
    LoadAndRegisterWindowIfNotPresent<CustomMessageWindowMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<CriticalUpdateUIMediator>(facade);
}

void CreateCommonUI(Facade& facade) {
    LoadAndRegisterWindowIfNotPresent<SettingsWindowMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<TopMenuPanelMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<SettingsButtonPanelMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<UIShopWindowMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<InstantPurchaseOfferPanelMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<AdsButtonPanelMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<AdsWindowMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<RewardAnimationMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<SaleButtonPanelMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<TutorialUIMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<UIStateConflictMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<UIAdsTrackingPopupMediator>(facade);
    GetCurrentSplashLoadingProgressProxy(facade)->SetWaitedForABit(true);
    LoadAndRegisterWindowIfNotPresent<CardCollectionWindowMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<SidebarIconsMediator>(facade, true);
}

void CreateLobbyWindows(Facade& facade) {
    LoadAndRegisterWindowIfNotPresent<LobbyWindowMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<PlayBookPreviewWindowMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<ChapterLoadingScreenMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<WelcomeSaleOfferPanelMediator>(facade);
    facade.SendNotification(ClosableWindowStackChanged);
    GetCurrentGameStateProxy(facade)->SetState(GameState::Lobby);
    LoadAndRegisterWindowIfNotPresent<CardWindowMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<AchievementsButtonPanelMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<AchievementsWindowMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<AchievementRewardWindowMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<AchievementPopupMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<DailyQuestsButtonPanelMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<DailyQuestsWindowMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<DailyQuestRewardWindowMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<DailyQuestPopupMediator>(facade);
    if (GetGlimmerfenPromoProxy(facade)->NeedToShowWindow())
        LoadAndRegisterWindowIfNotPresent<UIGlimmerfenPromoWindowMediator>(facade);
}

void PreloadStartupWindows() {
    static constexpr auto Templates = std::to_array<std::string_view>(
        {// CreateMessageWindows and CreateUIMessages
         CommonMessagePanelMediator::Resource, SupportInfoWindowMediator::Resource,
         ConnectionErrorWindowMediator::Resource, SupportMessageSentWindowMediator::Resource,
         CustomMessageWindowMediator::Resource, CriticalUpdateUIMediator::Resource,
         // CreateCommonUI
         SettingsWindowMediator::Resource, TopMenuPanelMediator::Resource, SettingsButtonPanelMediator::Resource,
         UIShopWindowMediator::Resource, InstantPurchaseOfferPanelMediator::Resource, AdsButtonPanelMediator::Resource,
         AdsWindowMediator::Resource, RewardAnimationMediator::Resource, SaleButtonPanelMediator::Resource,
         TutorialUIMediator::Resource, UIStateConflictMediator::Resource, UIAdsTrackingPopupMediator::Resource,
         CardCollectionWindowMediator::Resource, SidebarIconsMediator::Resource,
         // CreateLobbyWindows
         LobbyWindowMediator::Resource, PlayBookPreviewWindowMediator::Resource, ChapterLoadingScreenMediator::Resource,
         WelcomeSaleOfferPanelMediator::Resource, CardWindowMediator::Resource,
         AchievementsButtonPanelMediator::Resource, AchievementsWindowMediator::Resource,
         AchievementRewardWindowMediator::Resource, AchievementPopupMediator::Resource,
         DailyQuestsButtonPanelMediator::Resource, DailyQuestsWindowMediator::Resource,
         DailyQuestRewardWindowMediator::Resource, DailyQuestPopupMediator::Resource,
         // What the lobby shows once its books are in
         "LobbyBookCoverTemplate", UIStarterPackButtonMediator::Resource, UIStarterPackPromoWindowMediator::Resource});
    Node::Preload(Templates);
}

}  // namespace moonvale
