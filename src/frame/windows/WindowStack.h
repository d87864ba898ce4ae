#pragma once

#include "frame/common/ExtendedStack.h"
#include "frame/hub/Command.h"
#include "frame/hub/Proxy.h"
#include "frame/windows/UIWindow.h"

namespace moonvale {

/// The windows that the back action closes, in the order they were shown.
class CurrentClosableWindowStackProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "CurrentClosableWindowStackProxy";

    explicit CurrentClosableWindowStackProxy(Facade& facade) : Proxy(facade, Name) {}

    /// A window that is already the top is not pushed again.
    void AddMediatorToStack(UIWindowMediator& window);
    /// Pops the top window if it can close now. The caller closes it.
    Checked<UIWindowMediator> PopAndReturnTopWindow();
    void RemoveWindowFromStack(const UIWindowMediator& window);

    bool HasSomeWindow() const { return windowStack_.Count() > 0; }
    bool Contains(const UIWindowMediator& window) const;
    bool IsTop(const UIWindowMediator& window) const { return GetTopStackWindow().get() == &window; }
    Checked<UIWindowMediator> GetTopStackWindow() const { return windowStack_.Peek().value_or(nullptr); }
    /// Where the top menu goes among the windows.
    int GetTopMenuSiblingIndex() const;

    /// A window off the stack that the back action does not close, such as a question that waits for its answer,
    /// keeps that action from the windows beneath it for as long as it shows.
    void HoldBackAction(UIWindowMediator& window);
    void ReleaseBackAction(const UIWindowMediator& window);
    /// Some window that holds the back action is above the top of the stack.
    bool IsBackActionHeld() const;

private:
    std::shared_ptr<UIWindowMediator> Entry(const UIWindowMediator& window) const;

    ExtendedStack<std::shared_ptr<UIWindowMediator>> windowStack_;
    std::vector<std::weak_ptr<UIWindowMediator>> holders_;
};
inline constexpr Accessor<CurrentClosableWindowStackProxy> GetCurrentClosableWindowStackProxy;

/// Locks a window against the back action while it animates.
class WindowSynchronizerMediator final : public Mediator {
public:
    static constexpr std::string_view Name = "SynchronizerMediator";

    explicit WindowSynchronizerMediator(Facade& facade) : Mediator(facade, Name) {}

    void Add(const UIWindowMediator& window);
    void AddAndLock(const UIWindowMediator& window);
    /// These do nothing for a window that was never added.
    void LockUIWindowMediator(const UIWindowMediator& window) { SetLocked(window, true); }
    void UnLockUIWindowMediator(const UIWindowMediator& window) { SetLocked(window, false); }
    bool IsLockedUIWindowMediator(const UIWindowMediator& window) const;

private:
    void SetLocked(const UIWindowMediator& window, bool isLocked);

    std::map<std::weak_ptr<void>, bool, std::owner_less<>> isLocked_;
};
inline constexpr Accessor<WindowSynchronizerMediator> GetWindowSynchronizerMediator;

/// Keeps only the topmost full-screen window active, so that hidden screens are not drawn.
class OverdrawReductionProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "OverdrawReductionProxy";

    explicit OverdrawReductionProxy(Facade& facade) : Proxy(facade, Name) {}

    void OnFullscreenWindowShown(const Node& window);
    void OnFullscreenWindowHidden(const Node& window);

private:
    std::vector<Node> windows_;
};
inline constexpr Accessor<OverdrawReductionProxy> GetOverdrawReductionProxy;

/// Closes the top window, unless it is locked or refuses.
class OnBackAreaPressedCommand final : public Command<BackAreaPressed> {
public:
    using Command::Command;

    void Execute(const Notification&) override { CloseTopWindow(facade); }
    static void CloseTopWindow(const Facade& facade);
};

/// Makes a tap on its node the back action.
class BackArea final : public Component {
public:
    explicit BackArea(Node node);
};

}  // namespace moonvale
