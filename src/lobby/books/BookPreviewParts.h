#pragma once

#include "frame/windows/CommonClosableWindow.h"
#include "lobby/books/LobbyBookProxies.h"

namespace moonvale {

/// Where the player stands in a book; it decides the preview's button and texts.
enum class BookState { NotStarted, Started, ComingSoon, NextChapterComingSoon, TheEnd, NextBook, ToBeContinued };

BookState StateOf(const LobbyBookDataVO& book);

/// Shows the one play button that fits a book's state, with a key on it when the chapter costs one.
class PlayBookButtonEnablerBehavior final : public Component {
public:
    using Component::Component;

    void RefreshButton(const LobbyBookDataVO& book) const;

    const Button playAnewButton = Find<Button>("playAnewButton");
    const Button continueButton = Find<Button>("continueButton");
    const Button nextBookButton = Find<Button>("nextBookButton");
};

/// A closable panel whose "button" slides out beneath it a moment after it has appeared.
class BookPreviewPanel final : public CommonClosableWindow {
public:
    using CommonClosableWindow::CommonClosableWindow;

    void SetPositionsToPreFadeIn() override;
    void SetPositionsToPostFadeIn() override;
    void FadeIn(Callback onComplete = {}) override;

    const Button button = Find<Button>("button");
};

/// Turns the restart button while the panel of restart buttons moves into place.
class RestartButtonAnimation final : public Component {
public:
    RestartButtonAnimation(Node restartButton, Node buttonsPanel)
        : Component(std::move(restartButton)), buttonsPanel_(std::move(buttonsPanel)) {}

    void FadeIn() const;
    void FadeOut() const { Animate(0, 0); }

private:
    void Animate(float angle, float height) const;

    const Node buttonsPanel_;
};

}  // namespace moonvale
