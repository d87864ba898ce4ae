/*
 * Keeps the hub's proxies, mediators and commands by name and delivers notifications to observers.
 * Mediators and the controller both register observers in the view, so one ordered list per name
 * serves them all. A sent notification goes through that list to a mediator's handler, or to the
 * controller, which looks up the command and runs it. Removed objects are kept until the end of
 * the frame.
 */
#include "frame/hub/Registries.h"

#include <algorithm>

#include "frame/common/DictionaryExtensions.h"
#include "frame/common/Tolva.h"
#include "frame/hub/Command.h"
#include "frame/hub/Mediator.h"
#include "frame/hub/Proxy.h"
#include "platform/async/FrameLoop.h"

namespace moonvale {
namespace {

template <class T>
std::shared_ptr<T> Find(const NameMap<std::shared_ptr<T>>& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : found->second;
}

/// The object lives on until the frame ends, since it may be the one that asked to be removed.
template <class T>
std::shared_ptr<T> Take(NameMap<std::shared_ptr<T>>& map, std::string_view name) {
    std::shared_ptr<T> taken;
    // The callback does nothing; the pointer it captures is what keeps the object alive.
    if (DictionaryExtensions::TryRemove(map, name, taken))
        FrameLoop::AtEndOfFrame([taken] {});
    return taken;
}

}  // namespace

void Model::RegisterProxy(std::shared_ptr<Proxy> proxy) {
    proxy->InitializeNotifier();
    // The old proxy must go first, as `emplace` would not overwrite it. Its `OnRemove` is not run.
    Take(proxyMap_, proxy->proxyName());
    proxyMap_.emplace(proxy->proxyName(), proxy);
    // Runs last, so the proxy can already be found by name.
    proxy->OnRegister();
}

std::shared_ptr<Proxy> Model::RetrieveProxy(std::string_view proxyName) const {
    auto proxy = Find(proxyMap_, proxyName);
    if (!proxy)
        Tolva::LogError("Proxy with a name of " + std::string(proxyName) + " not found");
    return proxy;
}

std::shared_ptr<Proxy> Model::RemoveProxy(std::string_view proxyName) {
    auto proxy = Take(proxyMap_, proxyName);
    // The name is already free when the hook runs.
    if (proxy)
        proxy->OnRemove();
    return proxy;
}

// The map is emptied before the old proxies are released, so a destructor that asks the hub finds
// none of them.
void Model::RemoveAll() { std::exchange(proxyMap_, {}); }

void View::RegisterObserver(std::string_view notificationName, Observer observer) {
    auto& list = observerMap_[std::string(notificationName)];
    // Works on a copy, so a delivery in progress does not see the newcomer.
    auto observers = list ? *list : std::vector<Observer>{};
    observers.push_back(std::move(observer));
    list = std::make_shared<const std::vector<Observer>>(std::move(observers));
}

void View::RemoveObserver(std::string_view notificationName, const void* notifyContext) {
    const auto list = observerMap_.find(notificationName);
    if (list == observerMap_.end())
        return;
    auto observers = *list->second;
    if (const auto found = std::ranges::find(observers, notifyContext, &Observer::notifyContext);
        found != observers.end())
        observers.erase(found);
    if (observers.empty())
        observerMap_.erase(list);
    else
        list->second = std::make_shared<const std::vector<Observer>>(std::move(observers));
}

void View::NotifyObservers(const Notification& notification) const {
    // The local pointer keeps this list alive during delivery. If A, in a list of A and B, removes
    // mediator B and adds C, B still gets this notification and C only the next.
    if (const auto observers = Find(observerMap_, notification.name()))
        for (const auto& observer : *observers)
            observer.notifyMethod(notification);
}

size_t View::observerCount() const {
    size_t count = 0;
    for (const auto& [name, observers] : observerMap_)
        count += observers->size();
    return count;
}

void View::RegisterMediator(std::shared_ptr<Mediator> mediator) {
    // Unlike a proxy, a second mediator of the same name is refused and the first stays.
    if (!DictionaryExtensions::TryAdd(mediatorMap_, mediator->mediatorName(), mediator))
        return Tolva::LogError("View already contains mediator: " + mediator->mediatorName());
    mediator->InitializeNotifier();
    // The observer holds the mediator by shared pointer, and its raw address serves as the key for
    // removal.
    for (const auto name : mediator->ListNotificationInterests())
        RegisterObserver(
            name, {[mediator](const Notification& sent) { mediator->HandleNotification(sent); }, mediator.get()});
    // By now the observers are in place, so what this hook sends can reach the mediator itself.
    mediator->OnRegister();
}

std::shared_ptr<Mediator> View::RetrieveMediator(std::string_view mediatorName) const {
    // A missing mediator gives null without a log entry, unlike a missing proxy.
    return Find(mediatorMap_, mediatorName);
}

std::shared_ptr<Mediator> View::RemoveMediator(std::string_view mediatorName) {
    auto mediator = Take(mediatorMap_, mediatorName);
    if (!mediator)
        return nullptr;
    for (const auto name : mediator->ListNotificationInterests())
        RemoveObserver(name, mediator.get());
    mediator->OnRemove();
    return mediator;
}

void View::RemoveAll() {
    std::exchange(mediatorMap_, {});
    std::exchange(observerMap_, {});
}

void Controller::RegisterCommand(std::string_view notificationName, std::shared_ptr<SimpleCommand> command) {
    // The observer stands for the controller, not the command, so a replacement needs no new one;
    // a second would run the command twice.
    if (!Take(commandMap_, notificationName))
        view_.RegisterObserver(notificationName, {[this](const Notification& sent) { ExecuteCommand(sent); }, this});
    commandMap_.emplace(notificationName, std::move(command));
}

void Controller::ExecuteCommand(const Notification& notification) const {
    if (const auto command = Find(commandMap_, notification.name())) {
        // Runs before every execution, not once at registration as for proxies and mediators. The
        // local pointer keeps the command alive even if it removes itself.
        command->InitializeNotifier();
        command->Execute(notification);
    }
}

void Controller::RemoveCommand(std::string_view notificationName) {
    if (Take(commandMap_, notificationName))
        view_.RemoveObserver(notificationName, this);
}

// The observers stay in the view, so the view must be emptied too, as the hub's `Clear` does;
// otherwise registering a name again would add a second observer.
void Controller::RemoveAll() { std::exchange(commandMap_, {}); }

}  // namespace moonvale
