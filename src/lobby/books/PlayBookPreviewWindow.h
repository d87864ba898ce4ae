/*
 * Declares the preview window, which finds its parts by node name, and the mediator that fills
 * them and answers their events. The parts are public for the mediator to write to and listen to
 * directly; the restart panel is private, and the mediator can only hide it. The mediator holds
 * the lobby's shared record of the book.
 */
#pragma once

#include "frame/windows/UIWindow.h"
#include "lobby/books/BookPreviewParts.h"
#include "lobby/books/CoverArt.h"

namespace moonvale {

/// One book before it is played: cover, progress, the chapter to come, its cards, and the play and restart buttons.
class PlayBookPreviewWindow final : public UIWindow {
public:
    // The parts below are initialised before the constructor's body runs, so it can already listen
    // to them.
    explicit PlayBookPreviewWindow(Node window);

    void HideResetPanel(bool isInstant = false);

    // The strings have to match the node names in the window; renaming a node there needs the same
    // change here.
    CoverArt& art = Add<CoverArt>(Find("art"));
    PlayBookButtonEnablerBehavior& playBookButtonEnabler = Add<PlayBookButtonEnablerBehavior>(Find("playButtons"));
    const Text descriptionText = Find<Text>("descriptionText");
    const Text progressText = Find<Text>("progressText");
    const Text releaseText = Find<Text>("releaseText");
    const Node releaseDayParent = Find("releaseDayParent");
    const Node cardHint = Find("Card Hint");
    const Node playHint = Find("PlayButton");
    const Button emptyCard = Find<Button>("emptyCard");
    const Button nonEmptyCard = Find<Button>("nonEmptyCard");
    const Button emptyGallery = Find<Button>("emptyGallery");
    const Button nonEmptyGallery = Find<Button>("nonEmptyGallery");
    const Button restartButton = Find<Button>("restartButton");
    const Button restartChapter = Find<Button>("restartChapter");
    const Button restartBook = Find<Button>("restartBook");

private:
    void OnShowResetPanel();

    BookPreviewPanel& restartPanel_ = Add<BookPreviewPanel>(Find("restartPanel"));
    RestartButtonAnimation& restartAnimation_ =
        Add<RestartButtonAnimation>(Find("restartButton/icon"), Find("restartPanel/panel"));
};

class PlayBookPreviewWindowMediator final : public WindowMediator<PlayBookPreviewWindow> {
public:
    static constexpr std::string_view Name = "PlayBookPreviewWindowMediator";
    static constexpr std::string_view Resource = "UIBookPreviewWindow";

    PlayBookPreviewWindowMediator(Facade& facade, std::shared_ptr<ViewType> view);

    void ShowWithBook(const LobbyBook& bookData);
    void Close(Callback onComplete = {}) override;
    /// It is still on the stack while its chapter loads; closing it then would bring the lobby up over the story.
    bool CanCloseNow() const override;

    bool IsCurrentlyPreviewingBook(std::string_view fullBookId) const;
    // Needs a book to have been shown. After Close it still names the last one, unlike
    // IsCurrentlyPreviewingBook.
    std::string GetCurrentlyPreviewingBookId() const { return bookData_->fullId(); }

private:
    // May be given the stored record itself, to refresh the window after something about it has
    // changed.
    void UpdatePreviewWithBook(const LobbyBook& bookData);
    std::string GetDescriptionText() const;
    std::string GetProgressText() const;
    std::string GetReleaseText() const;
    void UpdateCollectionInfo() const;
    /// The book's cards that the player has come across.
    std::vector<std::string> SeenCards() const;
    // A seen card counts as unopened until the premium save data has it as bought.
    std::optional<std::string> FirstUnopenedCard() const;
    void ShowFirstUnopenedCard() const;
    void OpenGallery() const;
    void OnReset(const ChapterManifest& manifest, std::string_view messageKey) const;

    // Empty until the first ShowWithBook and kept after Close. Changes that others make to the
    // shared record are visible here at once, but the window's texts follow only on the next
    // refresh.
    LobbyBook bookData_;
};
inline constexpr Accessor<PlayBookPreviewWindowMediator> GetPlayBookPreviewWindowMediator;

}  // namespace moonvale
