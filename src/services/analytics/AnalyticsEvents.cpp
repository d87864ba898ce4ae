// Which notification becomes which event: its name, its services, its mask of `DefaultParameter` bits and its own
// parameters, in the order they are sent.

#include <fmt/format.h>

#include "backend/content/Assets.h"
#include "backend/content/LoadedContentProxies.h"
#include "backend/remote/ABTests.h"
#include "frame/hub/AppTopics.h"
#include "platform/async/FrameLoop.h"
#include "platform/sdk/Analytics.h"
#include "services/analytics/AnalyticsMediator.h"
#include "shop/catalogue/BankItemsProxy.h"
#include "shop/catalogue/PurchaseExecutor.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"
#include "story/engine/CmdData.h"
#include "story/engine/InkChoiceVO.h"

namespace moonvale {
namespace {

// The service bits are joined with |: B | S is 2 | 1 = 3 and B | A is 2 | 4 = 6. SendEvent tests
// each bit on its own, so one row can reach several services.
constexpr int B = AnalyticsMediator::Analytics::Backend;
constexpr int S = AnalyticsMediator::Analytics::SocialSdk;
constexpr int A = AnalyticsMediator::Analytics::Attribution;

// The arguments are Json rather than a text and a number so that CurrentChapter can pass nulls;
// both names are then still present in the event.
Json BookAndChapter(const Json& bookName, const Json& chapterNumber) {
    return {{"book_Name", bookName}, {"chapter_Number", chapterNumber}};
}

Json GetBookNameAndChapterNumber(const ChapterManifest& chapter) {
    return BookAndChapter(chapter.GetFullId(), chapter.chapterNumber);
}

// Takes `first` by value and returns the enlarged copy, which lets calls nest. The two sides must
// not share a name: AppendParameters throws on a repeated one, and the event is then not sent.
Json Joined(Json first, const Json& second) {
    AnalyticsMediator::AppendParameters(first, second);
    return first;
}

Json Source(const std::string& source) { return {{"source", source}}; }

// Takes the base type, so the reward body, which derives from it, can be passed as well.
Json Quest(const DailyQuestAnalyticsVO& quest) { return {{"id", quest.id}, {"pool_id", quest.cycleId}}; }

Json PaidWith(const AnalyticsDiamondsSpentVO& spent) {
    return {{"cost_Purchase_Diamonds", spent.spentPurchasedDiamonds}, {"cost_Free_Diamonds", spent.spentFreeDiamonds}};
}

}  // namespace

// Registers an observer that sends one event per notification. A topic without a body gives
// nothing to make parameters from, so `parameters` is ignored and SendEvent's empty default is
// used. The lambda copies what it needs because it runs after Map has returned; `eventName` is
// kept as a bare pointer, so it must be a literal or live as long. As a template defined in this
// source file, Map can be instantiated only here.
template <class Body, class Parameters>
void AnalyticsMediator::Map(Topic<Body> topic, const char* eventName, int analytics, int defaultParameters,
                            Parameters parameters) {
    if constexpr (std::is_void_v<Body>)
        Observe(topic, [=, this] { SendEvent(eventName, analytics, defaultParameters); });
    else
        Observe(topic,
                [=, this](const Body& body) { SendEvent(eventName, analytics, defaultParameters, parameters(body)); });
}

// Looks the proxy up at the moment of the call, so an event gets the chapter that is current when
// its notification is handled. Without the proxy both names stay in the event with null values.
Json AnalyticsMediator::CurrentChapter() const {
    const auto current = GetCurrentChapterManifestProxy.IfRegistered(facade);
    return current ? GetBookNameAndChapterNumber(current->manifest()) : BookAndChapter(nullptr, nullptr);
}

void AnalyticsMediator::ObserveBooks() {
    Observe(AppLaunch, [this] {
        // 519 is 512 + 4 + 2 + 1: device id, language, registration date and app version. The
        // device id bit makes this event wait until that id is ready.
        if (GetPlayerPlaythroughProgressProxy(facade)->playerData().isFirstLaunch)
            SendEvent("first_launch_started", B | S, 519);
    });
    // 252 is 4 + 8 + 16 + 32 + 64 + 128: language, progress level, diamonds, keys, and the
    // purchased and free diamonds. It has no device id bit, so the event does not wait for one.
    Map(AnalyticsLobbyLoaded, "lobby_loaded", B | S, 252);
    // 2047 sets all eleven bits, from app version to timestamp; the 1023 used below is the same
    // without the timestamp.
    Map(AnalyticsBookPreviewWindowOpened, "preview_opened", B | S, 2047,
        [](auto& book) { return BookAndChapter(book.first, book.second); });
    Map(AnalyticsKeysSpentOnChapter, "keys_spent", B | S, 1023,
        [](auto& spent) { return BookAndChapter(spent.bookName, spent.chapterNumber); });
    Map(AnalyticsLoadedChapter, "chapter_loaded", B | S, 2047, GetBookNameAndChapterNumber);
    Map(AnalyticsPlayedThroughChapter, "chapter_finished", B | S, 2047, GetBookNameAndChapterNumber);
    Map(AnalyticsPlayedToCurrentEndOfBook, "book_finished", B | S, 2047, GetBookNameAndChapterNumber);
    Observe(ChaptersPlayedChanged, [this](int total) {
        // A total of 5 sends chapter_finished_5 and a total of 6 sends nothing. The mask 0 adds no
        // default parameters, so the event carries just its name.
        if (total <= 5)
            SendEvent(fmt::format("chapter_finished_{0}", total), B | A, 0);
    });
    Map(AnalyticsBreadcrumb, "breadcrumb", B | S, 1023,
        [this](auto& crumb) { return Joined(CurrentChapter(), {{"id", crumb.breadcrumbNumber}}); });
}

void AnalyticsMediator::ObserveChoicesAndSpending() {
    // All five choice_chosen rows below measure their duration from this one time, so each new
    // ChoiceShown restarts the clock for them.
    Observe(ChoiceShown, [this] { choiceShownTimeSinceStartup_ = FrameLoop::realTime(); });
    Observe(AnalyticsStoryChoiceDisplay, [this](const std::vector<InkChoiceVO>& choices) {
        // Only a list with at least one paid choice is reported, and an empty list stops here too.
        // Once one choice has a cost, the free ones are listed with it.
        if (std::ranges::none_of(choices, [](auto& choice) { return choice.cost > 0; }))
            return;
        std::vector<std::string> ids;
        std::ranges::transform(choices, std::back_inserter(ids), &InkChoiceVO::id);
        SendEvent("choice_displayed", B | S, 252,
                  Joined(CurrentChapter(), {{"choices", fmt::to_string(fmt::join(ids, ", "))}}));
    });

    const auto mapChosen = [this]<class Chosen>(Topic<AnalyticsChosen<Chosen>> topic, const char* source,
                                                const char* type) {
        // The chapter comes from the body and not from CurrentChapter(), so the event names the
        // chapter that the sender stated. `source` and `type` are copied because this lambda
        // outlives the call that made it.
        Map(topic, "choice_chosen", B | S, 252, [=, this](const AnalyticsChosen<Chosen>& chosen) {
            // A choice shown at 12.5 s and taken at 15 s gives a duration of 2.5.
            const auto duration = static_cast<float>(FrameLoop::realTime() - choiceShownTimeSinceStartup_);
            return Joined(GetBookNameAndChapterNumber(chosen.first), {{"source", source},
                                                                      {"price_Tier_Number", chosen.second.priceTier},
                                                                      {"spent_On_Id", chosen.second.id},
                                                                      {"type", type},
                                                                      {"duration", ToJson(duration)}});
        });
    };
    mapChosen(AnalyticsStoryChoiceChosen, "interactive", "dialogue");
    mapChosen(AnalyticsProgramOutfitChosen, "program", "outlook");
    mapChosen(AnalyticsClosetOutfitChosen, "closet", "outlook");
    mapChosen(AnalyticsProgramHaircutChosen, "program", "hair");
    mapChosen(AnalyticsClosetHaircutChosen, "closet", "hair");
    Observe(AnalyticsProgramOutfitChosen, [this] {
        // The stored flag limits this event to the first program outfit. The same topic also feeds
        // choice_chosen above; this observer has no use for the body.
        if (const auto progress = GetPlayerPlaythroughProgressProxy(facade);
            !progress->playerData().hasChosenProgramOutfit) {
            progress->SetChosenProgramOutfit();
            SendEvent(SocialSdk::CompletedTutorial, S, 0, {{SocialSdk::Success, 1}});
        }
    });

    // The four topics share one body type, so one row serves them all, and the sender's `type`
    // text is what tells them apart in the event. 1533 is 2047 - 512 - 2: everything but the
    // device id and the registration date.
    for (const auto topic : {AnalyticsSpentDiamondsOnChoice, AnalyticsSpentDiamondsOnOutfit,
                             AnalyticsSpentDiamondsOnHaircut, AnalyticsSpentDiamondsOnCard})
        Map(topic, "diamonds_spent", B | S, 1533, [this](auto& spent) {
            const Json item{{"cost", spent.cost}, {"spent_On_Id", spent.id}, {"spent_On_Type", spent.type}};
            return Joined(Joined(CurrentChapter(), item), PaidWith(spent));
        });
    // The card window shows one card at a time, so the card bought is the one it announced last.
    Map(AnalyticsSpentDiamondsOnCard, "card_bought", B | S, 1276, [this](auto& spent) {
        // A bought card makes two events, this one and the diamonds_spent above. `shownCard_` is
        // filled by the AnalyticsShowCard row; until that has run, the source and book are empty
        // texts and the chapter is 0. The mask 1276 is 252 + 1024, which adds the timestamp.
        const Json item{{"source", shownCard_.source}, {"cost", spent.cost}, {"spent_On_Id", spent.id}};
        return Joined(Joined(BookAndChapter(shownCard_.bookFullId, shownCard_.chapterNumber), item), PaidWith(spent));
    });
    // Shares the name diamonds_spent with the rows above but goes to the back end only, with the
    // mask 252 + 1 for the app version.
    Map(AnalyticsSpentDiamondsOnAudioCall, "diamonds_spent", B, 253, [this](auto& spent) {
        const auto call =
            Joined({{"spent_On_Type", spent.type}, {"spent_On_Id", spent.id}, {"cost", spent.cost}}, PaidWith(spent));
        // Outside a chapter the two chapter names are left out altogether, where CurrentChapter()
        // alone would send them as nulls.
        return facade.HasProxy(CurrentChapterManifestProxy::Name) ? Joined(call, CurrentChapter()) : call;
    });
    // The event's name comes from the body, so Map, which fixes the name at registration, does not
    // fit. The parameters are bookname and chapter_number here, not book_Name and chapter_Number,
    // so BookAndChapter cannot be used either.
    Observe(AnalyticsVoiceline, [this](const AnalyticsVoicelineVO& line) {
        SendEvent(line.eventName, B, 252,
                  {{"bookname", line.bookname},
                   {"chapter_number", line.chapterNumber},
                   {"price", line.price},
                   {"id", line.id}});
    });
}

void AnalyticsMediator::ObserveMetaGame() {
    Map(AnalyticsOpenCardCollectionWindow, "card_collection_open", B | S, 252,
        [](auto& opened) { return Source(opened.source); });
    // This mapper also has a side effect: it stores the card for card_bought. Without this row
    // that event would lose its source, book and chapter.
    Map(AnalyticsShowCard, "card_show", B | S, 252, [this](auto& card) {
        shownCard_ = card;
        return Joined({{"id", card.cardId}}, BookAndChapter(card.bookFullId, card.chapterNumber));
    });
    Map(AchievementsWindowOpen, "achievement_window_open", B | S, 252, Source);
    // The book and chapter are optional in this body, hence the ToJson calls before they reach
    // BookAndChapter.
    Map(AchievementComplete, "achievement_complete", B | S, 252, [](auto& done) {
        return Joined({{"type", done.type}, {"level", done.level}, {"id", done.id}},
                      BookAndChapter(ToJson(done.bookName), ToJson(done.chapterNumber)));
    });
    // The explicit return type is needed here and in the similar rows below, because a lambda
    // cannot deduce one from a braced list.
    Map(AchievementRewardGain, "achievement_rewards_gain", B | S, 252, [](auto& gain) -> Json {
        return {{"type", gain.type},
                {"level", gain.level},
                {"id", gain.id},
                {"reward", gain.reward},
                {"adv", gain.advertisement}};
    });
    Map(DailyQuestsWindowOpen, "dailyquest_window_open", B | S, 252);
    Map(DailyQuestsComplete, "dailyquest_complete", B | S, 252, Quest);
    Map(DailyQuestsRewardGain, "dailyquest_rewards_gain", B | S, 252,
        [](auto& gain) { return Joined(Quest(gain), {{"adv", gain.advertisement}, {"reward", gain.reward}}); });
    Map(DailyQuestsRefresh, "dailyquest_refresh", B | S, 252, Quest);
}

void AnalyticsMediator::ObserveShop() {
    // Sends no event; it only hands the purchase's `originalSku` to the progress proxy.
    Observe(PurchaseExecuted, [this](const PurchaseExecutor& grant) {
        GetPlayerPlaythroughProgressProxy(facade)->IncreaseTotalMoneySpend(grant.originalSku);
    });
    Map(AnalyticsStoreOpened, "store_opened", B | S, 252);
    Map(AnalyticsStoreItemClick, "store_item_clicked", B | S, 767, [this](auto& item) -> Json {
        // A bundle id without a product still gives an event, with null currency and price; the id
        // and source are sent either way.
        const auto* product = GetBankItemsProxy(facade)->GetProductWithBundleIdOrNull(item.bundleId);
        return {{"currency", product ? Json(product->currencyCode) : Json()},
                {"price", product ? Json(product->localizedPrice) : Json()},
                {"id", item.bundleId},
                {"source", item.source}};
    });
    Map(InstantOfferShown, "instant_offer_shown", B | S, 252, [](auto& offer) -> Json {
        return {{"source", offer.source},
                {"diamonds_Offered_primary", offer.diamondsOfferedPrimary},
                {"diamonds_Offered_secondary", offer.diamondsOfferedSecondary},
                {"keys_Offered", offer.keysOffered}};
    });
    Map(BigPackOfferShown, "big_pack_offer_shown", B | S, 252, Source);
    // The reward is a fixed 3 and does not come from the notification, whose body gives just the
    // source.
    Map(RewardedAdsSuccess, "ads_shown", B | S, 252,
        [](auto& placement) { return Joined(Source(placement), {{"reward", 3}}); });
    // 60 is 4 + 8 + 16 + 32: language, progress level, diamonds and keys, without the split into
    // purchased and free diamonds.
    Map(Sale3XBannerShown, "3xsale_banner_shown", B | S, 60);
    Map(Sale3XIconClicked, "3xsale_icon_clicked", B | S, 60);
    Map(GlimmerfenPromoWindowShown, "glimmerfen_promo_shown", B, 252);
    Map(GlimmerfenPromoLinkOpened, "glimmerfen_promo_link_opened", B, 252);
    Map(GlimmerfenPromoWindowDeclined, "glimmerfen_promo_declined", B, 252);
    Map(GlimmerfenCrossPromoBannerClick, "glimmerfen_promo_banner_click", B, 252, Source);
}

void AnalyticsMediator::ObserveOnboardingAndSession() {
    // 12 is 4 + 8: language and progress level.
    Map(FirstBookActivationEvent, "first_book_activation", B, 12,
        [](auto& book) -> Json { return {{"bookId", book}}; });
    // The first element spells out std::pair and so sets the type for the braced one after it.
    for (const auto& [topic, eventName] :
         {std::pair{TutorialStarted, "tutorial_started"}, {TutorialFinished, "tutorial_finished"}})
        Observe(topic, [this, eventName](bool isFullTutorial) {
            // A tutorial that is not the full one sends neither event, while its steps still go
            // out below under a name of their own. 53 is 1 + 4 + 16 + 32: app version, language,
            // diamonds and keys.
            if (isFullTutorial)
                SendEvent(eventName, B, 53);
        });
    Observe(TutorialProgress, [this](bool isFullTutorial, std::string_view step) {
        SendEvent(isFullTutorial ? "tutorial_progress" : "tutorial_progress_old_players", B, 53, {{"step", step}});
    });

    // A session of 1 minute 30 seconds is sent as 90.
    Map(SessionDuration, "session_duration", B | S, 253, [](TimeSpan span) -> Json {
        return {{"platform", ApplicationPlatformString()}, {"duration", span.totalSeconds()}};
    });
    // 517 is 512 + 4 + 1: device id, language and app version. Like the other masks with 512, it
    // makes the event wait for the device id.
    Map(FirstLaunchProgress, "first_launch_progress", B, 517, [](auto& launch) -> Json {
        return {{"time", ToJson(launch.time)},
                {"errorsCount", launch.errorsCount},
                {"services", launch.services},
                {"lobby", launch.lobby},
                {"reinstall", launch.reinstall}};
    });
    // 783 is 512 + 256 + 8 + 4 + 2 + 1: everything but the timestamp and the diamond and key
    // balances.
    Map(AnalyticsGDPRShowData, "GDPR_show_data", B | S, 783);
    Map(AnalyticsUserGDPRInfoDelete, "GDPR_delete_data", B | S, 783);
}

}  // namespace moonvale
