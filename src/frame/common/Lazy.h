#pragma once

#include <functional>
#include <optional>
#include <stdexcept>

namespace moonvale {

/// A value that is made when it is first read. Main thread only.
template <class T>
class Lazy {
public:
    explicit Lazy(std::function<T()> initializer) : initializer_(std::move(initializer)) {
        if (!initializer_)
            throw std::invalid_argument("initializer");
    }

    bool IsValueCreated() const { return value_.has_value(); }
    T& Value() { return value_ ? *value_ : value_.emplace(initializer_()); }

private:
    std::function<T()> initializer_;
    std::optional<T> value_;
};

}  // namespace moonvale
