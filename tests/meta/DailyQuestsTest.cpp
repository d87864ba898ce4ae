/*
 * Exercises the three daily quest slots through their life: drawn for a day, advanced by
 * notifications, paid out, swapped and restored from a save. The proxy keeps two lists that
 * usually agree, dailyQuests for what each slot holds and cycleQuestTypes for what the present day
 * has scheduled there. They part when an unclaimed reward keeps its slot into the next day. Tests
 * write this data directly to fix the starting point, then act through the proxy, notifications or
 * the window.
 */
#include <set>

#include "cloudsave/CloudSaveTopics.h"
#include "lobby/startup/EnvironmentProxy.h"
#include "meta/LobbyGameTest.h"
#include "meta/quests/DailyQuestsProxy.h"
#include "services/analytics/AnalyticsTopics.h"

namespace moonvale::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using State = DailyQuestVO::State;

class DailyQuests : public LobbyGameTest {
protected:
    Checked<DailyQuestsProxy> proxy() const { return GetDailyQuestsProxy(facade); }
    const DailyQuestVO& Slot(size_t slot) const { return proxy()->data.dailyQuests.at(slot); }
    std::vector<std::string> Types() const { return {Slot(0).type, Slot(1).type, Slot(2).type}; }

    // Fills the schedule and the slots alike, as on a day without leftovers. Each slot is replaced
    // whole, so state and progress start from their defaults.
    void Deal(const std::vector<std::string>& types) const {
        proxy()->data.cycleQuestTypes = types;
        for (size_t slot = 0; slot < types.size(); ++slot)
            proxy()->data.dailyQuests[slot] = {.type = types[slot], .cycleId = 1};
    }
    // Moves the start of the cycle back instead of the clock forward, then lets the proxy notice.
    // Without the second step nothing would be drawn.
    void PassDays(int days) const {
        proxy()->data.dailyQuestsCycleStartTicks -= days * TimeSpan::TicksPerDay;
        proxy()->OnTimePassed();
    }
};

TEST_F(DailyQuests, EachDayDrawsFromThePoolsWithoutRepeatsUntilTheTutorialQuestsRunOut) {
    EnterLobby();
    // The first day's quest is counted here because the loop starts with day 2.
    std::map<std::string, int> tutorialQuests{{Slot(2).type, 1}};
    for (int day = 2; day < 60; ++day) {
        const auto yesterday = Types();
        // Skips one to three days, for example three on day 2 and one on day 3. However many pass,
        // the cycle number goes up by one.
        PassDays(day % 3 + 1);
        ASSERT_EQ(Slot(0).cycleId, day);
        EXPECT_TRUE(DailyQuestTypes::Of(Slot(0).type).isRetention);
        EXPECT_TRUE(DailyQuestTypes::Of(Slot(1).type).isMonetization);
        for (const auto& type : Types()) {
            EXPECT_THAT(Types(), Contains(type).Times(1));
            EXPECT_THAT(yesterday, Not(Contains(type)));
            if (DailyQuestTypes::Of(type).isTutorial)
                ++tutorialQuests[type];
        }
    }
    // Four tutorial types at five times each make 20 tutorial quests in 59 days. Any other
    // tutorial type, or a sixth showing, would break the equality.
    EXPECT_EQ(tutorialQuests,
              (std::map<std::string, int>{
                  {"OpenShopWindow", 5}, {"OpenCardsWindow", 5}, {"OpenCloset", 5}, {"GetGlobalAchievement", 5}}));
    // The last step skipped three days, yet a full day is left, so the cycle's start has caught up
    // with all of them.
    EXPECT_EQ(proxy()->GetTimeLeft(), TimeSpan::FromDays(1));
}

TEST_F(DailyQuests, AnUnclaimedRewardOutlivesItsDayAndIsPaidOnce) {
    EnterLobby();
    const auto& completed = Record(DailyQuestsEventsCompleted);
    const auto& gains = Record(DailyQuestsRewardGain);
    Deal({"FinishBook", "FivePremiumLines", "OpenCloset"});
    // Claiming the unfinished "FinishBook" each time must pay nothing. The fifth event completes
    // the other quest, and the sixth must not complete it again.
    for (int line = 1; line <= 6; ++line) {
        proxy()->GetQuestReward("FinishBook", false);
        facade.SendNotification(DailyQuestsEventsProgress, "FivePremiumLines");
        EXPECT_EQ(completed.size(), line < 5 ? 0U : 1U);
    }
    PassDays(1);
    EXPECT_EQ(Slot(1).type, "FivePremiumLines");
    // The slot still holds yesterday's quest, while the new day's draw waits here in the schedule.
    const std::string scheduled = proxy()->data.cycleQuestTypes[1];

    // The first claim pays and frees the slot. The later two, one of them with an advertisement,
    // no longer find the quest there.
    for (const bool withAd : {false, false, true})
        proxy()->GetQuestReward("FivePremiumLines", withAd);
    Play("gone UIRewardAnimation");
    EXPECT_EQ(diamonds(), 103);
    ASSERT_EQ(gains.size(), 1U);
    // The gain names cycle 1, in which the reward was earned, although it is paid in cycle 2. The
    // scheduled quest then enters the slot with cycle 2.
    EXPECT_EQ(gains[0].cycleId, 1);
    EXPECT_EQ(std::tie(Slot(1).type, Slot(1).cycleId, Slot(1).state),
              std::tuple(scheduled, 2, State::InProgressNotRefreshed));
}

TEST_F(DailyQuests, ASwapNeverDrawsATypeThatAnotherSlotHoldsOrAwaits) {
    EnterLobby();
    Deal({"FinishBook", "FivePremiumLines", "OpenCloset"});
    // Slot 1 now holds one type and awaits another, so a swap in slot 0 has to avoid both, besides
    // the one in slot 2.
    proxy()->data.dailyQuests[1].state = State::CompletedRewardNotClaimed;
    proxy()->data.cycleQuestTypes[1] = "ChangeHair";
    std::set<std::string> drawn;
    // The draw is random, hence the many rounds. Slot and schedule are both put back so that each
    // swap starts from the same state.
    for (int swap = 0; swap < 200; ++swap) {
        proxy()->data.dailyQuests[0] = {.type = "FinishBook", .cycleId = 1};
        proxy()->data.cycleQuestTypes[0] = "FinishBook";
        proxy()->RefreshQuest("FinishBook");
        drawn.insert(Slot(0).type);
    }
    EXPECT_THAT(drawn, Not(Contains("ChangeHair")));
    EXPECT_THAT(drawn, Not(Contains("FivePremiumLines")));
    EXPECT_THAT(drawn, Not(Contains("OpenCloset")));
    // Guards the checks above, which would also pass if the swap drew next to nothing.
    EXPECT_GT(drawn.size(), 5U);

    proxy()->GetQuestReward("FivePremiumLines", false);
    Play("gone UIRewardAnimation");
    EXPECT_EQ(Slot(1).type, "ChangeHair");
    facade.SendNotification(DailyQuestsEventsProgress, "ChangeHair");
    EXPECT_EQ(Slot(1).state, State::CompletedRewardNotClaimed);
}

TEST_F(DailyQuests, AQuestOfSeveralEventsKeepsItsCountToItself) {
    EnterLobby();
    Deal({"FinishBook", "ThreePremiumLines", "OpenCloset"});
    // Two of the three events needed: the window shows the quest as in progress but gives no
    // count. Slot 1 is quest2 there, as the window counts from 1. The third event brings up the
    // reward button while the window is open.
    for (int event = 0; event < 2; ++event)
        facade.SendNotification(DailyQuestsEventsProgress, "ThreePremiumLines");
    Play(R"(tap UIDailyQuestsButtonPanel/DailyQuestsButton
            until UIDailyQuestsWindow/quest2/questDescription
            absent UIDailyQuestsWindow/quest2/progressText
            expect UIDailyQuestsWindow/quest2/iconInProgress)");
    facade.SendNotification(DailyQuestsEventsProgress, "ThreePremiumLines");
    Play("expect UIDailyQuestsWindow/quest2/rewardButton");
}

TEST_F(DailyQuests, KeepTheSaveServicesFormAndRecoverFromAStateOfAnotherVersion) {
    EnterLobby();
    Deal({"FinishBook", "BuyCard", "OpenCloset"});
    // Fixes the names, the order and the numeric state of the saved text, including inProgress,
    // which is written along with the state.
    EXPECT_EQ(ToJsonText(Slot(1)),
              R"({"type":"BuyCard","state":0,"progress":0,"isNew":true,"cycleId":1,"inProgress":true})");

    // This state has a type that must not survive, no cycle numbers and no start time. After the
    // notification a full day is running, so the timer begins at 23:59.
    proxy()->data = FromJsonText<DailyQuestsProxyVO>(
        R"({"dailyQuests":[{"type":"Juggle"},{"type":"BuyCard","state":2,"inProgress":true},{"type":"OpenCloset"}]})");
    facade.SendNotification(OnSaveStateChanged);
    EXPECT_THAT(Types(), Not(Contains("Juggle")));
    Play(R"(tap UIDailyQuestsButtonPanel/DailyQuestsButton
            until UIDailyQuestsWindow/quest1/rewardButton
            until UIDailyQuestsWindow/timerText 23:59:)");
}

TEST_F(DailyQuests, TheDevelopmentSwapWorksOnlyOutsideProduction) {
    EnterLobby();
    Deal({"FinishBook", "BuyCard", "OpenCloset"});
    // Has no effect yet, as "BuyCard" is still in its slot at the end. Once the environment's data
    // is false, the button on quest1 swaps its quest, while the one on quest3 only raises the
    // message and keeps "OpenCloset".
    proxy()->DebugRefresh("BuyCard", "ChangeHair");
    GetEnvironmentProxy(facade)->data = false;
    Play(R"(tap UIDailyQuestsButtonPanel/DailyQuestsButton
            wait 0.5
            tap UIDailyQuestsWindow/quest1/debugRefresh
            tap UIDailyQuestsWindow/quest3/debugRefresh
            until UICustomMessagePanel/messageText already active
            wait 0.5
            tap UICustomMessagePanel/positiveButton
            gone UICustomMessagePanel)");
    EXPECT_THAT(Types(), ElementsAre("StartNewBook", "BuyCard", "OpenCloset"));
}

}  // namespace
}  // namespace moonvale::test
