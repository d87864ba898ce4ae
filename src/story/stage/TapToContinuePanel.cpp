/*
 * Adds up idle frame time while the story can take a tap, fades a hint in past the limit, and
 * fades it out at the story's end or on a reset. The mediator turns notifications into resets and
 * switches the counting on.
 */
#include "story/stage/TapToContinuePanel.h"

#include "frame/hub/StoryBlocking.h"
#include "frame/windows/AnimationSettings.h"
#include "lobby/LobbyTopics.h"
#include "platform/async/FrameLoop.h"
#include "platform/tween/Tweens.h"
#include "story/engine/InkStoryStateProxy.h"
#include "story/engine/StoryTopics.h"
#include "story/stage/StageTopics.h"

namespace moonvale {

void TapToContinuePanel::ResetTimer() {
    timer_ = 0;
    SetShowing(false);
}

void TapToContinuePanel::SetShowing(bool isShowing) {
    // The flag changes before the fade starts, so Update can repeat the same request frame after
    // frame without restarting the tween.
    if (std::exchange(isAlreadyShowing_, isShowing) == isShowing)
        return;
    Tween::KillAll(hint_);
    hint_.SetActive(true);
    tween::Fade(hint_, isShowing ? 1 : 0, animSettings.tapFadeDuration).OnComplete([=, this] {
        hint_.SetActive(isShowing);
    });
}

bool TapToContinuePanel::IsWaitingForTap() const {
    const auto blockedBy = GetStoryBlockedReasonOrNull(facade_);
    return (!blockedBy || *blockedBy == ShowItemCmdDataVO::CmdName) && !facade_.HasProxy(ShopOpenedMetaProxy::Name) &&
           !facade_.HasProxy("UserClosetIsOpenedMetaProxy");
}

void TapToContinuePanel::Update() {
    if (!isChapterInitialized_)
        return;
    const auto story = GetInkStoryStateProxy.IfRegistered(facade_);
    // The timer grows behind the waiting check, so a blocked story pauses the count and keeps it:
    // 4 s idle, a block, then just over 2 s more bring the hint.
    if (story && story->state().currentState == InkStoryStateVO::State::StoryEnd)
        SetShowing(false);
    else if (IsWaitingForTap() && (timer_ += FrameLoop::deltaTime()) > IdleSeconds)
        SetShowing(true);
}

TapToContinuePanelMediator::TapToContinuePanelMediator(Facade& facade, std::shared_ptr<TapToContinuePanel> panel)
    : ViewMediator(facade, Name, std::move(panel)) {
    Observe(ParseNextCmdAndContinue, [this] { view->ResetTimer(); });
    Observe(ClosetButtonPressed, [this] { view->ResetTimer(); });
    Observe(OnTopMenuPlusSignPressed, [this] { view->ResetTimer(); });
    Observe(ChapterInitialized, [this] { view->SetChapterInitialized(true); });
}

}  // namespace moonvale
