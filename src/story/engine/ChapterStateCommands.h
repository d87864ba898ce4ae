#pragma once

#include <optional>

#include "frame/hub/Command.h"
#include "story/engine/BookProgressRecords.h"
#include "story/engine/StoryTopics.h"

// Saving a chapter, and resuming it from what was saved.
namespace moonvale {

struct ChapterManifest;

/// Brings back the story, the player and the stage as they were left, and starts the story.
class InitializeLoadedChapterCommand final : public Command<InitializeLoadedBook> {
public:
    using Command::Command;

    void Execute(const Notification&) override;

private:
    /// The saved state that the story resumes from, if any.
    std::optional<StoryStateJsonDataVO> RestoreStory(const ChapterManifest& chapter);
    void RestorePlayer(const ChapterManifest& chapter, const WornLookVO& resumedLook);
    void RewindCustomVariables();
    void RestoreStage(const CurrentChapterCustomStateVO& stage);
    void Start(bool forceContinue);
};

/// Writes the story's last savable state, the stage and the player's record.
class SaveChapterProgressCommand final : public Command<SaveChapterProgress> {
public:
    using Command::Command;

    void Execute(const Notification&) override;
};

class SaveCurrentBackgroundToCustomStateCommand final : public Command<StoryBackgroundChanged> {
public:
    using Command::Command;

    void Execute(const Notification& notification) override;
};

class SaveCurrentMusicTrackToCustomStateCommand final : public Command<StoryMusicTrackChanged> {
public:
    using Command::Command;

    void Execute(const Notification& notification) override;
};

}  // namespace moonvale
