/*
 * Defines typed notification topics and the plain value bodies that they carry. Each topic ties a
 * name to a body type, so a sender and an observer that use the same topic share one type. The
 * observers in AnalyticsEvents.cpp read the bodies and turn them into events, or keep a value for
 * a later event. The topics are inline constexpr, so many sources can include this header without
 * defining them twice.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/content/Manifests.h"
#include "frame/hub/Notification.h"
#include "platform/device/DateTime.h"

// The notifications that exist for analytics, with their bodies. Senders only state the facts; AnalyticsEvents.cpp
// decides which event, if any, becomes of each.
namespace moonvale {

// Forward declarations are enough to name a topic's body. A source that reads the fields must
// include the full type, as AnalyticsEvents.cpp does.
struct BreadcrumbCmdDataVO;
struct InkChoiceVO;
struct PlayerHaircutAsset;
struct PlayerOutfitAsset;
struct ShopItemPressedVO;

struct AnalyticsKeysSpentVO {
    /// The full book id.
    std::string bookName;
    int chapterNumber = 0;
};

/// A story choice, an outfit or a haircut that the player took: the chapter, then what was chosen in it.
template <class Chosen>
using AnalyticsChosen = std::pair<ChapterManifest, Chosen>;

// Shared by the topics for choices, outfits, haircuts, cards and audio calls. The observers send
// the cost and its free and purchased parts as given and do not derive one from another, so the
// sender must fill in all three.
struct AnalyticsDiamondsSpentVO {
    int cost = 0;
    /// The kind of item bought.
    std::string type;
    std::string id;
    int spentFreeDiamonds = 0;
    int spentPurchasedDiamonds = 0;
};

// Has no split into free and purchased diamonds, unlike AnalyticsDiamondsSpentVO.
struct AnalyticsDiamondsRequestedVO {
    int cost = 0;
    std::string type;
    std::string id;
};

// Carries its own event name, so this one topic can give differently named events.
struct AnalyticsVoicelineVO {
    std::string eventName;
    std::string bookname;
    int chapterNumber = 0;
    int price = 0;
    std::string id;
};

// The amounts are texts, not numbers, and go into instant_offer_shown as they are.
struct AnalyticsInstantOfferVO {
    std::string source;
    std::string keysOffered;
    std::string diamondsOfferedPrimary;
    std::string diamondsOfferedSecondary;
};

struct AnalyticsPiggyBankMilestoneVO {
    int milestoneNumber = 0;
    int completionTimeDays = 0;
};

// Every field here is sent with first_launch_progress.
struct AnalyticsFirstLaunchVO {
    float time = 0;
    int errorsCount = 0;
    bool services = false;
    bool lobby = false;
    bool reinstall = false;
};

struct AnalyticsSkipCardVO {
    std::string id;
    /// The card window's mode.
    int mode = 0;
};

// A reader must check the optional book and chapter before using them; the observer passes them
// through ToJson for this reason.
struct AchievementCompleteAnalyticsVO {
    std::string type;
    int level = 0;
    /// Both none outside a chapter.
    std::optional<std::string> bookName;
    std::optional<int> chapterNumber;
    std::string id;
};

struct AchievementRewrdGainAnalyticsVO {
    std::string type;
    int level = 0;
    std::string id;
    /// Claimed with a video.
    bool advertisement = false;
    int reward = 0;
};

// card_collection_open sends only `source`; the book and chapter are not part of that event.
struct CardCollectionWindowAnalyticsVO {
    std::string source;
    std::string bookFullId;
    int chapterNumber = 0;
};

// The analytics mediator keeps a copy of the latest one. card_show sends the card id, book and
// chapter; a later card_bought takes the source, book and chapter from the copy.
struct CardWindowAnalyticsVO {
    std::string cardId;
    std::string source;
    std::string bookFullId;
    int chapterNumber = 0;
};

// `cycleId` is sent under the name pool_id.
struct DailyQuestAnalyticsVO {
    std::string id;
    int cycleId = 0;
};

// Derives from the quest body, so the helper that writes a quest's id and pool works for rewards
// too.
struct DailyQuestRewardAnalyticsVO : DailyQuestAnalyticsVO {
    int reward = 0;
    /// Claimed with a video.
    bool advertisement = false;
};

// Lobby, books and chapters.
inline constexpr Topic<> AnalyticsLobbyLoaded{"AnalyticsLobbyLoaded"};
/// The full book id and its current chapter.
inline constexpr Topic<std::pair<std::string, int>> AnalyticsBookPreviewWindowOpened{
    "AnalyticsBookPreviewWindowOpened"};
inline constexpr Topic<AnalyticsKeysSpentVO> AnalyticsKeysSpentOnChapter{"AnalyticsKeysSpentOnChapter"};
// This topic and the next two carry the whole manifest, of which the events use the full id and
// the chapter number.
inline constexpr Topic<ChapterManifest> AnalyticsLoadedChapter{"AnalyticsLoadedChapter"};
inline constexpr Topic<ChapterManifest> AnalyticsPlayedThroughChapter{"AnalyticsPlayedThroughChapter"};
inline constexpr Topic<ChapterManifest> AnalyticsPlayedToCurrentEndOfBook{"AnalyticsPlayedToCurrentEndOfBook"};
/// The body is the new total.
inline constexpr Topic<int> ChaptersPlayedChanged{"ChaptersPlayedChanged"};
// The observer takes the breadcrumb's number from the body and adds the chapter being played, with
// nulls outside one.
inline constexpr Topic<BreadcrumbCmdDataVO> AnalyticsBreadcrumb{"AnalyticsBreadcrumb"};

// Story choices and spending.
inline constexpr Topic<> ChoiceShown{"ChoiceShown"};
// Gives an event only if at least one choice in the list has a cost above 0.
inline constexpr Topic<std::vector<InkChoiceVO>> AnalyticsStoryChoiceDisplay{"AnalyticsStoryChoiceDisplay"};
// This and the next four topics all become choice_chosen. The topic decides which source and type
// are sent, so a sender that mixed up the program and closet topics would report the wrong source.
inline constexpr Topic<AnalyticsChosen<InkChoiceVO>> AnalyticsStoryChoiceChosen{"AnalyticsStoryChoiceChosen"};
// Has a second observer, which reports the completed tutorial to the social network for the first
// such outfit.
inline constexpr Topic<AnalyticsChosen<PlayerOutfitAsset>> AnalyticsProgramOutfitChosen{"AnalyticsProgramOutfitChosen"};
inline constexpr Topic<AnalyticsChosen<PlayerOutfitAsset>> AnalyticsClosetOutfitChosen{"AnalyticsClosetOutfitChosen"};
inline constexpr Topic<AnalyticsChosen<PlayerHaircutAsset>> AnalyticsProgramHaircutChosen{
    "AnalyticsProgramHaircutChosen"};
inline constexpr Topic<AnalyticsChosen<PlayerHaircutAsset>> AnalyticsClosetHaircutChosen{
    "AnalyticsClosetHaircutChosen"};
inline constexpr Topic<AnalyticsDiamondsSpentVO> AnalyticsSpentDiamondsOnChoice{"AnalyticsSpentDiamondsOnChoice"};
inline constexpr Topic<AnalyticsDiamondsSpentVO> AnalyticsSpentDiamondsOnOutfit{"AnalyticsSpentDiamondsOnOutfit"};
inline constexpr Topic<AnalyticsDiamondsSpentVO> AnalyticsSpentDiamondsOnHaircut{"AnalyticsSpentDiamondsOnHaircut"};
// Becomes two events, diamonds_spent and card_bought. AnalyticsShowCard has to come first, as
// card_bought takes its source, book and chapter from there.
inline constexpr Topic<AnalyticsDiamondsSpentVO> AnalyticsSpentDiamondsOnCard{"AnalyticsSpentDiamondsOnCard"};
// Becomes diamonds_spent like the four topics above, but for the back end only and with the
// chapter left out when none is being played.
inline constexpr Topic<AnalyticsDiamondsSpentVO> AnalyticsSpentDiamondsOnAudioCall{"AnalyticsSpentDiamondsOnAudioCall"};
inline constexpr Topic<AnalyticsVoicelineVO> AnalyticsVoiceline{"AnalyticsVoiceline"};

// Cards and the meta-game. A text body is the place in the game that the player came from.
inline constexpr Topic<CardCollectionWindowAnalyticsVO> AnalyticsOpenCardCollectionWindow{
    "AnalyticsOpenCardCollectionWindow"};
inline constexpr Topic<CardWindowAnalyticsVO> AnalyticsShowCard{"AnalyticsShowCard"};
inline constexpr Topic<std::string> AchievementsWindowOpen{"AchievementsWindowOpen"};
inline constexpr Topic<AchievementCompleteAnalyticsVO> AchievementComplete{"AchievementComplete"};
inline constexpr Topic<AchievementRewrdGainAnalyticsVO> AchievementRewardGain{"AchievementRewardGain"};
inline constexpr Topic<> DailyQuestsWindowOpen{"DailyQuestsWindowOpen"};
inline constexpr Topic<DailyQuestAnalyticsVO> DailyQuestsComplete{"DailyQuestsComplete"};
inline constexpr Topic<DailyQuestRewardAnalyticsVO> DailyQuestsRewardGain{"DailyQuestsRewardGain"};
inline constexpr Topic<DailyQuestAnalyticsVO> DailyQuestsRefresh{"DailyQuestsRefresh"};

// Shop, offers, ads and cross-promotion.
inline constexpr Topic<> AnalyticsStoreOpened{"AnalyticsStoreOpened"};
// The observer looks the bundle id up among the shop's products when it handles the click, so the
// currency and price are not needed in the body.
inline constexpr Topic<ShopItemPressedVO> AnalyticsStoreItemClick{"AnalyticsStoreItemClick"};
inline constexpr Topic<AnalyticsInstantOfferVO> InstantOfferShown{"InstantOfferShown"};
inline constexpr Topic<std::string> BigPackOfferShown{"BigPackOfferShown"};
// ads_shown sends this body as its source.
inline constexpr Topic<std::string> RewardedAdsSuccess{"RewardedAdsSuccess"};
inline constexpr Topic<> Sale3XBannerShown{"Sale3XBannerShown"};
inline constexpr Topic<> Sale3XIconClicked{"Sale3XIconClicked"};
// The texts of this topic and the next two have a prefix that the constants lack, so code that
// compares notification names must use the full text.
inline constexpr Topic<> GlimmerfenPromoWindowShown{"UIGlimmerfenPromoWindowMediator.WindowShown"};
inline constexpr Topic<> GlimmerfenPromoLinkOpened{"UIGlimmerfenPromoWindowMediator.LinkOpened"};
inline constexpr Topic<> GlimmerfenPromoWindowDeclined{"UIGlimmerfenPromoWindowMediator.WindowDeclined"};
inline constexpr Topic<std::string> GlimmerfenCrossPromoBannerClick{"GlimmerfenCrossPromoBannerClick"};

// The tutorial. The body says whether it is the full one; the type string of a progress names the step.
inline constexpr Topic<bool> TutorialStarted{"TutorialStarted"};
// With false, the steps go out as tutorial_progress_old_players, while the started and finished
// topics give no event.
inline constexpr Topic<bool> TutorialProgress{"TutorialProgress"};
inline constexpr Topic<bool> TutorialFinished{"TutorialFinished"};

// Session, first launch and privacy.
inline constexpr Topic<TimeSpan> SessionDuration{"SessionDuration"};
inline constexpr Topic<AnalyticsFirstLaunchVO> FirstLaunchProgress{"FirstLaunchProgress"};
inline constexpr Topic<> AnalyticsGDPRShowData{"AnalyticsGDPRShowData"};
inline constexpr Topic<> AnalyticsUserGDPRInfoDelete{"AnalyticsUserGDPRInfoDelete"};

// These are sent, but no event is made of them.
inline constexpr Topic<ChapterManifest> AnalyticsChapterQuit{"AnalyticsChapterQuit"};
inline constexpr Topic<ChapterManifest> AnalyticsStartedLoadingChapter{"AnalyticsStartedLoadingChapter"};
inline constexpr Topic<ChapterManifest> AnalyticsRestartBook{"AnalyticsRestartBook"};
inline constexpr Topic<ChapterManifest> AnalyticsRestartChapter{"AnalyticsRestartChapter"};
// The four requested topics cover cards, choices, haircuts and outfits; audio calls have a spent
// topic but no requested one.
inline constexpr Topic<AnalyticsDiamondsRequestedVO> AnalyticsDiamondsRequestedOnCard{
    "AnalyticsDiamondsRequestedOnCard"};
inline constexpr Topic<AnalyticsDiamondsRequestedVO> AnalyticsDiamondsRequestedOnChoice{
    "AnalyticsDiamondsRequestedOnChoice"};
inline constexpr Topic<AnalyticsDiamondsRequestedVO> AnalyticsDiamondsRequestedOnHaircut{
    "AnalyticsDiamondsRequestedOnHaircut"};
inline constexpr Topic<AnalyticsDiamondsRequestedVO> AnalyticsDiamondsRequestedOnOutfit{
    "AnalyticsDiamondsRequestedOnOutfit"};
inline constexpr Topic<std::string> AnalyticsOnboardingGenreChosen{"AnalyticsOnboardingGenreChosen"};
inline constexpr Topic<std::string> AnalyticsPhenotypeSelected{"AnalyticsPhenotypeSelected"};
inline constexpr Topic<int> AnalyticsPiggyBankAddProgress{"AnalyticsPiggyBankAddProgress"};
inline constexpr Topic<std::string> AnalyticsPiggyBankBuy{"AnalyticsPiggyBankBuy"};
inline constexpr Topic<> AnalyticsPiggyBankGained{"AnalyticsPiggyBankGained"};
inline constexpr Topic<AnalyticsPiggyBankMilestoneVO> AnalyticsPiggyBankMilestone{"AnalyticsPiggyBankMilestone"};
inline constexpr Topic<> AnalyticsSettingsWindowOpened{"AnalyticsSettingsWindowOpened"};
inline constexpr Topic<AnalyticsSkipCardVO> AnalyticsSkipCard{"AnalyticsSkipCard"};
inline constexpr Topic<> IconAnalyticsAdsWindowOpened{"IconAnalyticsAdsWindowOpened"};

}  // namespace moonvale
