#pragma once

#include "frame/windows/UIWindow.h"
#include "platform/scene/Widgets.h"
#include "platform/tween/Tween.h"
#include "story/engine/StoryTopics.h"

namespace moonvale {

/// A caption and a field for a name, confirmed with the enter key or the button.
class NameInputWindow final : public UIWindow {
public:
    static constexpr size_t MaxNameLength = 13;

    explicit NameInputWindow(Node node);

    void FadeIn(Callback onComplete);
    void FadeOut(Callback onComplete);
    /// Gives the field the focus, with the caret after its text.
    void ShowKeyboard() const { inputField.Focus(); }

    /// Whether the window is open and still waits for its name.
    bool isWaiting() const { return node.active() && !nameEntered_; }

    const Text caption = Find<Text>("caption");
    const InputField inputField = Find<InputField>("inputField");
    /// Once for each opening, and never with an empty name.
    Signal<std::string> nameEntered;

private:
    void OnInputValueChanged(const std::string& newValue);
    void OnEndEdit();

    const Node dialoguePanel_ = Find("dialoguePanel");
    const Node outline_ = Find("outline");
    const Button confirmButton_ = Find<Button>("confirm");
    const Text length_ = Find<Text>("length");
    bool nameEntered_ = false;
};

class NameInputMediator final : public WindowMediator<NameInputWindow> {
public:
    static constexpr std::string_view Name = "NameInput";
    static constexpr std::string_view Resource = "UINameInput";
    static constexpr Topic<std::string> InputCompletedNotificationName = InputCompleted;

    NameInputMediator(Facade& facade, std::shared_ptr<NameInputWindow> view);

    void Show(std::string_view caption, std::string_view text);
    void Close(Callback onComplete = {}) override { window->FadeOut(std::move(onComplete)); }
    void OnRemove() override;

private:
    void OnPauseStatusChanged(bool isPaused);
};
inline constexpr Accessor<NameInputMediator> GetNameInputMediator;

}  // namespace moonvale
