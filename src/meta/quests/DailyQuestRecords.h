#pragma once

#include <vector>

#include "platform/json/Json.h"

namespace moonvale {

struct DailyQuestVO {
    enum class State { InProgressNotRefreshed, InProgressRefreshed, CompletedRewardNotClaimed, CompletedRewardClaimed };

    std::string type;
    State state = State::InProgressNotRefreshed;
    int progress = 0;
    bool isNew = true;
    /// The cycle that the quest was created in.
    int cycleId = 0;

    bool inProgress() const { return state == State::InProgressNotRefreshed || state == State::InProgressRefreshed; }

    /// The save service's form has "inProgress" too, which is never read back.
    Json ToJson() const;
    static DailyQuestVO FromJson(const Json& json);
};

struct DailyQuestsProxyVO {
    std::vector<DailyQuestVO> dailyQuests;
    /// What this cycle has for each slot. It differs from the slot's quest while an older reward waits there.
    std::vector<std::string> cycleQuestTypes;
    int dailyQuestsCycleId = 1;
    /// On the server's UTC clock; 0 until that is known.
    std::int64_t dailyQuestsCycleStartTicks = 0;
    /// How many quests of each tutorial type have been created.
    OrderedMap<int> tutorialDailyQuestsUses;

    DateTime dailyQuestsCycleStart() const { return DateTime(dailyQuestsCycleStartTicks, DateTimeKind::Utc); }
    bool timeInitialized() const { return dailyQuestsCycleStartTicks != 0; }
};
MOONVALE_RECORD(DailyQuestsProxyVO, (dailyQuests, SaveStatePropertyAttribute()),
                (cycleQuestTypes, SaveStatePropertyAttribute()), (dailyQuestsCycleId, SaveStatePropertyAttribute()),
                (dailyQuestsCycleStartTicks, JsonKey("_dailyQuestsCycleStartTicks"), SaveStatePropertyAttribute()),
                (tutorialDailyQuestsUses, SaveStatePropertyAttribute(),
                 InFileAsLists("_tutorialDailyQuestsUsesKeys", "_tutorialDailyQuestsUsesValues")))

}  // namespace moonvale
