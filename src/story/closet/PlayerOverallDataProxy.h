#pragma once

#include <span>

#include "backend/content/Manifests.h"
#include "frame/hub/Proxy.h"
#include "story/closet/PlayerOverallDataVO.h"

namespace moonvale {

inline constexpr Topic<> PlayerDataChanged{"PlayerDataChanged"};

/// Holds the record of the book whose chapter was started last. Only `Save` writes it.
class PlayerOverallDataProxy final : public DataProxy<PlayerOverallDataVO> {
public:
    static constexpr std::string_view Name = "PlayerOverallDataProxy";

    explicit PlayerOverallDataProxy(Facade& facade) : DataProxy(facade, Name) {}

    PlayerOverallDataVO& playerData() { return data; }

    /// Reads the book's record, or starts a fresh one.
    void InitializeForChapter(const ChapterManifest& chapter);
    void Save(const ChapterManifest& chapter) const;
    /// Starts a fresh record and deletes the book's file.
    void ResetForChapterManifest(const ChapterManifest& chapter);

    /// These four pass the look on to the running story at once.
    void SetOutfit(std::string id) { SetLook(data.outfit, std::move(id)); }
    void SetHaircut(std::string id) { SetLook(data.haircut, std::move(id)); }
    void SetPhenotype(std::string id) { SetLook(data.phenotype, std::move(id)); }
    void SetSomePreviousOutfit(std::string id) { SetLook(data.somePreviousOutfit, std::move(id)); }

    void SetName(std::string name);
    void SetCustomVariable(std::string_view name, std::string value);

    /// Keeps the seen outfits in the order of their chapters: "ch2_b" comes before "ch10_a".
    void AddSeenOutfitIds(std::span<const std::string> ids);
    void AddSeenOutfits(const std::ranges::range auto& outfits) {
        std::vector<std::string> ids;
        for (const auto& outfit : outfits)
            ids.push_back(outfit->id);
        AddSeenOutfitIds(ids);
    }

    /// Locking and unlocking both make the closet button visible.
    void SetClosetLocked(bool isLocked);
    /// Records the closet flags as the chapter's starting values, once for each chapter.
    void SaveClosetStatus();
    void SaveClosetStatusOnNextTime() { data.needSaveClosetStatus = true; }
    void ResetClosetStatus();

    void SetLastChapterOutfit(std::string id) { data.lastChapterOutfit = std::move(id); }
    void SetLastChapterHaircut(std::string id) { data.lastChapterHaircut = std::move(id); }
    void ResetOutfitAndHaircutToLastCompletedChapter();

    void ReplaceOutfitsId(std::span<const ReplaceIdMapping> mappings);
    void ReplaceHaircutsId(std::span<const ReplaceIdMapping> mappings);

    void NotifyPlayerDataChanged() const { SendNotification(PlayerDataChanged); }

private:
    void SetLook(std::string& part, std::string id);
};
inline constexpr Accessor<PlayerOverallDataProxy> GetPlayerOverallDataProxy;

}  // namespace moonvale
