#pragma once

#include "frame/windows/CommonClosableWindow.h"
#include "frame/windows/WindowStack.h"

namespace moonvale {

/// A view that fades in and out, as every template built on `Dialog` does.
class DialogWindow : public UIWindow {
public:
    using UIWindow::UIWindow;

    CommonClosableWindow& closableWindow = Add<CommonClosableWindow>(node);
};

/// The mediator of a dialog that the player may dismiss. Its shading and its close button are back areas.
template <class T>
class DialogMediator : public WindowMediator<T> {
public:
    DialogMediator(Facade& facade, std::string_view name, std::shared_ptr<T> window)
        : WindowMediator<T>(facade, name, window) {
        for (const auto* part : {"shading", "closeButton"})
            if (const auto area = window->node.TryFind(part))
                Component::Attach<BackArea>(area);
    }

    /// Fades in above the other windows and joins the closable stack.
    void ShowDialog(Callback onShown = {}) {
        const auto stack = GetCurrentClosableWindowStackProxy(this->facade);
        if (!stack->IsTop(*this))
            stack->RemoveWindowFromStack(*this);
        this->window->PutOnTop();
        this->window->closableWindow.FadeIn(std::move(onShown));
        stack->AddMediatorToStack(*this);
    }

    /// Leaves the stack, if the back action has not popped it already, and fades out.
    void Close(Callback onComplete = {}) override {
        GetCurrentClosableWindowStackProxy(this->facade)->RemoveWindowFromStack(*this);
        this->window->closableWindow.FadeOut(false, std::move(onComplete));
    }
};

}  // namespace moonvale
