/*
 * Shows a book's name and picture at once, then takes a later picture if it belongs to the same
 * book; book_ links the two paths.
 */
#include "lobby/books/ChapterLoadingScreen.h"

#include "lobby/localization/RTLTextExtension.h"

namespace moonvale {

ChapterLoadingScreenMediator::ChapterLoadingScreenMediator(Facade& facade, std::shared_ptr<ChapterLoadingScreen> window)
    : CommonLoadingWindowMediator(facade, Name, std::move(window)) {
    Observe(BookDataChanged, [this](const LobbyBook& changed) {
        // A change without a picture is passed over, so clearing the covers does not blank a
        // screen already showing one.
        if (book_ && changed->fullId() == book_->fullId() && changed->loading)
            ShowCover(changed->loading);
    });
}

void ChapterLoadingScreenMediator::ShowForBook(const LobbyBook& book) {
    book_ = book;
    SetActive(true);
    ShowAtTop();
    ShowCover(book->loading);
    SetText(window->bookName, book->bookManifest.previewBookName);
}

void ChapterLoadingScreenMediator::ShowCover(const Sprite& picture) const {
    window->cover.SetSprite(picture);
    window->cover.SetActive(static_cast<bool>(picture));
}

}  // namespace moonvale
