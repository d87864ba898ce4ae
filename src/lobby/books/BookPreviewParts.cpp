/*
 * Maps a book's record to one BookState, shows the matching play button, and animates the preview
 * panel and its restart buttons. RefreshButton asks StateOf once and derives every visibility from
 * that answer, so the buttons cannot disagree. The panel's SetPositionsToPreFadeIn and
 * SetPositionsToPostFadeIn hold the two ends between which FadeIn moves the button.
 */
#include "lobby/books/BookPreviewParts.h"

#include "frame/windows/AnimationSettings.h"
#include "story/engine/BookProgressUtility.h"

namespace moonvale {
namespace {

/// A book that has no record of bought content yet still shows the key: opening its chapter costs one all the same.
bool IsChapterNeedsToBeBought(const LobbyBookDataVO& book) {
    const int chapter = book.chapterProgress.chapterNumber;
    const auto premium = BookProgressUtility::GetPremiumContentDataFor(book.fullId());
    // The first chapter never shows the key. With chapters 2 and 3 bought, a player at chapter 3
    // sees none, and one at chapter 4 does.
    return chapter != BookProgressCurrentChapterVO::FirstChapter &&
           !(premium && Contains(premium->boughtChapters, chapter));
}

}  // namespace

BookState StateOf(const LobbyBookDataVO& book) {
    using enum BookState;
    const auto& manifest = book.bookManifest;
    // Checked before any progress, since the later states presume a chapter that can be opened.
    if (manifest.availableChapters == 0 || !book.chapterManifest)
        return ComingSoon;
    if (!book.isFullyRead())
        return book.chapterProgress.hasAlreadyStarted ? Started : NotStarted;
    if (!manifest.isFullyReleased)
        return NextChapterComingSoon;
    if (manifest.nextBookInSeries.empty())
        return TheEnd;
    // The link to the next book is weak and stays empty when the lobby has no playable record of
    // it, so NextBook means there is a record to open.
    return book.nextBookData.expired() ? ToBeContinued : NextBook;
}

void PlayBookButtonEnablerBehavior::RefreshButton(const LobbyBookDataVO& book) const {
    using enum BookState;
    const auto state = StateOf(book);
    playAnewButton.SetActive(state == NotStarted);
    continueButton.SetActive(state == Started);
    nextBookButton.SetActive(state == NextBook);
    // The key goes with either button: a started book whose current chapter is unbought shows
    // continueButton and the key together.
    Find("playAnewKeys").SetActive((state == NotStarted || state == Started) && IsChapterNeedsToBeBought(book));
    Find("comingSoonButton").SetActive(state == ComingSoon || state == NextChapterComingSoon);
    Find("toBeContinuedButton").SetActive(state == ToBeContinued);
    Find("theEndButton").SetActive(state == TheEnd);
}

void BookPreviewPanel::SetPositionsToPreFadeIn() {
    CommonClosableWindow::SetPositionsToPreFadeIn();
    button.SetAlpha(0);
    // At alpha 0 the button could still catch taps, so these are switched separately.
    button.SetBlocksTaps(false);
    button.SetOffset({});
}

void BookPreviewPanel::SetPositionsToPostFadeIn() {
    CommonClosableWindow::SetPositionsToPostFadeIn();
    button.SetAlpha(1);
    button.SetBlocksTaps(true);
    button.SetOffset({0, settings.fadeInButtonPositionY});
}

void BookPreviewPanel::FadeIn(Callback onComplete) {
    CommonClosableWindow::FadeIn(std::move(onComplete));
    // Ends an earlier run on the button, which would otherwise compete with this one. Taps are
    // enabled only as the last step, after the fade and slide that run together.
    Tween::KillAll(button);
    Sequence(button)
        .AppendInterval(settings.fadeButtonDoneDelay)
        .Append(tween::Fade(button, 1, settings.fadeButtonDoneDuration))
        .Join(tween::Offset(button, {0, settings.fadeInButtonPositionY}, settings.fadeButtonDoneDuration)
                  .SetEase(Ease::OutBack))
        .AppendCallback([button = button] { button.SetBlocksTaps(true); })
        .Unscaled();
}

void RestartButtonAnimation::FadeIn() const { Animate(animSettings.rpButtonAngle, animSettings.rpPanelMove); }

void RestartButtonAnimation::Animate(float angle, float height) const {
    // Both tweens carry this object as their id, so one call stops the pair when FadeOut
    // interrupts FadeIn.
    Tween::KillAll(this);
    tween::Rotate(node, angle, animSettings.rpMoveDuration).SetId(this);
    tween::Offset(buttonsPanel_, {0, height}, animSettings.rpMoveDuration).SetId(this);
}

}  // namespace moonvale
