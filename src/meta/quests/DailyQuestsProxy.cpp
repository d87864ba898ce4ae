/*
 * Keeps the stored record of the daily quests and applies the rules for drawing, advancing,
 * swapping and paying them. Two parallel lists carry the state: the quests in the slots, and the
 * types this cycle has drawn for those slots. They differ when a completed quest is still
 * unclaimed as a new cycle begins; the drawn type then waits until the claim. Changes are saved
 * and announced by notifications, from which the window and the badge redraw.
 */
#include "meta/quests/DailyQuestsProxy.h"

#include "backend/config/TimeServerProxy.h"
#include "cloudsave/CloudSaveTopics.h"
#include "frame/persistence/FileTransaction.h"
#include "frame/windows/messages/CustomMessageWindow.h"
#include "lobby/startup/EnvironmentProxy.h"
#include "meta/quests/DailyQuestRewardWindow.h"
#include "platform/device/Random.h"
#include "services/analytics/AnalyticsTopics.h"
#include "shop/ads/RewardedAdsProxy.h"
#include "shop/piggybank/PiggyBankProxy.h"
#include "story/economy/PlayerMonetaryDataProxy.h"
#include "story/stage/RewardAnimation.h"

namespace moonvale {
namespace {

using State = DailyQuestVO::State;

// The upper bound is exclusive, so three types give an index from 0 to 2. The list must not be
// empty, or at() throws.
std::string PickOne(const std::vector<std::string>& types) {
    return types.at(Random::Range(0, static_cast<int>(types.size())));
}

}  // namespace

DailyQuestsProxy::DailyQuestsProxy(Facade& facade) : StorageFileProxy(facade, Name) {
    LoadOrCreate();
    EnsureQuests();
}

// EnsureQuests works on the member, so the member is reset and filled first and then returned.
DailyQuestsProxyVO DailyQuestsProxy::OnCreateDefault() {
    data = {};
    EnsureQuests();
    return data;
}

void DailyQuestsProxy::EnsureQuests() {
    // Has to come before any draw, since GetAvailableQuests reads the use counts with at(), which
    // throws for a missing key.
    AddQuestsToTutorialUsesDictionary();
    // Dropping an unknown type leaves fewer than three quests, which triggers the draw below. A
    // completed, unclaimed quest survives that draw.
    std::erase_if(data.dailyQuests, [](const DailyQuestVO& quest) { return !DailyQuestTypes::Exists(quest.type); });
    if (data.dailyQuests.size() != QuestsAmount || data.cycleQuestTypes.size() != QuestsAmount ||
        !std::ranges::all_of(data.cycleQuestTypes, &DailyQuestTypes::Exists))
        SetNextCycleQuests();
}

void DailyQuestsProxy::Initialize() {
    // Later calls change nothing, so a cycle that is already running is never restarted here.
    if (data.timeInitialized())
        return;
    data.dailyQuestsCycleStartTicks = GetTimeServerProxy(facade)->GetUtcDateNow().ticks();
    Save();
}

void DailyQuestsProxy::OnTimePassed() {
    if (!data.timeInitialized() || GetTimeLeft() > TimeSpan())
        return;
    // The new cycle counts from now and not from the end of the old one: if that ended five hours
    // ago, the player still gets a full day.
    data.dailyQuestsCycleStartTicks = GetTimeServerProxy(facade)->GetUtcDateNow().ticks();
    // Raised before the draw, because the quests started there are stamped with this id.
    ++data.dailyQuestsCycleId;
    SetNextCycleQuests();
}

TimeSpan DailyQuestsProxy::GetTimeLeft() const {
    // A cycle started 20 hours ago gives 4 hours, one started 30 hours ago gives minus 6.
    return data.dailyQuestsCycleStart() + CycleLength - GetTimeServerProxy(facade)->GetUtcDateNow();
}

void DailyQuestsProxy::AddQuestsToTutorialUsesDictionary() {
    for (const auto& config : DailyQuestTypes::config())
        if (config.isTutorial)
            data.tutorialDailyQuestsUses.emplace(config.type, 0);
}

// Other types have no entry in the dictionary, so callers may pass any type without checking its
// pool.
void DailyQuestsProxy::IncreaseTutorialUses(const std::string& type) {
    if (const auto uses = data.tutorialDailyQuestsUses.find(type); uses != data.tutorialDailyQuestsUses.end())
        ++uses->second;
}

std::vector<std::string> DailyQuestsProxy::GetAvailableQuests() const {
    std::vector<std::string> types;
    for (const auto& config : DailyQuestTypes::config()) {
        const bool isTaken = std::ranges::count(data.dailyQuests, config.type, &DailyQuestVO::type) > 0;
        // The use count is looked up for tutorial types alone, as the others have no entry and
        // at() would throw.
        const bool isUsedUp = config.isTutorial && data.tutorialDailyQuestsUses.at(config.type) >= config.tutorialUses;
        if (!isTaken && !isUsedUp)
            types.push_back(config.type);
    }
    return types;
}

std::vector<std::string> DailyQuestsProxy::RefreshTypes() const {
    // A type that another slot is to get once its quest is claimed would have two quests of one type, and only the
    // first of them would ever move.
    auto types = GetAvailableQuests();
    std::erase_if(types,
                  [this](const std::string& type) { return std::ranges::count(data.cycleQuestTypes, type) > 0; });
    return types;
}

bool DailyQuestsProxy::CanRefresh() const { return !RefreshTypes().empty(); }

std::optional<std::string> DailyQuestsProxy::GetRefreshType() const {
    const auto types = RefreshTypes();
    if (types.empty())
        return std::nullopt;
    return PickOne(types);
}

// Draws one type per pool, in slot order: retention, monetization, tutorial. It must run before
// the slots are refilled, because the quests still in them count as taken, which keeps yesterday's
// types out of today's draw.
void DailyQuestsProxy::GenerateQuestsForNextCycle() {
    data.cycleQuestTypes.clear();
    auto available = GetAvailableQuests();
    for (const auto pool :
         {&DailyQuestConfigVO::isRetention, &DailyQuestConfigVO::isMonetization, &DailyQuestConfigVO::isTutorial}) {
        auto candidates = available;
        std::erase_if(candidates, [&](const std::string& type) { return !(DailyQuestTypes::Of(type).*pool); });
        // Once the tutorial types are used up or taken, their slot gets any type that is left. The
        // list can't run dry: 13 of the 17 types have no limit, and three held quests still leave
        // 10.
        data.cycleQuestTypes.push_back(PickOne(candidates.empty() ? available : candidates));
        // WatchDailyAd and WatchAllDailyAds are in two pools, so without this one type could fill
        // two slots.
        std::erase(available, data.cycleQuestTypes.back());
    }
}

void DailyQuestsProxy::SetNextCycleQuests() {
    GenerateQuestsForNextCycle();
    data.dailyQuests.resize(QuestsAmount);
    for (size_t slot = 0; slot < QuestsAmount; ++slot)
        if (data.dailyQuests[slot].state != State::CompletedRewardNotClaimed)
            StartScheduledQuest(slot);
    Save();
    SendNotification(DailyQuestsEventsUpdated);
}

void DailyQuestsProxy::StartScheduledQuest(size_t slot) {
    data.dailyQuests[slot] = {.type = data.cycleQuestTypes[slot], .cycleId = data.dailyQuestsCycleId};
    // A tutorial use is counted when the quest starts and not when it is drawn, so a type still
    // waiting for a slot has cost nothing yet.
    IncreaseTutorialUses(data.cycleQuestTypes[slot]);
}

// The pointer leads into the vector, so it must not be kept across a call that may resize it.
DailyQuestVO* DailyQuestsProxy::GetActiveQuest(std::string_view type) {
    const auto quest = std::ranges::find(data.dailyQuests, type, &DailyQuestVO::type);
    return quest == data.dailyQuests.end() ? nullptr : &*quest;
}

void DailyQuestsProxy::AdvanceQuestProgress(const std::string& type) {
    DailyQuestVO* quest = GetActiveQuest(type);
    // Events for types that no slot holds arrive here too and are ignored, as are those for a
    // quest already completed.
    if (!quest || !quest->inProgress())
        return;
    // ThreePremiumLines needs 3 events: the first two just raise the progress and save, the third
    // completes the quest and sends the notifications.
    if (++quest->progress >= DailyQuestTypes::Of(type).eventsCountForCompletion) {
        quest->state = State::CompletedRewardNotClaimed;
        quest->isNew = true;
        SendNotification(DailyQuestsEventsUpdated);
        SendNotification(DailyQuestsEventsCompleted, type);
        SendNotification(DailyQuestsComplete, {type, quest->cycleId});
    }
    Save();
}

void DailyQuestsProxy::GetQuestReward(const std::string& type, bool withAd) {
    const DailyQuestVO* quest = GetActiveQuest(type);
    // The reward animation is up from the tap until after the payment, with a video as without.
    if (!quest || quest->state != State::CompletedRewardNotClaimed || GetRewardAnimationMediator(facade)->isShowing())
        return;

    const int reward = DailyQuestTypes::Of(type).reward * (withAd ? 2 : 1);
    // The type is captured by value, since the caller's string may be gone or changed by the time
    // the payment is through.
    const Callback onPaid = Guard([=, this] { OnRewardReceived(type, reward, withAd); });
    // On this path the amount goes to the ads proxy along with the callback, and the wallet is not
    // touched here.
    if (withAd)
        return GetRewardedAdsProxy(facade)->Show(reward, RewardedAdsPlacements::DailyQuestReward, onPaid);
    GetRewardAnimationMediator(facade)->FadeIn(Guard([=, this] {
        const auto wallet = GetPlayerMonetaryDataProxy(facade);
        // Read before the payment, so that the animation gets both totals: 100 and 102 for a
        // reward of 2.
        const int before = wallet->totalDiamonds();
        // Lives until the end of the callback, so it spans both the added diamonds and the claimed
        // state that onPaid saves.
        const FileTransaction claim;
        wallet->AddDiamonds(reward);
        GetRewardAnimationMediator(facade)->ShowReward(before, wallet->totalDiamonds());
        onPaid();
    }));
}

void DailyQuestsProxy::OnRewardReceived(const std::string& type, int reward, bool withAd) {
    // Looked up again, as time has passed since the tap. A completed quest keeps its slot through
    // a change of cycle, so it is still found.
    DailyQuestVO* quest = GetActiveQuest(type);
    if (!quest)
        return;
    quest->state = State::CompletedRewardClaimed;
    // Copied first, because starting the scheduled quest overwrites the slot, and the notification
    // below is about the claimed one.
    const int cycleId = quest->cycleId;
    // The types differ when a new cycle began before the claim, and the waiting quest starts now.
    // If they match, the claimed quest stays until the next cycle.
    if (data.cycleQuestTypes[SlotOf(*quest)] != type)
        StartScheduledQuest(SlotOf(*quest));
    Save();

    GetPiggyBankProxy(facade)->AddRewardFor(PiggyBankProxy::RewardType::Daily);
    SendNotification(SynchronizeGameState, SynchronizationRequestConfig::Important());
    SendNotification(DailyQuestsEventsUpdated);
    SendNotification(DailyQuestsRewardGain, {{type, cycleId}, reward, withAd});
    if (const auto window = GetDailyQuestRewardWindowMediator(facade); window && window->isOpen())
        window->Close();
}

void DailyQuestsProxy::RefreshQuest(const std::string& type) {
    DailyQuestVO* quest = GetActiveQuest(type);
    // A swapped quest is in InProgressRefreshed and fails this test, which limits a quest to one
    // swap.
    if (!quest || quest->state != State::InProgressNotRefreshed)
        return;
    const auto newType = GetRefreshType();
    if (!newType)
        return;
    // Taken before the quest is overwritten, as the notification reports the type that was given
    // up.
    const DailyQuestAnalyticsVO before{type, quest->cycleId};
    quest->type = *newType;
    quest->state = State::InProgressRefreshed;
    quest->progress = 0;
    // The schedule has to follow the swap. Otherwise the claim would see two different types and
    // start the old one again.
    data.cycleQuestTypes[SlotOf(*quest)] = quest->type;
    IncreaseTutorialUses(quest->type);
    SendNotification(DailyQuestsEventsUpdated);
    SendNotification(DailyQuestsRefresh, before);
    Save();
}

void DailyQuestsProxy::DebugRefresh(const std::string& previousType, const std::string& newType) {
    if (GetEnvironmentProxy(facade)->isProd())
        return;
    if (const auto objection = ObjectionTo(newType))
        return GetCustomMessageWindowMediator(facade)->ShowMessage("Can't select " + newType + " because " + *objection,
                                                                   "OK", {}, false, false);
    const DailyQuestVO* quest = GetActiveQuest(previousType);
    if (!quest)
        return;
    // Writing the schedule first lets StartScheduledQuest fill the slot as it does for a drawn
    // quest, with the use counted.
    data.cycleQuestTypes[SlotOf(*quest)] = newType;
    StartScheduledQuest(SlotOf(*quest));
    SendNotification(DailyQuestsEventsUpdated);
    Save();
}

// Returns the end of the sentence shown to the developer, or nothing if the type is free. It keeps
// both lists free of duplicates.
std::optional<std::string> DailyQuestsProxy::ObjectionTo(const std::string& newType) const {
    for (const DailyQuestVO& quest : data.dailyQuests) {
        if (quest.type == newType)
            return "quest with this type is already active";
        if (data.cycleQuestTypes[SlotOf(quest)] == newType)
            return "it's scheduled to appear after you get reward for " + quest.type;
    }
    return std::nullopt;
}

int DailyQuestsProxy::NewQuestsCount() const {
    return static_cast<int>(std::ranges::count_if(data.dailyQuests, &DailyQuestVO::isNew));
}

void DailyQuestsProxy::MarkQuestsAsSeen() {
    for (DailyQuestVO& quest : data.dailyQuests)
        quest.isNew = false;
    // Lets the button's badge fall to zero.
    SendNotification(DailyQuestsEventsUpdated);
    Save();
}

}  // namespace moonvale
