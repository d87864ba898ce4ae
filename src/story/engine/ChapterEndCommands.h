#pragma once

#include "frame/hub/Command.h"
#include "story/engine/StoryTopics.h"

// The end of a chapter, and the way from the story back to the lobby.
namespace moonvale {

struct ChapterManifest;

/// Grants the chapter's diamond, fades the stage and the music out, and opens the gift box.
class FadeToBlackAtTheEndOfTheStoryCommand final : public Command<StoryEnded> {
public:
    static constexpr const char* EndBackground = "Black_center";

    using Command::Command;

    void Execute(const Notification&) override;

private:
    void ReportProgress(const ChapterManifest& chapter);
    void OnFadedOut(int oldDiamonds, int newDiamonds);
};

/// Moves the book on to its next chapter and carries the player's look over. It does not wait for the fade.
class WriteCompletedChapterProgressCommand final : public Command<StoryEnded> {
public:
    using Command::Command;

    void Execute(const Notification&) override;

private:
    void CarryLookOver(const ChapterManifest& chapter);
};

class ChapterCompletedMacroCommand final : public Command<StoryEnded, MacroCommand> {
public:
    explicit ChapterCompletedMacroCommand(Facade& facade) : Command(facade) {
        AddSubCommand<FadeToBlackAtTheEndOfTheStoryCommand>();
        AddSubCommand<WriteCompletedChapterProgressCommand>();
    }
};

/// Reports a book that has been read to its last available chapter.
class CheckBookCompletionProgressCommand final : public Command<CheckBookCompletionProgress> {
public:
    using Command::Command;

    void Execute(const Notification& notification) override;
};

/// Leaves the story, finished or not, for the book's preview in the lobby.
class EndChapterCommand final : public Command<UnloadStoryAndGoToLobby> {
public:
    using Command::Command;

    void Execute(const Notification& notification) override;
};

}  // namespace moonvale
