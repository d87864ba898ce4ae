/*
 * Loads the purchase record of one book through BookProgressUtility, brings renamed outfit and
 * haircut ids up to date, and writes the record back followed by a sync request. A book without a
 * stored record starts with an empty one.
 */
#include "story/economy/PremiumContentSaveDataProxy.h"

#include <fmt/format.h>

#include "backend/content/LoadedContentProxies.h"
#include "cloudsave/CloudSaveTopics.h"
#include "lobby/books/LobbyBookProxies.h"
#include "story/closet/ClosetManifestProxies.h"
#include "story/engine/BookProgressUtility.h"

namespace moonvale {
namespace {

// Mappings run in order, so a to b followed by b to c turns a into c. Ids are matched against the
// lower-case old value, so one stored with capitals is not found.
void ReplaceIds(std::vector<std::string>& ids, const auto& mappings) {
    for (const auto& mapping : mappings)
        if (const auto found = std::ranges::find(ids, ToLower(mapping.oldValue)); found != ids.end())
            *found = ToLower(mapping.newValue);
}

}  // namespace

void PremiumContentSaveDataProxy::InitializeForBook(const std::string& fullBookId) {
    fullBookId_ = fullBookId;
    data = BookProgressUtility::GetPremiumContentDataFor(fullBookId).value_or(PremiumContentSaveDataVO{});
}

void PremiumContentSaveDataProxy::Reread(const std::string& fullBookId) {
    // Another book may have been loaded since the addition, and its record must not be replaced by
    // this one.
    if (fullBookId == fullBookId_)
        data = BookProgressUtility::GetPremiumContentDataFor(fullBookId).value_or(PremiumContentSaveDataVO{});
}

void PremiumContentSaveDataProxy::InitializeForCurrentChapter() {
    InitializeForBook(GetCurrentChapterManifestProxy(facade)->manifest().GetFullId());
    // The renaming happens in memory and reaches storage with the next Save.
    ReplaceIds(data.boughtPremiumOutfits, GetCurrentChapterOutfitsManifestProxy(facade)->manifest.replaceIdMappings);
    ReplaceIds(data.boughtPremiumHaircuts, GetCurrentChapterHaircutsManifestProxy(facade)->manifest.replaceIdMappings);
}

std::string PremiumContentSaveDataProxy::GetAudioCallIdWithChapter(int chapter, std::string_view id) {
    // Chapter 3 and id "call" give "ch3_call", so the same id in two chapters counts as two
    // purchases.
    return fmt::format("ch{}_{}", chapter, id);
}

void PremiumContentSaveDataProxy::Save() const {
    // A previewed book that has no chapter to play is not the one in use, whose purchases must not be overwritten.
    const auto chapter = FindChapterInUse(facade);
    const auto id = fullBookId_.empty() && chapter ? chapter->GetFullId() : fullBookId_;
    if (id.empty()) {
        Tolva::LogError("There is no book to save the premium content for");
        return;
    }
    // Stored before the request goes out, so a listener that reads the record finds the latest
    // purchase.
    BookProgressUtility::SetPremiumContentDataFor(id, data);
    SendNotification(SynchronizeGameState, SynchronizationRequestConfig::Important(id));
}

}  // namespace moonvale
