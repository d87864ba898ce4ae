#pragma once

#include "frame/persistence/StorageFileProxy.h"
#include "meta/achievements/AchievementTopics.h"
#include "meta/achievements/AchievementTypes.h"

namespace moonvale {

/// The player's state of one achievement.
struct AchievementVO {
    int level = 0;
    int claimedRewardLevel = 0;
    bool seenByPlayer = false;
    bool retroactiveProgressAdded = false;
    /// The steps made, each once.
    std::vector<std::string> ids;

    bool CountsAsNew() const { return !seenByPlayer || level != claimedRewardLevel; }
    bool hasReward() const { return claimedRewardLevel < level; }
};
BOOST_DESCRIBE_STRUCT(AchievementVO, (), (level, claimedRewardLevel, seenByPlayer, retroactiveProgressAdded, ids))

struct AchievementsProxyVO {
    OrderedMap<AchievementVO> globalAchievements;
    bool achievementsRewardsPurgePerformed = false;
};
MOONVALE_RECORD(AchievementsProxyVO,
                (globalAchievements, SaveStatePropertyAttribute(),
                 InFileAsLists("_globalAchievementsKeys", "_globalAchievementsValues")),
                (achievementsRewardsPurgePerformed, SaveStatePropertyAttribute()))

/// Counts the steps towards each achievement, the levels they reach and the rewards that were taken.
class AchievementsProxy final : public StorageFileProxy<AchievementsProxyVO> {
public:
    static constexpr std::string_view Name = "AchievementsProxy";

    explicit AchievementsProxy(Facade& facade);

    /// A type without a record is logged and gets one, which may move the others.
    AchievementVO& GetGlobalAchievement(const std::string& achievementType);
    /// These give 0 for a type or a level that is not in the table.
    static int GetMaxLevelForGlobalAchievement(std::string_view achievementType);
    static int GetMaxProgressForGlobalAchievementLevel(std::string_view achievementType, int level);

    /// Records one step, unless `id` has counted before. It gains at most one level.
    void TryGlobalAchievementProgress(const std::string& achievementType, const std::string& id);
    void CheckFullCardsCollection();
    /// Gains every level that the steps have earned, without saving.
    void AddAchievementLevelsIfNeeded();
    /// Credits, once, what the books' files say the player did before achievements were counted.
    void AddRetroactiveAchievements();

    /// 0 when every level is claimed.
    int GetNextRewardForGlobalAchievement(const std::string& type, bool claimedWithAds);
    /// Books the claim of the next reached level; the caller hands out the diamonds.
    void SetAchievementClaimed(const std::string& achievementType, bool claimedWithAds);
    void MarkAchievementsAsSeen();

private:
    std::filesystem::path GetFilePath() const override { return GetPath("ach"); }
    AchievementsProxyVO OnCreateDefault() override;

    bool GainLevelIfEarned(const std::string& type);
    void PurgeRewardsOnce();
};
inline constexpr Accessor<AchievementsProxy> GetAchievementsProxy;

}  // namespace moonvale
