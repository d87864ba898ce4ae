#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace moonvale {

template <class T>
concept IsOptional = std::same_as<T, std::optional<typename T::value_type>>;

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
        : name_(topic.name), type_(type), body_(&body), bodyType_(&typeid(Body)), bodyText_(&TextOf<Body>) {}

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

    /// For diagnostics: the name, the body's text and the type.
    std::string ToString() const;

private:
    [[noreturn]] void ThrowWrongBody(const std::type_info& wanted) const;
    static std::string TypeName(const std::type_info& type);

    /// A body's text: its own `ToString()`, the text itself, a number, or else the name of its type.
    template <class Body>
    static std::string TextOf(const void* body) {
        const auto& value = *static_cast<const Body*>(body);
        if constexpr (IsOptional<Body>)
            return value ? TextOf<typename Body::value_type>(&*value) : "null";
        else if constexpr (requires {
                               { value.ToString() } -> std::convertible_to<std::string>;
                           })
            return value.ToString();
        else if constexpr (std::is_convertible_v<const Body&, std::string_view>)
            return std::string(std::string_view(value));
        else if constexpr (std::same_as<Body, bool>)
            return value ? "True" : "False";
        else if constexpr (std::is_arithmetic_v<Body>)
            return std::to_string(value);
        else
            return TypeName(typeid(Body));
    }

    std::string_view name_;
    std::string_view type_;
    const void* body_ = nullptr;
    const std::type_info* bodyType_ = &typeid(void);
    std::string (*bodyText_)(const void*) = nullptr;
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
