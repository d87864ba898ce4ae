#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace moonvale {

/// A notification's name with the type of its body, declared once beside whatever owns it:
/// `inline constexpr Topic<bool> OnApplicationFocusChanged{"OnApplicationFocusChanged"};`
/// A `Topic<std::optional<T>>` may be sent with or without a body.
template <class BodyType = void>
struct Topic {
    using Body = BodyType;
    std::string_view name;
};

/// One message on its way. It only points at what the sender passed: whoever goes on after a wait copies the body.
class Notification {
public:
    explicit Notification(Topic<> topic, std::string_view type = {}) : name_(topic.name), type_(type) {}

    template <class Body>
    Notification(Topic<Body> topic, const std::type_identity_t<Body>& body, std::string_view type = {})
        : name_(topic.name), type_(type), body_(&body), bodyType_(&typeid(Body)) {}

    std::string_view name() const { return name_; }
    /// A second argument that a few notifications carry; empty otherwise.
    std::string_view type() const { return type_; }

    /// Throws when the body is of another type than the topic's.
    template <class Body>
    const Body& body(Topic<Body>) const {
        if (*bodyType_ != typeid(Body))
            ThrowWrongBody(typeid(Body));
        return *static_cast<const Body*>(body_);
    }

    std::string ToString() const;

private:
    [[noreturn]] void ThrowWrongBody(const std::type_info& wanted) const;

    std::string_view name_;
    std::string_view type_;
    const void* body_ = nullptr;
    const std::type_info* bodyType_ = &typeid(void);
};

/// The typed ways of sending, shared by the hub and by everything registered with it.
template <class Self>
class NotificationSender {
public:
    void SendNotification(Topic<> topic, std::string_view type = {}) const { Deliver(Notification(topic, type)); }

    template <class Body>
    void SendNotification(Topic<Body> topic, const std::type_identity_t<Body>& body, std::string_view type = {}) const {
        Deliver(Notification(topic, body, type));
    }

    template <class Body>
    void SendNotification(Topic<std::optional<Body>> topic) const {
        SendNotification(topic, std::nullopt);
    }

private:
    void Deliver(const Notification& notification) const {
        static_cast<const Self*>(this)->NotifyObservers(notification);
    }
};

}  // namespace moonvale
