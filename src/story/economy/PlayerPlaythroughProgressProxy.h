/*
 * Keeps one saved record of facts about the player that are not tied to a single book, such as
 * languages, first-time flags, counters and the last book. Readers get values or const references,
 * while changes go through setters, most of which pass a field of the record to Set or Raise. Set
 * assigns and saves; Raise does so only when a flag is still false. The first-launch flag also
 * decides whether the first open date may still be corrected.
 */
#pragma once

#include <string>
#include <vector>

#include "frame/persistence/StorageFileProxy.h"

namespace moonvale {

// A forward declaration is enough here, since the methods below take the manifest by reference.
struct ChapterManifest;

// The initialisers are the values of a new record, except for firstOpenDate, which OnCreateDefault
// fills in.
struct PlayerPlaythroughProgressVO {
    std::string deviceId;
    /// The language that the player chose; empty until they do.
    std::string currentLanguage;
    std::string lastOpenedLanguage;
    /// The player has not started on a first book yet.
    bool isFirstLaunch = true;
    bool hasSeenRateUsWindow = false;
    bool hasSeenLanguageWindow = false;
    bool hasBoughtSomething = false;
    bool hasChosenProgramOutfit = false;
    int totalChaptersPlayed = 0;
    /// "yyyy-MM-dd"
    std::string firstOpenDate;
    // Equal to DefaultBookId, which GetLastPlayedBookId returns for an empty id; change the two
    // together.
    std::string lastPlayedBookId = "hs1";
    float totalMoneySpent = 0;
    float lastAdsEcpm = 0;
    /// Rewarded videos watched to their reward; failed, skipped and missing ones are not counted.
    int adsWatchedSuccesfully = 0;
    int diamondsSpent = 0;
    int purchasedDiamondsSpent = 0;
    // Goes up together with totalMoneySpent, so products left out of that sum are not counted here
    // either.
    int paidTimes = 0;
    std::vector<std::string> viewedPromoWindows;
};
// A new field needs its own entry here as well as in the struct. The attributes differ by field:
// deviceId, currentLanguage and lastOpenedLanguage are the ones without
// SaveStatePropertyAttribute.
MOONVALE_RECORD(PlayerPlaythroughProgressVO, (deviceId, AddToGDPRAttribute()), currentLanguage,
                (lastOpenedLanguage, AddToGDPRAttribute()),
                (isFirstLaunch, SaveStatePropertyAttribute(), AddToGDPRAttribute()),
                (hasSeenRateUsWindow, SaveStatePropertyAttribute()),
                (hasSeenLanguageWindow, SaveStatePropertyAttribute()),
                (hasBoughtSomething, SaveStatePropertyAttribute(), AddToGDPRAttribute()),
                (hasChosenProgramOutfit, SaveStatePropertyAttribute(), AddToGDPRAttribute()),
                (totalChaptersPlayed, SaveStatePropertyAttribute(), AddToGDPRAttribute()),
                (firstOpenDate, SaveStatePropertyAttribute(), AddToGDPRAttribute()),
                (lastPlayedBookId, SaveStatePropertyAttribute(), AddToGDPRAttribute()),
                (totalMoneySpent, SaveStatePropertyAttribute()), (lastAdsEcpm, SaveStatePropertyAttribute()),
                (adsWatchedSuccesfully, SaveStatePropertyAttribute(), AddToGDPRAttribute()),
                (diamondsSpent, SaveStatePropertyAttribute()), (purchasedDiamondsSpent, SaveStatePropertyAttribute()),
                (paidTimes, SaveStatePropertyAttribute()), (viewedPromoWindows, SaveStatePropertyAttribute()))

/// The player's facts and counters across all books. Every change is saved at once.
class PlayerPlaythroughProgressProxy final : public StorageFileProxy<PlayerPlaythroughProgressVO> {
public:
    static constexpr std::string_view Name = "PlayerPlaythroughProgressProxy";
    // Names the file through GetPath; with another value the proxy would no longer find progress
    // that is already stored.
    static constexpr std::string_view PlayerPlaythroughDataPath = "plthr";
    static constexpr std::string_view DefaultBookId = "hs1";

    explicit PlayerPlaythroughProgressProxy(Facade& facade);

    const PlayerPlaythroughProgressVO& playerData() const { return data; }

    const std::string& GetDeviceId() const { return data.deviceId; }
    void SetDeviceId(std::string_view id) { Set(data.deviceId, id); }
    const std::string& GetCurrentLanguage() const { return data.currentLanguage; }
    void SetCurrentLanguage(std::string_view code) { Set(data.currentLanguage, code); }
    const std::string& GetLastOpenedLanguage() const { return data.lastOpenedLanguage; }
    void SetLastOpenedLanguage(std::string_view code) { Set(data.lastOpenedLanguage, code); }

    // Closes the window in which SetFirstOpenDateFromTimeServerIfNeeded acts, so the server date
    // has to be set before this call.
    void SetAlreadyLaunchedAndChosenFirstBook() { Set(data.isFirstLaunch, false); }
    void SetFirstOpenDateFromTimeServerIfNeeded();
    // Can be called each time the window is shown: after the first call, Raise finds the flag set
    // and writes nothing.
    void SetSeenRateUsWindow() { Raise(data.hasSeenRateUsWindow); }
    void SetSeenLanguageWindow() { Raise(data.hasSeenLanguageWindow); }
    void SetBoughtSomething() { Raise(data.hasBoughtSomething); }
    // Goes through Set, so unlike its neighbours it saves again even when the flag is already
    // true.
    void SetChosenProgramOutfit() { Set(data.hasChosenProgramOutfit, true); }
    bool ShouldShowRateUsWindowAfterChapter(const ChapterManifest& chapterManifest) const;

    void IncreaseTotalChapterPlayed() { Set(data.totalChaptersPlayed, data.totalChaptersPlayed + 1); }
    void IncreaseSuccessfulAdsCount() { Set(data.adsWatchedSuccesfully, data.adsWatchedSuccesfully + 1); }
    /// Counts the diamond and key packs; other products change nothing.
    void IncreaseTotalMoneySpend(std::string_view productId);
    void IncreaseTotalDiamondsSpent(int diamonds, int purchasedDiamonds);
    int totalDiamondsSpent() const { return data.diamondsSpent + data.purchasedDiamondsSpent; }

    std::string GetLastPlayedBookId() const;
    void SetLastBook(std::string_view bookId) { Set(data.lastPlayedBookId, bookId); }
    void SetLastOpenedBook(const ChapterManifest& chapterManifest);

    bool IsPromoWindowViewed(std::string_view windowId) const;
    void SetPromoWindowViewed(std::string_view windowId);

private:
    std::filesystem::path GetFilePath() const override { return GetPath(PlayerPlaythroughDataPath); }
    PlayerPlaythroughProgressVO OnCreateDefault() override;

    // The field must belong to the record, because Save writes that and nothing else. Both types
    // are deduced, which lets a std::string field take a std::string_view. Equal values are not
    // filtered out, so a call always costs a save.
    void Set(auto& field, const auto& value) {
        field = value;
        Save();
    }
    // Flags go one way here, from false to true; the test spares a save on repeated calls.
    void Raise(bool& flag) {
        if (!flag)
            Set(flag, true);
    }
};
inline constexpr Accessor<PlayerPlaythroughProgressProxy> GetPlayerPlaythroughProgressProxy;

}  // namespace moonvale
