#include "story/engine/NameInputWindow.h"

#include <fmt/format.h>

#include <algorithm>

#include "frame/common/StringExtensions.h"
#include "frame/hub/AppTopics.h"
#include "frame/windows/AnimationSettings.h"
#include "lobby/localization/RTLTextExtension.h"
#include "platform/tween/Tweens.h"
#include "story/engine/ChapterProxies.h"
#include "story/engine/StoryTopics.h"

namespace moonvale {
namespace {

constexpr float FadeDuration = animSettings.nameInpFadeDuration;
constexpr float OutlineDuration = animSettings.outlineDialogDuration;
constexpr float ShowKeyboardDelayTime = 1;

}  // namespace

NameInputWindow::NameInputWindow(Node node) : UIWindow(std::move(node)) {
    dialoguePanel_.SetScale(animSettings.portraitStartScale);
    outline_.SetAlpha(0);
    Listen(inputField.edited(), [this](const std::string& text) { OnInputValueChanged(text); });
    Listen(inputField.submitted(), [this] { OnEndEdit(); });
    Listen(confirmButton_.clicked(), [this] { OnEndEdit(); });
}

void NameInputWindow::FadeIn(Callback onComplete) {
    nameEntered_ = false;
    OnInputValueChanged(inputField.text());
    node.SetInteractable(true);
    node.SetAlpha(0);
    node.SetActive(true);
    Sequence(node)
        .Append(tween::Scale(dialoguePanel_, 1, FadeDuration).SetEase(Ease::OutBack))
        .Join(tween::Fade(node, 1, FadeDuration))
        .Insert(FadeDuration - OutlineDuration, tween::Fade(outline_, 1, OutlineDuration))
        .OnComplete(std::move(onComplete));
}

void NameInputWindow::FadeOut(Callback onComplete) {
    Tween::KillAll(node);
    Sequence(node)
        .Append(tween::Scale(dialoguePanel_, animSettings.portraitStartScale, FadeDuration).SetEase(Ease::InBack))
        .Join(tween::Fade(outline_, 0, OutlineDuration))
        .Insert(FadeDuration, tween::Fade(node, 0, FadeDuration))
        .OnComplete([this, onComplete = std::move(onComplete)] {
            node.SetActive(false);
            Invoke(onComplete);
        });
}

void NameInputWindow::OnInputValueChanged(const std::string& newValue) {
    // A name begins with its first letter, so blanks in front neither show nor take up the allowance. It is shown
    // inside other lines, which a direction control in it would turn around from the name on.
    const std::string typed = WithoutDirectionControls(newValue);
    std::string_view kept = typed;
    kept.remove_prefix(std::min(kept.find_first_not_of(" \t"), kept.size()));
    kept = FirstCharacters(kept, MaxNameLength);
    if (kept.size() < newValue.size())
        inputField.SetText(kept);
    const auto characters = std::ranges::count_if(kept, [](char byte) { return (byte & 0xC0) != 0x80; });
    SetText(length_, fmt::format("{}/{}", characters, MaxNameLength));
    confirmButton_.SetInteractable(!Trim(kept).empty());
}

void NameInputWindow::OnEndEdit() {
    const std::string name(Trim(inputField.text()));
    if (name.empty() || std::exchange(nameEntered_, true))
        return;
    node.SetInteractable(false);
    nameEntered.Emit(name);
}

NameInputMediator::NameInputMediator(Facade& facade, std::shared_ptr<NameInputWindow> view)
    : WindowMediator(facade, Name, std::move(view)) {
    Listen(window->nameEntered,
           [this](const std::string& name) { SendNotification(InputCompletedNotificationName, name); });
    Observe(OnApplicationPauseStatusChanged, [this](bool isPaused) { OnPauseStatusChanged(isPaused); });
}

void NameInputMediator::Show(std::string_view caption, std::string_view text) {
    SetText(window->caption, caption);
    window->inputField.SetText(text);
    // The story's side buttons, put on top as the chapter loaded, would otherwise stand over its corner.
    window->PutOnTop();
    window->FadeIn(Guard([this] { window->ShowKeyboard(); }));
}

void NameInputMediator::OnRemove() {
    facade.RemoveProxy(NameVariableCurrentlyInInputProxy::Name);
    WindowMediator::OnRemove();
}

/// Only the player confirms a name, so the keyboard that closes with the application sends nothing half-typed; nor is
/// there an end of editing to be ignored after a resume, since ignoring one would swallow the player's next confirm.
void NameInputMediator::OnPauseStatusChanged(bool isPaused) {
    if (!isPaused && window->isWaiting())
        tween::DelayedCall(window->node, ShowKeyboardDelayTime, [this] { window->ShowKeyboard(); });
}

}  // namespace moonvale
