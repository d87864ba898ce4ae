/*
 * Registers objects with the hub and keeps a shared pointer to each, so that a whole group can be
 * withdrawn in one call. The kind of object, fixed by the template argument, decides which removal
 * is used. The hub must outlive the holder.
 */
#pragma once

#include "frame/hub/Command.h"
#include "frame/hub/Mediator.h"
#include "frame/hub/Proxy.h"

namespace moonvale {

/// Remembers what was registered through it, so that all of it can be removed again, oldest first.
template <class Base>
class Holder {
public:
    explicit Holder(Facade& facade) : facade_(facade) {}

    template <std::derived_from<Base> T, class... Args>
    std::shared_ptr<T> AddAndRegister(Args&&... args) {
        auto object = facade_.Register<T>(std::forward<Args>(args)...);
        // Held only once registration has returned; if that throws, nothing is remembered.
        held_.push_back(object);
        return object;
    }

    void UnregisterAllAndClear() {
        for (const auto& object : held_) {
            if constexpr (std::same_as<Base, Proxy>)
                facade_.RemoveProxy(object->proxyName());
            else if constexpr (std::same_as<Base, Mediator>)
                facade_.RemoveMediator(object->mediatorName());
            else
                facade_.RemoveCommand(*object);
        }
        // Afterwards the holder is empty and can be filled again.
        held_.clear();
    }

private:
    Facade& facade_;
    std::vector<std::shared_ptr<Base>> held_;
};

using Commands = Holder<SimpleCommand>;
using Mediators = Holder<Mediator>;
using Proxies = Holder<Proxy>;

}  // namespace moonvale
