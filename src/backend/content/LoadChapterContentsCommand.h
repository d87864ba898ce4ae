#pragma once

#include "backend/content/Manifests.h"
#include "frame/hub/Command.h"
#include "platform/async/Task.h"
#include "story/engine/StoryTopics.h"

namespace moonvale {

/// Turns the lobby into a playing chapter behind the chapter's loading screen. A failure anywhere ends in
/// "OnErrorLoadingBook", and leaves what was built for the retry to unload.
class LoadChapterContentsCommand final : public Command<LoadBookContents> {
public:
    using Command::Command;

    void Execute(const Notification&) override { LoadOrReport(); }

private:
    Task<> LoadOrReport();
    Task<> Load();
    void CancelOtherCovers(const ChapterManifest& chapter, const std::string& language);
    void ShowLoadingScreen(const ChapterManifest& chapter);
    Task<> BuildStoryScreen(ChapterManifest chapter);
    Task<> FinishLoading(ChapterManifest chapter);
    void ShowStoryScreen();
};

}  // namespace moonvale
