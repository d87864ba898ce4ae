/*
 * Animates the small parts of a chat: a bubble's marks, the typing dots and the keyboard. Sending
 * a bubble sets its text, shows it and starts its mark routine, which strips the previous bubble's
 * marks first and calls back once the picture shows. The typing dots keep one looping sequence,
 * which is killed before another starts.
 */
#include "story/stage/ChatParts.h"

#include "lobby/localization/RTLTextExtension.h"
#include "platform/async/FrameLoop.h"
#include "platform/device/Random.h"
#include "platform/tween/Tweens.h"

namespace moonvale {

CheckMessage::CheckMessage(Node node, CharacterType characterType)
    : Component(std::move(node)), characterType_(characterType) {
    DisableAllElements();
}

void CheckMessage::RunCheck(const CheckMessage* previous, Callback onDone) {
    if (previous)
        previous->DisableAllElements();
    StartRoutine(Check(std::move(onDone)));
}

Routine CheckMessage::Check(Callback onDone) {
    co_await Delay(chatSettings.checkMessagePing);
    if (characterType_ == CharacterType::Player) {
        ShowOnly(sent_);
        co_await Delay(chatSettings.checkMessagePing);
        ShowOnly(delivered_);
        co_await Delay(Random::Range(chatSettings.checkMessageMinTime, chatSettings.checkMessageMaxTime));
        ShowOnly(seen_);
        co_await Delay(chatSettings.checkMessagePing);
    }
    ShowOnly(icon);
    Invoke(onDone);
}

void CheckMessage::DisableAllElements() const { ShowOnly({}); }

void CheckMessage::ShowOnly(const Node& mark) const {
    // At most one mark shows at a time. An empty node matches none of the four, so ShowOnly({})
    // hides them all.
    for (const Node& each : {sent_, delivered_, seen_, Node(icon)})
        each.SetActive(each == mark);
}

ChatMessage::ChatMessage(Node node, CharacterType characterType)
    : Component(node), checkMessage(Add<CheckMessage>(Find("marks"), characterType)) {
    node.Set("isPlayers", characterType == CharacterType::Player);
    node.SetActive(false);
}

void ChatMessage::SendChatMessage(std::string_view text, const ChatMessage* previousMessage, Callback onDone) const {
    SetText(Find<Text>("message"), text);
    node.SetActive(true);
    checkMessage.RunCheck(previousMessage ? &previousMessage->checkMessage : nullptr, std::move(onDone));
}

void TypingAnimation::StartTypingAnimation() {
    sequence_.Kill();
    // A killed jump can leave a dot in mid-air, and the new jumps take their landing points from
    // the dots' current positions, so the dots go back first.
    DotToStartPosition();
    node.SetAsLastSibling();
    node.SetActive(true);
    const Sequence jumps(node);
    // With pause p and delay d the dots jump at p, p + d and p + 2d. The pause belongs to the
    // looped sequence, so it comes back in each round.
    for (float at = chatSettings.pauseBetweenAnimations; const Node& dot : dots_) {
        jumps.Insert(at, tween::Jump(dot, dot.position(), chatSettings.dotJumpPower, 1, chatSettings.dotJumpDuration));
        at += chatSettings.dotJumpDelay;
    }
    sequence_ = jumps.SetLoops(Tween::Forever);
}

void TypingAnimation::StopTypingAnimation() const {
    sequence_.Kill();
    node.SetActive(false);
}

void TypingAnimation::DotToStartPosition() const {
    for (const Node& dot : dots_)
        dot.SetPosition({dot.position().x, startY});
}

void KeyboardAnimation::OnEnable() {
    // Set at once, because the fade only begins after its delay.
    node.SetAlpha(0);
    tween::Fade(node, 1, chatSettings.keyboardFadeInDuration).SetDelay(chatSettings.keyboardFadeInDelay);
}

}  // namespace moonvale
