#pragma once

#include "platform/async/Owner.h"
#include "platform/async/RoutineRunner.h"
#include "platform/scene/Node.h"

namespace moonvale {

/// Behaviour that belongs to a node: a view, a widget, an effect. Its constructor takes the node and finds its parts.
/// Its routines stop when the node becomes inactive; its tasks, tweens and subscriptions end when the node is
/// destroyed.
class Component : public Owner, public RoutineRunner {
public:
    explicit Component(Node node) : node(std::move(node)) {}

    /// Creates a component and gives it to `node`, which keeps it until it is destroyed.
    template <std::derived_from<Component> T, class... Args>
    static std::shared_ptr<T> Attach(const Node& node, Args&&... args) {
        auto component = std::make_shared<T>(node, std::forward<Args>(args)...);
        component->AttachToNode();
        return component;
    }

    /// The node's first component of that type, if any.
    template <std::derived_from<Component> T>
    static Checked<T> Of(const Node& node) {
        for (const auto& component : AllOf(node))
            if (auto match = std::dynamic_pointer_cast<T>(component))
                return match;
        return nullptr;
    }

    const Node node;

protected:
    template <std::derived_from<Node> T = Node>
    T Find(std::string_view path) const {
        return node.Find<T>(path);
    }

    /// Attaches a component that this one works with: `Switch& music = Add<Switch>(Find("music"));`
    template <std::derived_from<Component> T, class... Args>
    T& Add(const Node& to, Args&&... args) {
        const auto part = Attach<T>(to, std::forward<Args>(args)...);
        parts_.push_back(part);
        return *part;
    }

    /// The node has become active in the scene, or was when the component was attached.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Every frame while the node is active in the scene.
    virtual void Update() {}

private:
    friend class NodeState;

    static const std::vector<std::shared_ptr<Component>>& AllOf(const Node& node);
    void AttachToNode();
    void FollowNode();
    void Detach();

    Subscription frames_;
    std::vector<std::shared_ptr<Component>> parts_;
};

}  // namespace moonvale
