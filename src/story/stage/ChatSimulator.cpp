/*
 * Plays an endless conversation, one message at a time. Update takes the ready flag and posts a
 * random sample; the other side's message then waits and shows the typing dots, while the player's
 * is revealed by key presses until it can be sent. Both ways meet in CompleteMessage, which sends
 * the newest bubble, and the end of that bubble's marks raises the flag again. The current text
 * and the typing position are shared, and belong to the message in progress.
 */
#include "story/stage/ChatSimulator.h"

#include "frame/windows/WindowStack.h"
#include "lobby/localization/RTLTextExtension.h"
#include "platform/async/FrameLoop.h"
#include "platform/device/Random.h"
#include "platform/scene/Scene.h"

namespace moonvale {
namespace {

constexpr std::string_view Sample = "Lorem ipsum dolor sit amet, consectetur adipiscing elit. Maecenas.";
constexpr int ShortestSample = 10;
/// More than the tallest screen shows.
constexpr std::size_t KeptMessages = 24;

// In UTF-8 the bytes after a character's first have 10 as their top bits: 0xA9 & 0xC0 is 0x80,
// while a plain letter such as 0x41 gives 0x40.
bool ContinuesACharacter(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

ChatSimulator::ChatSimulator(Node node) : UIWindow(std::move(node)) {
    Add<KeyboardAnimation>(keyboard_);
    Add<BackArea>(Find("back"));
    sendButton_.SetInteractable(false);
    Listen(sendButton_.clicked(), [this] { CompleteMessage(); });
    Listen(Find<Button>("inputLine").clicked(), [this] { ButtonPressed(); });
    Listen(Button(keyboard_).clicked(), [this] { KeyboardPressed(); });
    // Return sends only once the send button is enabled. Until then it types like the other keys.
    Listen(Scene::keyPressed(),
           [this](bool isReturn) { isReturn&& sendButton_.interactable() ? CompleteMessage() : KeyboardPressed(); });
}

void ChatSimulator::Update() {
    // The flag is lowered before the message is posted, so one finished message leads to just one
    // new one.
    if (std::exchange(redyToNextMessage_, false))
        TestChat();
}

void ChatSimulator::TestChat() {
    const int length = Random::Range(ShortestSample, static_cast<int>(Sample.size()));
    // The sample is plain ASCII, so a cut at any byte leaves whole characters.
    SendChatMessage(std::string(Sample.substr(0, length)), static_cast<CharacterType>(Random::Range(0, 2)));
}

void ChatSimulator::SendChatMessage(std::string message, CharacterType characterType) {
    if (characterType != CharacterType::Npc && characterType != CharacterType::Player)
        return;
    // Making room before the push keeps the deque at 24 bubbles or fewer.
    if (messages_.size() == KeptMessages) {
        messages_.front()->node.Destroy();
        messages_.pop_front();
    }
    messages_.push_back(Attach<ChatMessage>(Node::Instantiate("ChatBubble", chatContent_), characterType));
    if (npcAvatarSmall_)
        messages_.back()->checkMessage.icon.SetSprite(npcAvatarSmall_);
    currentMessage_ = std::move(message);
    if (characterType == CharacterType::Npc)
        StartRoutine(NpcMessage());
    else
        TypingMessage();
}

void ChatSimulator::SetNpcAvatar(const Sprite& avatar, Sprite smallAvatar) {
    Find<Image>("npcAvatar").SetSprite(avatar);
    npcAvatarSmall_ = std::move(smallAvatar);
}

Routine ChatSimulator::NpcMessage() {
    co_await Delay(Random::Range(chatSettings.npcMinDelayBeforeMessage, chatSettings.npcMaxDelayBeforeMessage));
    typingAnimation_.StartTypingAnimation();
    co_await Delay(chatSettings.npcTypingOneCharTime * static_cast<float>(currentMessage_.size()));
    typingAnimation_.StopTypingAnimation();
    CompleteMessage();
}

void ChatSimulator::TypingMessage() {
    index_ = 0;
    playerTyping_ = true;
    placeholder_.SetActive(true);
}

void ChatSimulator::KeyboardPressed() {
    if (!playerTyping_)
        return;
    // Each round steps over one character's first byte and then its continuation bytes: for the
    // two bytes C3 A9 the index goes from 0 to 1, sees A9 and goes on to 2. At the end of the
    // string the index reads the terminating zero, which stops the inner loop.
    for (int i = 0; i < chatSettings.charactersPerClick && index_ < currentMessage_.size(); ++i)
        while (ContinuesACharacter(currentMessage_[++index_])) {
        }
    ShowInput(std::string_view(currentMessage_).substr(0, index_));
    // An empty message counts as typed at the first key press, and can then be sent.
    playerTyping_ = index_ < currentMessage_.size();
    sendButton_.SetInteractable(!playerTyping_);
}

void ChatSimulator::CompleteMessage() {
    ShowInput("");
    sendButton_.SetInteractable(false);
    // The newest bubble is the one being sent, so the one before it gives up its marks. The first
    // message has none before it.
    const ChatMessage* previous = messages_.size() > 1 ? messages_[messages_.size() - 2].get() : nullptr;
    messages_.back()->SendChatMessage(currentMessage_, previous, Guard([this] { redyToNextMessage_ = true; }));
}

void ChatSimulator::ShowInput(std::string_view text) const {
    placeholder_.SetActive(false);
    SetText(inputField_, text);
}

ChatSimulatorMediator::ChatSimulatorMediator(Facade& facade, std::shared_ptr<ChatSimulator> view)
    : WindowMediator(facade, Name, std::move(view)) {}

void ChatSimulatorMediator::Show() {
    window->node.SetActive(true);
    window->PutOnTop();
    GetCurrentClosableWindowStackProxy(facade)->AddMediatorToStack(*this);
}

void ChatSimulatorMediator::Close(Callback onComplete) {
    // Nothing but the parameter is used once the mediator is removed.
    facade.RemoveMediatorIfExists(Name);
    Invoke(onComplete);
}

}  // namespace moonvale
