#pragma once

#include "frame/persistence/StorageFileProxy.h"
#include "meta/quests/DailyQuestRecords.h"
#include "meta/quests/DailyQuestTypes.h"
#include "meta/quests/QuestTopics.h"

namespace moonvale {

/// The player's three quests: their draw once a day of server time, their progress, claims and swaps.
class DailyQuestsProxy final : public StorageFileProxy<DailyQuestsProxyVO> {
public:
    static constexpr std::string_view Name = "DailyQuestsProxy";
    static constexpr size_t QuestsAmount = 3;
    static constexpr TimeSpan CycleLength = TimeSpan::FromDays(1);

    explicit DailyQuestsProxy(Facade& facade);

    /// Starts the first cycle, once the server's time is known.
    void Initialize();
    /// Draws anew unless the record holds three quests that this version knows.
    void EnsureQuests();
    /// However long the game was closed, exactly one new cycle begins.
    void OnTimePassed();
    /// Negative once the cycle is over.
    TimeSpan GetTimeLeft() const;

    /// The first quest of that type, whatever its state; null when there is none.
    DailyQuestVO* GetActiveQuest(std::string_view type);
    void AdvanceQuestProgress(const std::string& type);
    /// Pays a completed quest, twice as much after a video.
    void GetQuestReward(const std::string& type, bool withAd);
    /// Swaps a quest in progress for another type, once.
    void RefreshQuest(const std::string& type);
    void DebugRefresh(const std::string& previousType, const std::string& newType);

    /// The types that no quest has now and that have uses left, in table order.
    std::vector<std::string> GetAvailableQuests() const;
    /// None when every type is taken, or scheduled for a slot.
    std::optional<std::string> GetRefreshType() const;
    /// Whether a swap would find a type, without drawing one.
    bool CanRefresh() const;

    int NewQuestsCount() const;
    void MarkQuestsAsSeen();

private:
    std::filesystem::path GetFilePath() const override { return GetPath("dailyq"); }
    DailyQuestsProxyVO OnCreateDefault() override;

    std::vector<std::string> RefreshTypes() const;
    void AddQuestsToTutorialUsesDictionary();
    void IncreaseTutorialUses(const std::string& type);
    void GenerateQuestsForNextCycle();
    void SetNextCycleQuests();
    /// Puts a new quest of the type that this cycle has for the slot into it.
    void StartScheduledQuest(size_t slot);
    size_t SlotOf(const DailyQuestVO& quest) const { return static_cast<size_t>(&quest - data.dailyQuests.data()); }
    void OnRewardReceived(const std::string& type, int reward, bool withAd);
    std::optional<std::string> ObjectionTo(const std::string& newType) const;
};
inline constexpr Accessor<DailyQuestsProxy> GetDailyQuestsProxy;

}  // namespace moonvale
