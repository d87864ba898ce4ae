/*
 * Answers whether a piece of content in the loaded book is already paid for, received or seen, and
 * records new ones. A book must be initialised first, since that replaces the whole record the
 * lookups search. Additions share one path, Add, which arranges for a reread should the
 * surrounding file transaction be abandoned, then changes the list and saves.
 */
#pragma once

#include <string>
#include <vector>

#include "frame/common/CollectionExtensions.h"
#include "frame/hub/Proxy.h"
#include "frame/persistence/FileTransaction.h"
#include "platform/json/Record.h"

namespace moonvale {

/// What the player has paid for or received in one book.
struct PremiumContentSaveDataVO {
    std::vector<std::string> boughtPremiumChoices;
    std::vector<std::string> boughtPremiumHaircuts;
    std::vector<std::string> boughtPremiumOutfits;
    std::vector<std::string> receivedRandomRewards;
    std::vector<std::string> boughtCards;
    // Kept apart from boughtCards: marking a card as seen does not make it bought.
    std::vector<std::string> seenCards;
    std::vector<int> boughtChapters;
    // Entries combine chapter and call id in the form made by GetAudioCallIdWithChapter, so look
    // them up through IsAudioCallAlreadyBought and not by the bare id.
    std::vector<std::string> boughtAudioCalls;
};
MOONVALE_RECORD(PremiumContentSaveDataVO, (boughtPremiumChoices, SaveStatePropertyAttribute()),
                (boughtPremiumHaircuts, SaveStatePropertyAttribute()),
                (boughtPremiumOutfits, SaveStatePropertyAttribute()),
                (receivedRandomRewards, SaveStatePropertyAttribute()), (boughtCards, SaveStatePropertyAttribute()),
                (seenCards, SaveStatePropertyAttribute()), (boughtChapters, SaveStatePropertyAttribute()),
                (boughtAudioCalls, SaveStatePropertyAttribute()))

/// Holds that record for the book being played or previewed, so that nothing is charged twice. Every addition is saved
/// and sent to the save service.
class PremiumContentSaveDataProxy final : public DataProxy<PremiumContentSaveDataVO> {
public:
    static constexpr std::string_view Name = "PremiumContentSaveDataProxy";

    // A record passed in is used as it stands, but no book id comes with it, so Save then falls
    // back on the chapter in use.
    explicit PremiumContentSaveDataProxy(Facade& facade, PremiumContentSaveDataVO record = {})
        : DataProxy(facade, Name, std::move(record)) {}

    const PremiumContentSaveDataVO& premiumData() const { return data; }
    /// Empty until a book is chosen.
    const std::string& bookId() const { return fullBookId_; }

    // Discards the record in memory, so anything changed there without a Save is lost.
    void InitializeForBook(const std::string& fullBookId);
    /// Also follows the outfits and haircuts that the book's manifests have renamed.
    void InitializeForCurrentChapter();

    bool IsChoiceAlreadyBought(std::string_view id) const { return Contains(data.boughtPremiumChoices, id); }
    bool IsHaircutAlreadyBought(std::string_view id) const { return Contains(data.boughtPremiumHaircuts, id); }
    bool IsOutfitAlreadyBought(std::string_view id) const { return Contains(data.boughtPremiumOutfits, id); }
    bool IsRandomRewardAlreadyReceived(std::string_view id) const { return Contains(data.receivedRandomRewards, id); }
    bool IsCardAlreadyBought(std::string_view id) const { return Contains(data.boughtCards, id); }
    bool IsCardAlreadySeen(std::string_view id) const { return Contains(data.seenCards, id); }
    bool IsChapterAlreadyBought(int chapter) const { return Contains(data.boughtChapters, chapter); }
    bool IsAudioCallAlreadyBought(int chapter, std::string_view id) const {
        return Contains(data.boughtAudioCalls, GetAudioCallIdWithChapter(chapter, id));
    }

    void AddBoughtPremiumChoice(std::string_view id) { Add(data.boughtPremiumChoices, id); }
    // The id is passed on as given. ReplaceIds looks for lower-case ids, so haircuts and outfits
    // have to arrive in lower case to follow a later renaming.
    void AddBoughtPremiumHaircut(std::string_view id) { Add(data.boughtPremiumHaircuts, id); }
    void AddBoughtPremiumOutfits(std::string_view id) { Add(data.boughtPremiumOutfits, id); }
    void AddRandomRewardReceived(std::string_view id) { Add(data.receivedRandomRewards, id); }
    void AddBoughtCard(std::string_view id) { Add(data.boughtCards, id); }
    void AddSeenCard(std::string_view id) { Add(data.seenCards, id); }
    void AddBoughtChapters(int chapter) { Add(data.boughtChapters, chapter); }
    void AddBoughtAudioCall(int chapter, std::string_view id) {
        Add(data.boughtAudioCalls, GetAudioCallIdWithChapter(chapter, id));
    }

    static std::string GetAudioCallIdWithChapter(int chapter, std::string_view id);

    // Without a loaded book or a chapter in use it logs an error, and the record stays in memory
    // only.
    void Save() const;

private:
    void Add(auto& list, const auto& value) {
        // Registered before the list changes, so an abandoned transaction makes the proxy read the
        // stored record again and drop a purchase that was not kept. The book id is captured by
        // value because fullBookId_ may have changed by the time this runs.
        FileTransaction::OnAbandoned(lifetime(), [this, book = fullBookId_] { Reread(book); });
        // An id already in the list is not added twice, but the save and the sync request still
        // follow.
        AddIfNotPresent(list, value);
        Save();
    }
    // Does nothing unless the given book is still the loaded one.
    void Reread(const std::string& fullBookId);

    /// The book whose record this is; empty until one is loaded.
    std::string fullBookId_;
};
inline constexpr Accessor<PremiumContentSaveDataProxy> GetPremiumContentSaveDataProxy;

}  // namespace moonvale
