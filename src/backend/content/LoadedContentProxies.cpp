/*
 * Stores what the loaders have read and answers lookups by book and chapter, by item name or by
 * bundle name. A miss gives an empty optional, a null pointer or an empty caption list, and the
 * chapter lookups meant for direct use also log it. Repeated entries are treated differently:
 * manifests are appended unchecked, a second lobby text is ignored, and a second audio clip
 * throws.
 */
#include "backend/content/LoadedContentProxies.h"

#include <fmt/format.h>

#include "frame/common/StringExtensions.h"
#include "frame/common/Tolva.h"

namespace moonvale {
namespace {

void LogMissingChapter(const std::string& fullBookId, int chapterNumber) {
    Tolva::LogError(fmt::format("Can't find chapter manifest for book {} : {}", fullBookId, chapterNumber));
}

}  // namespace

// An empty optional is logged and dropped, so the list holds only real manifests. When a chapter
// is added twice, lookups answer with the first.
void LoadedBookChaptersManifestsProxy::Add(std::optional<ChapterManifest> chapterManifest) {
    if (chapterManifest)
        data.push_back(std::move(*chapterManifest));
    else
        Tolva::LogError("Trying to add a NULL chapter manifest");
}

std::optional<ChapterManifest> LoadedBookChaptersManifestsProxy::GetForBookAndChapterNumber(
    const std::string& fullBookId, int chapterNumber) const {
    // The number is compared first because GetFullId builds a new string on each call. A manifest
    // with bookId "hs", bookInSeries 1 and chapterNumber 3 answers to ("hs1", 3).
    for (const ChapterManifest& manifest : data)
        if (manifest.chapterNumber == chapterNumber && manifest.GetFullId() == fullBookId)
            return manifest;
    LogMissingChapter(fullBookId, chapterNumber);
    return std::nullopt;
}

// Uses the quiet lookup, since a miss is the normal case here and GetForBookAndChapterNumber would
// log an error for it.
void LoadedLocalizedChaptersInfoProxy::Add(const LocalizedChapterInfo& info) {
    if (!GetLocalizedChapterInfoOrNull(info.fullBookId, info.chapterNumber))
        data[info.fullBookId].push_back(info);
}

std::optional<LocalizedChapterInfo> LoadedLocalizedChaptersInfoProxy::GetForBookAndChapterNumber(
    const std::string& fullBookId, int chapterNumber) const {
    auto info = GetLocalizedChapterInfoOrNull(fullBookId, chapterNumber);
    if (!info)
        LogMissingChapter(fullBookId, chapterNumber);
    return info;
}

std::optional<LocalizedChapterInfo> LoadedLocalizedChaptersInfoProxy::GetLocalizedChapterInfoOrNull(
    const std::string& fullBookId, int chapterNumber) const {
    if (const auto book = data.find(fullBookId); book != data.end())
        for (const LocalizedChapterInfo& info : book->second)
            if (info.chapterNumber == chapterNumber)
                return info;
    return std::nullopt;
}

std::shared_ptr<ShowItemAsset> LoadedChapterItemsProxy::GetItemAssetWithName(std::string_view name) const {
    // Null entries are skipped, and the first match wins when names differ only in case.
    for (const auto& asset : data)
        if (asset && EqualsIgnoreCase(asset->name, name))
            return asset;
    return nullptr;
}

void LoadedAudioCallsProxy::AddAudioClipName(AudioClipPtr audioClip, const std::string& bundleName) {
    if (!clips_.emplace(bundleName, std::move(audioClip)).second)
        throw std::invalid_argument("The audio call " + bundleName + " is listed twice");
}

const CallCaptions& LoadedAudioCallsProxy::GetCaptionsByBundleName(const std::string& bundleName) const {
    // Static because the method returns a reference, which must outlive the call.
    static const CallCaptions none;
    const auto found = captions_.find(bundleName);
    return found == captions_.end() ? none : found->second;
}

AudioClipPtr LoadedAudioCallsProxy::GetAudioClipByBundleName(const std::string& bundleName) const {
    const auto found = clips_.find(bundleName);
    return found == clips_.end() ? nullptr : found->second;
}

}  // namespace moonvale
