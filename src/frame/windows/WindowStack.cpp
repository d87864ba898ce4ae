/*
 * Decides which window a back action reaches and which full-screen window stays active. A tap on a
 * back area sends a notification; the command then checks the stack, the holders and the lock
 * before it pops the top window and closes it. Each change of the stack is announced to whoever
 * observes it.
 */
#include "frame/windows/WindowStack.h"

#include <fmt/format.h>

#include "frame/common/Tolva.h"

namespace moonvale {

void CurrentClosableWindowStackProxy::AddMediatorToStack(UIWindowMediator& window) {
    // Only the top is compared, so a window deeper in the stack would get a second entry. That is
    // why ShowDialog removes such a window before it adds it.
    if (IsTop(window))
        return;
    windowStack_.Push(window.SharedAs(&window));
    SendNotification(ClosableWindowStackChanged);
}

Checked<UIWindowMediator> CurrentClosableWindowStackProxy::PopAndReturnTopWindow() {
    const auto top = GetTopStackWindow();
    // An empty stack and a window that refuses both give null, and the stack stays as it was.
    if (!top || !top->CanCloseNow())
        return nullptr;
    windowStack_.Pop();
    SendNotification(ClosableWindowStackChanged);
    return top;
}

void CurrentClosableWindowStackProxy::RemoveWindowFromStack(const UIWindowMediator& window) {
    if (windowStack_.Remove(Entry(window)))
        SendNotification(ClosableWindowStackChanged);
}

bool CurrentClosableWindowStackProxy::Contains(const UIWindowMediator& window) const {
    return Entry(window) != nullptr;
}

std::shared_ptr<UIWindowMediator> CurrentClosableWindowStackProxy::Entry(const UIWindowMediator& window) const {
    const auto found = std::ranges::find(windowStack_, &window, &std::shared_ptr<UIWindowMediator>::get);
    return found == windowStack_.end() ? nullptr : *found;
}

int CurrentClosableWindowStackProxy::GetTopMenuSiblingIndex() const {
    if (!HasSomeWindow())
        return std::numeric_limits<int>::max();
    // The first window met that wants the menu gets it just above itself: sibling index 4 gives 5.
    // When none wants it, the menu goes just beneath the top window: 4 gives 3.
    for (const auto& window : windowStack_)
        if (window->NeedTopMenu())
            return window->GetSiblingIndex() + 1;
    return GetTopStackWindow()->GetSiblingIndex() - 1;
}

void CurrentClosableWindowStackProxy::HoldBackAction(UIWindowMediator& window) {
    // Releasing first keeps a window from being listed twice, and drops holders that no longer
    // exist.
    ReleaseBackAction(window);
    holders_.push_back(window.SharedAs(&window));
}

void CurrentClosableWindowStackProxy::ReleaseBackAction(const UIWindowMediator& window) {
    std::erase_if(holders_, [&](const auto& holder) { return holder.expired() || holder.lock().get() == &window; });
}

bool CurrentClosableWindowStackProxy::IsBackActionHeld() const {
    const auto top = GetTopStackWindow();
    return std::ranges::any_of(holders_, [&](const auto& holder) {
        const auto window = holder.lock();
        // With an empty stack a living holder is enough; otherwise it must be drawn above the top
        // window.
        return window && (!top || window->GetSiblingIndex() > top->GetSiblingIndex());
    });
}

void WindowSynchronizerMediator::Add(const UIWindowMediator& window) {
    std::erase_if(isLocked_, [](const auto& entry) { return entry.first.expired(); });
    // A window added before keeps its lock state, since an existing key is not overwritten.
    isLocked_.try_emplace(window.lifetime(), false);
}

void WindowSynchronizerMediator::AddAndLock(const UIWindowMediator& window) {
    Add(window);
    LockUIWindowMediator(window);
}

bool WindowSynchronizerMediator::IsLockedUIWindowMediator(const UIWindowMediator& window) const {
    const auto entry = isLocked_.find(window.lifetime());
    return entry != isLocked_.end() && entry->second;
}

void WindowSynchronizerMediator::SetLocked(const UIWindowMediator& window, bool isLocked) {
    if (const auto entry = isLocked_.find(window.lifetime()); entry != isLocked_.end())
        entry->second = isLocked;
}

void OverdrawReductionProxy::OnFullscreenWindowShown(const Node& window) {
    // A window shown again loses its old place here, so it is not deactivated below and moves to
    // the end.
    std::erase_if(windows_, [&](const Node& listed) { return !listed || listed == window; });
    for (const auto& covered : windows_)
        covered.SetActive(false);
    windows_.push_back(window);
}

void OverdrawReductionProxy::OnFullscreenWindowHidden(const Node& window) {
    std::erase(windows_, Node());
    // A hide out of order is only logged; the window still leaves the list.
    if (windows_.empty() || windows_.back() != window)
        Tolva::LogWarning(fmt::format(
            "Fullscreen window you're trying to hide is not currently on top. Hide called for {0}, top window = {1}",
            window.name(), windows_.empty() ? "" : windows_.back().name()));
    std::erase(windows_, window);
    if (!windows_.empty())
        windows_.back().SetActive(true);
}

void OnBackAreaPressedCommand::CloseTopWindow(const Facade& facade) {
    const auto stack = GetCurrentClosableWindowStackProxy(facade);
    // The test for an empty stack comes first because the lock test dereferences the top window.
    if (!stack->HasSomeWindow() || stack->IsBackActionHeld() ||
        GetWindowSynchronizerMediator(facade)->IsLockedUIWindowMediator(*stack->GetTopStackWindow()))
        return;
    if (const auto popped = stack->PopAndReturnTopWindow())
        popped->Close();
}

BackArea::BackArea(Node node) : Component(node) {
    Listen(Button(node).clicked(), [] { Facade::GetInstance().SendNotification(BackAreaPressed); });
}

}  // namespace moonvale
