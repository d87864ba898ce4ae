#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frame/hub/Notification.h"

namespace moonvale {

class Mediator;
class Proxy;
class SimpleCommand;

struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

template <class Value>
using NameMap = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;

/// The hub's proxies, by name.
class Model {
public:
    void RegisterProxy(std::shared_ptr<Proxy> proxy);
    std::shared_ptr<Proxy> RetrieveProxy(std::string_view proxyName) const;
    std::shared_ptr<Proxy> RemoveProxy(std::string_view proxyName);
    bool HasProxy(std::string_view proxyName) const { return proxyMap_.contains(proxyName); }
    void RemoveAll();

private:
    NameMap<std::shared_ptr<Proxy>> proxyMap_;
};

struct Observer {
    std::function<void(const Notification&)> notifyMethod;
    /// The mediator or the controller that the observer stands for.
    const void* notifyContext;
};

/// The hub's mediators, by name, and the observers of each notification in the order they were registered.
class View {
public:
    void RegisterObserver(std::string_view notificationName, Observer observer);
    void RemoveObserver(std::string_view notificationName, const void* notifyContext);
    void NotifyObservers(const Notification& notification) const;
    size_t observerCount() const;

    void RegisterMediator(std::shared_ptr<Mediator> mediator);
    std::shared_ptr<Mediator> RetrieveMediator(std::string_view mediatorName) const;
    std::shared_ptr<Mediator> RemoveMediator(std::string_view mediatorName);
    bool HasMediator(std::string_view mediatorName) const { return mediatorMap_.contains(mediatorName); }
    void RemoveAll();

private:
    NameMap<std::shared_ptr<Mediator>> mediatorMap_;
    /// A list is replaced, never changed, so a delivery goes on with the one it began with.
    NameMap<std::shared_ptr<const std::vector<Observer>>> observerMap_;
};

/// The hub's commands, one instance for each notification name.
class Controller {
public:
    explicit Controller(View& view) : view_(view) {}

    void RegisterCommand(std::string_view notificationName, std::shared_ptr<SimpleCommand> command);
    void ExecuteCommand(const Notification& notification) const;
    void RemoveCommand(std::string_view notificationName);
    bool HasCommand(std::string_view notificationName) const { return commandMap_.contains(notificationName); }
    void RemoveAll();

private:
    View& view_;
    NameMap<std::shared_ptr<SimpleCommand>> commandMap_;
};

}  // namespace moonvale
