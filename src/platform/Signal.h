#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace moonvale {

/// Keeps a handler connected to its signal for as long as it lives.
using Subscription = std::shared_ptr<void>;

/// An event with any number of handlers. A handler may connect and disconnect others while the signal is emitted.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Subscription Connect(Handler handler) {
        std::erase_if(handlers_, [](const auto& entry) { return entry.expired(); });
        auto shared = std::make_shared<Handler>(std::move(handler));
        handlers_.push_back(shared);
        return shared;
    }

    void Emit(Args... args) const {
        for (const auto handlers = handlers_; const auto& entry : handlers)
            if (auto handler = entry.lock())
                (*handler)(args...);
    }

private:
    std::vector<std::weak_ptr<Handler>> handlers_;
};

}  // namespace moonvale
