#pragma once

#include "frame/hub/Facade.h"

namespace moonvale {

/// A named adapter between the hub and a view or an outside service. A subclass declares
/// `static constexpr std::string_view Name` and an `Accessor`, and states its interests in its constructor.
class Mediator : public Notifier {
public:
    Mediator(Facade& facade, std::string_view mediatorName) : Notifier(facade), mediatorName_(mediatorName) {}

    const std::string& mediatorName() const { return mediatorName_; }

    std::vector<std::string_view> ListNotificationInterests() const;
    virtual void HandleNotification(const Notification& notification);

    virtual void OnRegister() {}
    virtual void OnRemove() {}

protected:
    /// Call in the constructor. `handler` takes nothing, the body, or the body and the notification's type string.
    template <class Body, class Handler>
    void Observe(Topic<Body> topic, Handler handler) {
        interests_.emplace_back(topic.name, [=]([[maybe_unused]] const Notification& notification) {
            if constexpr (std::invocable<Handler>)
                handler();
            else if constexpr (std::invocable<Handler, const Body&>)
                handler(notification.body(topic));
            else
                handler(notification.body(topic), notification.type());
        });
    }

private:
    std::string mediatorName_;
    std::vector<std::pair<std::string, std::function<void(const Notification&)>>> interests_;
};

}  // namespace moonvale
