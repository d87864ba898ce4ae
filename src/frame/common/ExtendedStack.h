#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace moonvale {

/// A stack that an entry can also leave from the middle. It is walked from its oldest entry to the top.
template <class T>
class ExtendedStack {
public:
    std::size_t Count() const { return stack_.size(); }
    bool Contains(const T& item) const { return std::ranges::find(stack_, item) != stack_.end(); }
    std::optional<T> Peek() const { return stack_.empty() ? std::nullopt : std::optional<T>(stack_.back()); }

    void Push(T item) { stack_.push_back(std::move(item)); }
    void Clear() { stack_.clear(); }

    std::optional<T> Pop() {
        auto top = Peek();
        if (top)
            stack_.pop_back();
        return top;
    }

    /// Removes the oldest occurrence.
    bool Remove(const T& item) {
        const auto found = std::ranges::find(stack_, item);
        if (found == stack_.end())
            return false;
        stack_.erase(found);
        return true;
    }

    auto begin() const { return stack_.begin(); }
    auto end() const { return stack_.end(); }

private:
    std::vector<T> stack_;
};

}  // namespace moonvale
