/*
 * Pairs a window that finds its widgets by name with a mediator that fills them for one book at a
 * time and follows that book's later changes.
 */
#pragma once

#include "frame/windows/loading/CommonLoadingWindowMediator.h"
#include "frame/windows/widgets/BorderCover.h"
#include "lobby/books/LobbyBookProxies.h"

namespace moonvale {

class ChapterLoadingScreen final : public UILoadingWindow {
public:
    using UILoadingWindow::UILoadingWindow;

    // Looked up by node name while the window is constructed, so a node renamed in the layout
    // needs its string changed here.
    const Text bookName = Find<Text>("bookName");
    const Image cover = Find<Image>("cover");
    LoadingSpinner& spinner = Add<LoadingSpinner>(Find("spinner"));
    BorderCover& borderCover = Add<BorderCover>(Find("shade"));
};

/// Shows a book's name and picture while one of its chapters loads.
class ChapterLoadingScreenMediator final : public CommonLoadingWindowMediator<ChapterLoadingScreen> {
public:
    static constexpr std::string_view Name = "ChapterLoadingScreenMediator";
    static constexpr std::string_view Resource = "UIChapterLoadingScreen";

    ChapterLoadingScreenMediator(Facade& facade, std::shared_ptr<ChapterLoadingScreen> window);

    void ShowForBook(const LobbyBook& book);
    void ShowAtTop() const { window->PutOnTop(); }

    float minProgress() const override { return 0; }
    void OnRemove() override { DestroyView(); }

private:
    // An empty picture hides the image instead of leaving a blank one.
    void ShowCover(const Sprite& picture) const;

    // Empty until the first ShowForBook, then the book whose changes are followed until another is
    // shown.
    LobbyBook book_;
};
inline constexpr Accessor<ChapterLoadingScreenMediator> GetChapterLoadingScreenMediator;

}  // namespace moonvale
