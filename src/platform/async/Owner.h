#pragma once

#include <memory>
#include <vector>

#include "platform/Signal.h"
#include "platform/async/TaskState.h"

namespace moonvale {

/// Base of every proxy, mediator, command and view: something that subscriptions, callbacks and tasks belong to.
/// A member coroutine keeps its owner alive while it runs.
class Owner : public std::enable_shared_from_this<Owner> {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { End(); }

    /// Calls `handler` on every emission until this object ends: `Listen(button.clicked(), [this] { Close(); })`.
    template <class... Args, class Handler>
    void Listen(Signal<Args...>& signal, Handler handler) {
        subscriptions_.push_back(signal.Connect(Guard(std::move(handler))));
    }

    /// Wraps a callback that captures `this` and is handed to something that may outlive this object.
    /// The result does nothing once this object has ended.
    template <class Callback>
    auto Guard(Callback callback) {
        return [this, alive = lifetime(), callback = std::move(callback)](auto&&... args) mutable {
            if (alive.expired())
                return;
            const auto self = weak_from_this().lock();
            callback(std::forward<decltype(args)>(args)...);
        };
    }

    /// Expires when this object ends.
    std::weak_ptr<void> lifetime() const { return alive_; }

    template <class T>
    std::shared_ptr<T> SharedAs(T* self) {
        return std::shared_ptr<T>(shared_from_this(), self);
    }

    void Adopt(detail::TaskState& task) const;

protected:
    /// Drops the subscriptions, stops the tasks and disarms the guarded callbacks.
    void End();

private:
    std::shared_ptr<void> alive_ = std::make_shared<bool>();
    std::vector<Subscription> subscriptions_;
    mutable std::vector<std::weak_ptr<detail::TaskState>> tasks_;
};

}  // namespace moonvale
