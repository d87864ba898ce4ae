#pragma once

#include <deque>

#include "story/stage/ChatParts.h"

namespace moonvale {

/// A chat on a phone, which plays a demonstration for as long as it exists. The other side's messages arrive after a
/// while; the player's are given, and appear a character at a time on any key until they can be sent.
class ChatSimulator final : public UIWindow {
public:
    explicit ChatSimulator(Node node);

    void SendChatMessage(std::string message, CharacterType characterType);
    void SetNpcAvatar(const Sprite& avatar, Sprite smallAvatar);
    void KeyboardPressed();
    void ButtonPressed() const { keyboard_.SetActive(true); }
    /// Posts a sample of random length, from a random side.
    void TestChat();

private:
    void Update() override;
    void TypingMessage();
    Routine NpcMessage();
    void CompleteMessage();
    void ShowInput(std::string_view text) const;

    const Node chatContent_ = Find("chatContent");
    const Text inputField_ = Find<Text>("inputField");
    const Node placeholder_ = Find("placeholder");
    const Node keyboard_ = Find("keyboard");
    const Button sendButton_ = Find<Button>("send");
    TypingAnimation& typingAnimation_ = Add<TypingAnimation>(Find("typing"));
    Sprite npcAvatarSmall_;
    /// The last one is the current one.
    std::deque<std::shared_ptr<ChatMessage>> messages_;
    std::string currentMessage_;
    bool playerTyping_ = false;
    /// How much of the message the player has typed, in bytes.
    std::size_t index_ = 0;
    bool redyToNextMessage_ = true;
};

/// Shows the demonstration until the back action. No story command leads here; the debug tools do.
class ChatSimulatorMediator final : public WindowMediator<ChatSimulator> {
public:
    static constexpr std::string_view Name = "ChatSimulatorMediator";
    static constexpr std::string_view Resource = "UIChatSimulator";

    ChatSimulatorMediator(Facade& facade, std::shared_ptr<ChatSimulator> view);

    void Show();
    void Close(Callback onComplete = {}) override;
    bool NeedTopMenu() const override { return false; }
};

}  // namespace moonvale
