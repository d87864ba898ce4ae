/*
 * Converts a daily quest to and from the save service's JSON.
 */
#include "meta/quests/DailyQuestRecords.h"

namespace moonvale {

Json DailyQuestVO::ToJson() const {
    return {{"type", type},       {"state", static_cast<int>(state)}, {"progress", progress}, {"isNew", isNew},
            {"cycleId", cycleId}, {"inProgress", inProgress()}};
}

// Throws on anything but an object. An absent key is passed to ReadJson as a null value, so the
// lookup itself does not fail.
DailyQuestVO DailyQuestVO::FromJson(const Json& json) {
    if (!json.is_object())
        throw JsonShapeError("A daily quest is not an object");
    DailyQuestVO quest;
    ReadJson(json.value("type", Json()), quest.type);
    ReadJson(json.value("state", Json()), quest.state);
    ReadJson(json.value("progress", Json()), quest.progress);
    ReadJson(json.value("isNew", Json()), quest.isNew);
    ReadJson(json.value("cycleId", Json()), quest.cycleId);
    return quest;
}

}  // namespace moonvale
