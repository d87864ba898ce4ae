#pragma once

#include <any>

#include "frame/hub/Mediator.h"
#include "frame/windows/WindowTopics.h"
#include "platform/scene/Component.h"
#include "platform/scene/Widgets.h"

namespace moonvale {

using Callback = std::function<void()>;

/// Runs a callback that may be absent.
template <class... Args>
void Invoke(const std::function<void(Args...)>& callback, std::type_identity_t<Args>... args) {
    if (const auto copy = callback)
        copy(args...);
}

/// The view at the root of a template. It finds its parts and animates them; its mediator holds the rules.
class UIWindow : public Component {
public:
    using Component::Component;

    /// Draws the window above its siblings.
    void PutOnTop() const { node.SetAsLastSibling(); }
};

/// The mediator of a window that can be opened and closed. Derive from `WindowMediator<T>`.
class UIWindowMediator : public Mediator {
public:
    using Mediator::Mediator;

    virtual void Open(const std::any& /*data*/) {}
    virtual void Close(Callback onComplete = {});
    virtual int GetSiblingIndex() const = 0;
    /// Whether the top menu is drawn above this window.
    virtual bool NeedTopMenu() const { return true; }
    /// Whether the back action may close this window now.
    virtual bool CanCloseNow() const { return true; }
    virtual void DestroyView() = 0;

    void OnRemove() override;
};

template <class T>
class WindowMediator : public UIWindowMediator {
public:
    using ViewType = T;

    WindowMediator(Facade& facade, std::string_view name, std::shared_ptr<T> window)
        : UIWindowMediator(facade, name), window(std::move(window)) {}

    int GetSiblingIndex() const override { return window->node.siblingIndex(); }
    void DestroyView() override { window->node.Destroy(); }

    const std::shared_ptr<T> window;
};

/// The mediator of a view that is no closable window: the story screen, a button panel, a popup.
template <class T>
class ViewMediator : public Mediator {
public:
    using ViewType = T;

    ViewMediator(Facade& facade, std::string_view name, std::shared_ptr<T> view)
        : Mediator(facade, name), view(std::move(view)) {}

    virtual void DestroyView() { view->node.Destroy(); }
    void OnRemove() override { DestroyView(); }

    const std::shared_ptr<T> view;
};

/// The parent of the game's windows: the common canvas's root.
Node WindowRoot(const Facade& facade);

/// The one way a window comes to exist. The mediator class `M` names its template as `Resource` and itself as `Name`,
/// and is constructed from the hub and its view. A second call returns the mediator that is already registered.
template <class M>
Checked<M> LoadAndRegisterWindowIfNotPresent(Facade& facade, bool setActive = false, const Node& parent = {}) {
    if (!facade.HasMediator(M::Name)) {
        const auto node = Node::Instantiate(M::Resource, parent ? parent : WindowRoot(facade));
        try {
            node.SetActive(setActive);
            facade.Register<M>(Component::Attach<typename M::ViewType>(node));
        } catch (...) {
            node.Destroy();
            throw;
        }
    }
    return facade.GetMediator<M>();
}

}  // namespace moonvale
