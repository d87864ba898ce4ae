#pragma once

#include "frame/hub/Notification.h"
#include "frame/hub/Registries.h"
#include "platform/Checked.h"
#include "platform/async/Owner.h"

namespace moonvale {

/// The hub through which every feature reaches every other: proxies and mediators by name, commands by the
/// notification they answer. A notification reaches its observers at once, in the order they were registered; what
/// an observer throws ends the delivery and reaches the sender. Main thread only.
class Facade : public NotificationSender<Facade> {
public:
    static Facade& GetInstance();
    static bool HasInstance();

    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;

    /// Silently replaces a proxy of the same name.
    void RegisterProxy(std::shared_ptr<Proxy> proxy) { model_.RegisterProxy(std::move(proxy)); }
    /// Logs an error when there is none; ask `HasProxy` first where that is normal.
    template <class T = Proxy>
    Checked<T> GetProxy(std::string_view proxyName = T::Name) const {
        return Cast<T>(model_.RetrieveProxy(proxyName));
    }
    std::shared_ptr<Proxy> RemoveProxy(std::string_view proxyName) { return model_.RemoveProxy(proxyName); }
    bool HasProxy(std::string_view proxyName) const { return model_.HasProxy(proxyName); }

    /// A second command for a notification replaces the first and keeps its place among the observers.
    void RegisterCommand(std::shared_ptr<SimpleCommand> command);
    void RemoveCommand(const SimpleCommand& command);
    bool HasCommand(std::string_view notificationName) const { return controller_.HasCommand(notificationName); }

    void RegisterMediator(std::shared_ptr<Mediator> mediator) { view_.RegisterMediator(std::move(mediator)); }
    template <class T = Mediator>
    Checked<T> GetMediator(std::string_view mediatorName = T::Name) const {
        return Cast<T>(view_.RetrieveMediator(mediatorName));
    }
    std::shared_ptr<Mediator> RemoveMediator(std::string_view name) { return view_.RemoveMediator(name); }
    bool HasMediator(std::string_view mediatorName) const { return view_.HasMediator(mediatorName); }
    void RemoveMediatorIfExists(std::string_view mediatorName) { RemoveMediator(mediatorName); }

    /// Creates and registers a proxy, mediator or command. The hub is the constructor's first argument.
    template <class T, class... Args>
    std::shared_ptr<T> Register(Args&&... args) {
        auto object = std::make_shared<T>(*this, std::forward<Args>(args)...);
        if constexpr (std::derived_from<T, Proxy>)
            RegisterProxy(object);
        else if constexpr (std::derived_from<T, Mediator>)
            RegisterMediator(object);
        else
            RegisterCommand(object);
        return object;
    }

    void NotifyObservers(const Notification& notification) const { view_.NotifyObservers(notification); }

    /// Empties the registries without running any removal hook.
    void Clear();

    View& view() { return view_; }

private:
    Facade() = default;

    template <class T, class Base>
    static Checked<T> Cast(const std::shared_ptr<Base>& object) {
        auto cast = std::dynamic_pointer_cast<T>(object);
        if (object && !cast)
            throw std::bad_cast();
        return cast;
    }

    View view_;
    Model model_;
    Controller controller_{view_};
};

/// Base of every proxy, mediator and command.
class Notifier : public Owner, public NotificationSender<Notifier> {
public:
    explicit Notifier(Facade& facade) : facade(facade) {}

    virtual void InitializeNotifier() {}
    void NotifyObservers(const Notification& notification) const { facade.NotifyObservers(notification); }

protected:
    Facade& facade;
};

/// The typed accessor of a proxy or mediator class with a `Name`, one line beside the class:
/// `inline constexpr Accessor<TimeServerProxy> GetTimeServerProxy;`
template <class T>
struct Accessor {
    Checked<T> operator()(const Facade& facade) const {
        if constexpr (std::derived_from<T, Proxy>)
            return facade.GetProxy<T>();
        else
            return facade.GetMediator<T>();
    }

    /// For a proxy that may well be absent: no error is logged.
    Checked<T> IfRegistered(const Facade& facade) const {
        if constexpr (std::derived_from<T, Proxy>)
            if (!facade.HasProxy(T::Name))
                return nullptr;
        return (*this)(facade);
    }
};

}  // namespace moonvale
