#pragma once

#include "platform/scene/Component.h"

namespace moonvale {

/// Reusable copies of one template, each with a `T` attached. A copy is in use while it is active; the pool grows when
/// all are, and never shrinks.
template <std::derived_from<Component> T = Component>
class TemplatePool {
public:
    TemplatePool(std::string resource, Node parent, int capacity = 0)
        : resource_(std::move(resource)), parent_(std::move(parent)) {
        while (capacity-- > 0)
            AddCopy();
    }

    /// The oldest free copy, still inactive until the caller activates it; asked again before that, the same one.
    /// When every copy is in use, a new one, already active.
    T& GetFirstAvailable() {
        const auto free = std::ranges::find_if(copies_, [](const auto& copy) { return !copy->node.active(); });
        if (free != copies_.end())
            return **free;
        T& copy = AddCopy();
        copy.node.SetActive(true);
        return copy;
    }

    void Release(const T& copy) {
        if (std::ranges::find(copies_, &copy, &std::shared_ptr<T>::get) != copies_.end())
            copy.node.SetActive(false);
    }

    void ReleaseAll() {
        for (const auto& copy : copies_)
            copy->node.SetActive(false);
    }

    void SetAllToScaleOne() {
        for (const auto& copy : copies_)
            copy->node.SetScale(1);
    }

    /// In the order they were created.
    std::vector<T*> GetActiveTemplates() const {
        std::vector<T*> active;
        for (const auto& copy : copies_)
            if (copy->node.active())
                active.push_back(copy.get());
        return active;
    }

    /// Runs once for every copy, when it is created: the place to listen to its buttons.
    void ForEachCopy(std::function<void(T&)> prepare) {
        prepare_ = std::move(prepare);
        for (const auto& copy : copies_)
            prepare_(*copy);
    }

private:
    T& AddCopy() {
        const auto node = Node::Instantiate(resource_, parent_);
        node.SetActive(false);
        T& copy = *copies_.emplace_back(Component::Attach<T>(node));
        if (prepare_)
            prepare_(copy);
        return copy;
    }

    std::string resource_;
    Node parent_;
    std::function<void(T&)> prepare_;
    std::vector<std::shared_ptr<T>> copies_;
};

}  // namespace moonvale
