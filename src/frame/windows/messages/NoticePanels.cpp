/*
 * Animates two kinds of notice. The error panel opens and closes on separate calls, while the
 * notification runs its whole course, in, wait and out, from a single FadeIn(). Both cancel their
 * running tweens first, so a new call takes over from an old one.
 */
#include "frame/windows/messages/NoticePanels.h"

#include "frame/windows/AnimationSettings.h"
#include "platform/tween/Tweens.h"

namespace moonvale {
namespace {

constexpr Vec2 AboveTheScreen{0, 400};

}  // namespace

void ErrorPanel::FadeIn(std::string_view name, std::string_view message) {
    header_.SetText(name);
    description_.SetText(message);
    // A fade-out that is still running would otherwise go on and deactivate the node at its end.
    Tween::KillAll(node);
    node.SetAlpha(0);
    node.SetScale({1, 0});
    node.SetActive(true);
    tween::Scale(node, 1, animSettings.epFadeDuration).SetEase(Ease::OutBack);
    tween::Fade(node, 1, animSettings.epFadeDuration);
}

void ErrorPanel::FadeOut() {
    Tween::KillAll(node);
    tween::ScaleY(node, 0, animSettings.epFadeDuration).SetEase(Ease::InBack);
    tween::Fade(node, 0, animSettings.epFadeDuration).OnComplete([this] { node.SetActive(false); });
}

AnimatedNotificationPanel::AnimatedNotificationPanel(Node node) : Component(std::move(node)) {
    panel_.SetOffset(AboveTheScreen);
}

void AnimatedNotificationPanel::FadeIn(std::string_view message) {
    notificationMessage_.SetText(message);
    node.SetActive(true);
    Tween::KillAll(this);
    // The offset is not reset, so a message that arrives while the panel is moving slides in from
    // where it stands, and the show time starts anew.
    Sequence(this)
        .Append(tween::Offset(panel_, {}, animSettings.notificationFadeDuration).SetEase(Ease::OutBack))
        .AppendInterval(animSettings.notificationShowTime)
        .Append(tween::Offset(panel_, AboveTheScreen, animSettings.notificationFadeDuration).SetEase(Ease::InBack))
        .OnComplete([this] { node.SetActive(false); });
}

}  // namespace moonvale
