#pragma once

#include <boost/core/demangle.hpp>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace moonvale {

/// Something that the code relies on is not there: a proxy that is not registered, a node that was destroyed.
class MissingObject : public std::runtime_error {
public:
    explicit MissingObject(const std::string& what) : std::runtime_error("Missing object: " + what) {}
};

/// A shared pointer that throws `MissingObject` when it is followed while empty.
template <class T>
class Checked {
public:
    Checked() = default;
    Checked(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Checked(std::shared_ptr<U> object) : object_(std::move(object)) {}

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!object_)
            throw MissingObject(boost::core::demangle(typeid(T).name()));
        return *object_;
    }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const Checked&) const = default;

    T* get() const { return object_.get(); }
    const std::shared_ptr<T>& shared() const { return object_; }

private:
    std::shared_ptr<T> object_;
};

}  // namespace moonvale
