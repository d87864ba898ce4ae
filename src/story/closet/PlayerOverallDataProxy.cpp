/*
 * Holds the player's record in memory and edits it in place until it is saved. Changes of the worn
 * look go through `SetLook`, which updates the variable mapping and the running story before
 * listeners are notified. The closet flags have a second copy that a reset reads back.
 */
#include "story/closet/PlayerOverallDataProxy.h"

#include "frame/common/CollectionExtensions.h"
#include "story/engine/BookProgressUtility.h"
#include "story/engine/InkStoryProxy.h"

namespace moonvale {
namespace {

/// The 3 of "ch3_dress".
std::optional<int> ChapterOf(std::string_view id) {
    // The first two characters are skipped unchecked. In "ch12_a" the underscore is at 4, so the
    // two characters from index 2 give 12.
    const auto end = id.find('_');
    return end == id.npos || end < 2 ? std::nullopt : ParseInt(id.substr(2, end - 2));
}

/// An id without a number comes neither before nor after any other, so it keeps its place.
void SortByChapter(std::vector<std::string>& ids) {
    // Equal keys stay in insertion order, so outfits of one chapter keep their order.
    std::multimap<int, std::string> numbered;
    for (const auto& id : ids)
        if (const auto chapter = ChapterOf(id))
            numbered.emplace(*chapter, id);
    // Only places that held a numbered id are refilled: ch10_a, base, ch2_b becomes ch2_b, base,
    // ch10_a. Both passes use the same test, so `next` has an entry for each such place.
    for (auto next = numbered.begin(); std::string & id : ids)
        if (ChapterOf(id))
            id = (next++)->second;
}

void Replace(std::string& id, const ReplaceIdMapping& mapping) {
    if (id == ToLower(mapping.oldValue))
        id = ToLower(mapping.newValue);
}

}  // namespace

void PlayerOverallDataProxy::InitializeForChapter(const ChapterManifest& chapter) {
    data = BookProgressUtility::GetPlayerOverallDataFor(chapter.GetFullId()).value_or(PlayerOverallDataVO{});
}

void PlayerOverallDataProxy::Save(const ChapterManifest& chapter) const {
    BookProgressUtility::SetPlayerOverallDataFor(chapter.GetFullId(), data);
}

void PlayerOverallDataProxy::ResetForChapterManifest(const ChapterManifest& chapter) {
    data = {};
    BookProgressUtility::SetPlayerOverallDataFor(chapter.GetFullId(), std::nullopt);
}

void PlayerOverallDataProxy::SetLook(std::string& part, std::string id) {
    // `part` must be a field of `data` and is set first, because the mapping is filled from the
    // fields.
    part = std::move(id);
    data.UpdateCustomVariablesMapping();
    if (const auto story = GetInkStoryProxy.IfRegistered(facade))
        story->ApplyCustomVariables();
    NotifyPlayerDataChanged();
}

void PlayerOverallDataProxy::SetName(std::string name) {
    data.name = std::move(name);
    NotifyPlayerDataChanged();
}

void PlayerOverallDataProxy::SetCustomVariable(std::string_view name, std::string value) {
    data.customVariablesMapping[std::string(name)] = std::move(value);
}

void PlayerOverallDataProxy::AddSeenOutfitIds(std::span<const std::string> ids) {
    bool hasAdded = false;
    // `|=` evaluates its right side even when the flag is already true, so each id is added; `||`
    // would stop after the first new one.
    for (const std::string& id : ids)
        hasAdded |= AddIfNotPresent(data.seenOutfits, id);
    if (!hasAdded)
        return;
    SortByChapter(data.seenOutfits);
    NotifyPlayerDataChanged();
}

void PlayerOverallDataProxy::SetClosetLocked(bool isLocked) {
    data.isClosetLocked = isLocked;
    data.isClosetVisible = true;
    NotifyPlayerDataChanged();
}

void PlayerOverallDataProxy::SaveClosetStatus() {
    // Reading the flag also clears it, so later calls keep the recorded values until
    // `SaveClosetStatusOnNextTime` raises it again.
    if (!std::exchange(data.needSaveClosetStatus, false))
        return;
    data.onBeginClosetLocked = data.isClosetLocked;
    data.onBeginClosetVisible = data.isClosetVisible;
}

void PlayerOverallDataProxy::ResetClosetStatus() {
    data.isClosetLocked = data.onBeginClosetLocked;
    data.isClosetVisible = data.onBeginClosetVisible;
}

void PlayerOverallDataProxy::ResetOutfitAndHaircutToLastCompletedChapter() {
    data.outfit = data.lastChapterOutfit;
    data.haircut = data.lastChapterHaircut;
}

void PlayerOverallDataProxy::ReplaceOutfitsId(std::span<const ReplaceIdMapping> mappings) {
    // Mappings apply in order, so a to b followed by b to c turns a into c.
    for (const ReplaceIdMapping& mapping : mappings) {
        for (std::string* id : {&data.outfit, &data.somePreviousOutfit, &data.lastChapterOutfit})
            Replace(*id, mapping);
        if (const auto seen = std::ranges::find(data.seenOutfits, ToLower(mapping.oldValue));
            seen != data.seenOutfits.end())
            Replace(*seen, mapping);
    }
}

void PlayerOverallDataProxy::ReplaceHaircutsId(std::span<const ReplaceIdMapping> mappings) {
    for (const ReplaceIdMapping& mapping : mappings)
        Replace(data.haircut, mapping);
}

}  // namespace moonvale
