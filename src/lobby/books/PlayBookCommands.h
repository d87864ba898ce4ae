#pragma once

#include "frame/hub/Command.h"
#include "lobby/LobbyTopics.h"

namespace moonvale {

struct LobbyBookDataVO;

class OpenBookPreviewCommand final : public Command<OpenBookPreview> {
public:
    using Command::Command;
    void Execute(const Notification& notification) override;
};

/// Answers the play button: refuses a chapter that needs a newer game, and leads from a finished book to the next.
class TryPlayingBookCommand final : public Command<TryPlayingBook> {
public:
    using Command::Command;
    void Execute(const Notification& notification) override;
};

/// Plays a chapter that is free or bought, else spends a key on it, else offers keys.
class UnlockAndPlayChapterCommand final : public Command<UnlockAndPlayChapter> {
public:
    using Command::Command;
    void Execute(const Notification& notification) override;

private:
    void PlayBook(LobbyBookDataVO& book, const ChapterManifest& manifest, bool shouldShowInterstitial) const;
};

/// Starts a new player's first chapter without preview, key or advertising.
class LoadFirstChosenLandingBookCommand final : public Command<FirstLandingBookChosen> {
public:
    using Command::Command;
    void Execute(const Notification& notification) override;
};

}  // namespace moonvale
