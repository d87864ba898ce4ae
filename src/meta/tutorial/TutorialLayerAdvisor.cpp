/*
 * Plays the advisor's steps: she enters, shows her messages one by one, and leaves or stays for
 * the next step. ShowLayer starts a step or queues it while she is speaking. From there Enter
 * leads to ShowNextMessage and OnMessageReadable, and a tap or a timeout leads on to the next
 * message or to TryToFinishStep. Three flags steer this: isSpeaking_ holds back new steps,
 * interactable_ lets a tap through, and isFulfilled_ records that the step has been reported.
 */
#include "meta/tutorial/TutorialLayerAdvisor.h"

#include "platform/tween/Tweens.h"

namespace moonvale {
namespace {

/// 0 greets, 1 leaves the screen's head and foot free, 2 its upper half, and 3 talks about the top menu.
constexpr TutorialLayout Layouts[] = {
    {.type = 0, .advisorPos = {40, 370}, .advisorScale = 1, .bubblePosition = -330, .fadeAlpha = 0.72f},
    {.type = 1, .advisorPos = {238, 0}, .advisorScale = 0.62f, .isBeside = true, .fadeAlpha = 0.45f},
    {.type = 2,
     .advisorPos = {232, 10},
     .advisorScale = 0.68f,
     .bubblePosition = -370,
     .isBeside = true,
     .fadeAlpha = 0.3f},
    {.type = 3, .advisorPos = {60, 330}, .advisorScale = 0.88f, .bubblePosition = -270, .fadeAlpha = 0.72f},
};

}  // namespace

void TutorialLayerAdvisor::ShowLayer(const TutorialStepVO* step) {
    if (isSpeaking_)
        return stepsQueue_.push_back(step);

    // Stops what the previous step left running, such as a slide-out that would otherwise
    // deactivate the node under the new step.
    Tween::KillAll(this);
    node.SetActive(true);
    step_ = step;
    currentMessage_ = 0;
    isFulfilled_ = false;
    if (speech().messages.empty())
        HideEverything({});
    else
        Enter();
}

void TutorialLayerAdvisor::Enter() {
    isSpeaking_ = true;
    // An unknown layout type leaves the previous layout in place.
    if (const auto* layout = std::ranges::find(Layouts, speech().layoutType, &TutorialLayout::type);
        layout != std::end(Layouts))
        currentLayout_ = *layout;

    const Vec2 row{0, currentLayout_.bubblePosition + speech().bubblePosition};
    // An advisor who is off stage is first put beyond the right edge, so that she slides in from
    // there. One who is on stage moves from where she stands.
    if (!advisor_.active()) {
        messageRoot_.SetOffset(row);
        advisor_.SetScale(currentLayout_.advisorScale);
        advisor_.SetOffset({node.size().x, currentLayout_.advisorPos.y});
    }
    tween::Fade(messagePanel_, 0, fadeTime).SetId(this);
    // The bubble changes its shape and text after this fade, when the old one is no longer
    // visible.
    tween::Fade(fade_, currentLayout_.fadeAlpha, fadeTime).SetId(this).OnComplete([this, row] {
        advisor_.SetActive(true);
        messagePanel_.Set("beside", currentLayout_.isBeside);
        tween::Offset(messageRoot_, row, fadeTime).SetId(this);
        tween::Offset(advisor_, currentLayout_.advisorPos, fadeTime).SetId(this);
        tween::Scale(advisor_, currentLayout_.advisorScale, fadeTime).SetId(this);
        ShowNextMessage();
    });
}

void TutorialLayerAdvisor::ShowNextMessage() {
    // After the increment, currentMessage_ counts the messages shown so far: with two messages it
    // is 2 during the last, which is how the other methods recognise it.
    advisorMessage_.SetKey(speech().messages.at(currentMessage_++));
    tapCue_.SetActive(false);
    Sequence(this).Append(tween::Fade(messagePanel_, 1, fadeTime)).AppendInterval(idleTime).OnComplete([this] {
        OnMessageReadable();
    });
}

void TutorialLayerAdvisor::OnMessageReadable() {
    interactable_ = true;
    tapCue_.SetActive(true);
    // A tap cancels this call through its KillAll. When the time runs out, the bubble and the
    // advisor stay on screen even if hideOnFinish is set.
    if (currentMessage_ == speech().messages.size() && speech().timeout > 0)
        tween::DelayedCall(this, speech().timeout, [this] {
            interactable_ = isSpeaking_ = false;
            tapCue_.SetActive(false);
            TryToFinishStep({});
        });
    // A transitional step is reported at its first readable message. The flag keeps its later
    // messages from counting as a second finish.
    if (speech().isTransitionalStep && !isFulfilled_)
        TryToFinishStep({});
}

void TutorialLayerAdvisor::OnPointerClick(Vec2 point) {
    // Taking the flag makes a second tap do nothing until the next message is readable.
    if (!std::exchange(interactable_, false))
        return;
    Tween::KillAll(this);
    tapCue_.SetActive(false);
    const bool isLast = currentMessage_ == speech().messages.size();
    if (isLast && speech().hideOnFinish)
        return HideEverything(point);

    tween::Fade(messagePanel_, 0, fadeTime).SetId(this).OnComplete([this, isLast, point] {
        if (!isLast)
            return ShowNextMessage();
        isSpeaking_ = false;
        TryToFinishStep(point);
    });
}

void TutorialLayerAdvisor::HideEverything(std::optional<Vec2> tap) {
    // Read now, because step_ may point to another step by the time the sequence ends.
    const bool finishesFirst = speech().finishBeforeHide;
    Sequence(this)
        .Append(tween::Offset(advisor_, {node.size().x, advisor_.offset().y}, fadeTime))
        .Join(tween::Fade(messagePanel_, 0, fadeTime))
        .AppendCallback([this] { advisor_.SetActive(false); })
        .Append(tween::Fade(fade_, 0, fadeTime))
        .OnComplete([this, tap, finishesFirst] {
            node.SetActive(false);
            isSpeaking_ = false;
            if (!finishesFirst)
                TryToFinishStep(tap);
        });
    // Comes after the sequence is built, so that a step shown in response kills the slide-out
    // instead of running against it.
    if (finishesFirst) {
        isSpeaking_ = false;
        TryToFinishStep(tap);
    }
}

// The first call for a step reports it. A later call, from a transitional step that was reported
// while still being read, plays the next queued step, or else passes the tap on. So in the daily
// block one tap can both end the first message and press the lit button. A timeout brings no tap
// and passes nothing on.
void TutorialLayerAdvisor::TryToFinishStep(std::optional<Vec2> tap) {
    if (!std::exchange(isFulfilled_, true)) {
        FinishCurrentStep(step_);
    } else if (!stepsQueue_.empty()) {
        const auto* next = stepsQueue_.front();
        stepsQueue_.pop_front();
        ShowLayer(next);
    } else if (tap && speech().isTransitionalStep) {
        tapPassedOn.Emit(*tap);
    }
}

// The tweens are killed first, so they can't change the alphas set here. Queued steps are dropped
// unplayed.
void TutorialLayerAdvisor::Reset() {
    TutorialLayer::Reset();
    advisor_.SetActive(false);
    fade_.SetAlpha(0);
    messagePanel_.SetAlpha(0);
    stepsQueue_.clear();
    interactable_ = isSpeaking_ = false;
}

}  // namespace moonvale
