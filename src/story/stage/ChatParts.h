#pragma once

#include "backend/content/Assets.h"
#include "frame/windows/UIWindow.h"
#include "platform/tween/Tween.h"
#include "story/stage/StageSettings.h"

// The moving parts of the chat view.
namespace moonvale {

inline constexpr ChatSimulatorSettings chatSettings;

/// The marks beside a bubble. The player's go through sent, delivered and seen; all end in the other side's picture.
class CheckMessage final : public Component {
public:
    CheckMessage(Node node, CharacterType characterType);

    /// Takes the marks off the previous bubble, if any; `onDone` runs when the picture shows.
    void RunCheck(const CheckMessage* previous, Callback onDone);
    void DisableAllElements() const;

    const Image icon = Find<Image>("icon");

private:
    Routine Check(Callback onDone);
    void ShowOnly(const Node& mark) const;

    const CharacterType characterType_;
    const Node sent_ = Find("sent");
    const Node delivered_ = Find("delivered");
    const Node seen_ = Find("seen");
};

/// One bubble. It is hidden until its text is sent.
class ChatMessage final : public Component {
public:
    ChatMessage(Node node, CharacterType characterType);

    void SendChatMessage(std::string_view text, const ChatMessage* previousMessage, Callback onDone) const;

    CheckMessage& checkMessage;
};

/// Three dots that jump while the other side writes.
class TypingAnimation final : public Component {
public:
    static constexpr float startY = -10;

    explicit TypingAnimation(Node node) : Component(node) { node.SetActive(false); }

    void StartTypingAnimation();
    void StopTypingAnimation() const;
    void DotToStartPosition() const;

private:
    const std::array<Node, 3> dots_{Find("dotOne"), Find("dotTwo"), Find("dotThree")};
    Tween sequence_;
};

/// Fades its node in whenever it is shown.
class KeyboardAnimation final : public Component {
public:
    using Component::Component;

private:
    void OnEnable() override;
};

}  // namespace moonvale
