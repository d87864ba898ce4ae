#include "story/stage/TextWriter.h"

#include <cmath>

#include "frame/windows/AnimationSettings.h"
#include "platform/async/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "story/engine/StoryTopics.h"
#include "story/stage/StageTopics.h"

namespace moonvale {
namespace {

constexpr float EdgeBand = 0.1f;

}  // namespace

void TextWriter::EnableWriter(Callback onComplete) {
    totalCharacters_ = text_.characterCount();
    shownCharactersCount_ = 0;
    isEnabled_ = true;
    onComplete_ = std::move(onComplete);
    Redraw();
}

void TextWriter::DisableWriter() {
    isEnabled_ = false;
    Redraw();
}

void TextWriter::ForceMakeTransparent(bool value) {
    isForceTransparent_ = value;
    if (value)
        shownCharactersCount_ = 0;
    Redraw();
}

void TextWriter::Update() {
    if (isForceTransparent_ || !isEnabled_)
        return;
    tickTimer_ += FrameLoop::deltaTime();
    // Only whole glyphs are due, and what is left over is dropped with the timer: on a display faster than the typing
    // speed the glyphs come every few frames, at a steady pace.
    const auto due = static_cast<int>(std::floor(tickTimer_ * animSettings.textWriterSpeed));
    if (due >= 1)
        tickTimer_ = 0;
    shownCharactersCount_ += due;
    isEnabled_ = shownCharactersCount_ < totalCharacters_ - 1;
    Redraw();
    if (isEnabled_)
        return;
    const Callback onComplete = std::exchange(onComplete_, {});
    Facade::GetInstance().SendNotification(TypingOrMotionEnded);
    Invoke(onComplete);
}

void TextWriter::Redraw() const {
    text_.Reveal(isForceTransparent_ || isEnabled_ ? std::optional(shownCharactersCount_) : std::nullopt, rtl);
}

EmptyTapZone::EmptyTapZone(Node node) : Component(node) {
    Listen(Button(node).tapped(), [](Vec2 point) {
        const bool isOnEdge = std::abs(point.y) > (0.5f - EdgeBand) * Scene::canvas().size().y;
        Facade::GetInstance().SendNotification(OnActuallyTappedOnScreen, isOnEdge);
        // The thumb rests at the bottom edge, so an edge tap reads on as well.
        Facade::GetInstance().SendNotification(TryToContinueStory);
    });
}

}  // namespace moonvale
