#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace moonvale::ink {

/// A fixed row of values whose changes since `Mark` can be taken back, at a cost that depends only on the changes.
template <class T>
class UndoableSlots {
public:
    UndoableSlots(std::size_t count, const T& initial) : values_(count, initial), remembered_(count) {}

    const std::vector<T>& values() const { return values_; }
    const T& operator[](std::size_t slot) const { return values_[slot]; }

    void Set(std::size_t slot, T value) {
        if (marked_ && !remembered_[slot]) {
            remembered_[slot] = true;
            earlier_.emplace_back(slot, std::move(values_[slot]));
        }
        values_[slot] = std::move(value);
    }

    void Mark() { marked_ = true; }

    void Undo() {
        for (auto& [slot, value] : earlier_)
            values_[slot] = std::move(value);
        Keep();
    }

    void Keep() {
        for (const auto& [slot, value] : earlier_)
            remembered_[slot] = false;
        earlier_.clear();
        marked_ = false;
    }

private:
    std::vector<T> values_;
    std::vector<bool> remembered_;
    std::vector<std::pair<std::size_t, T>> earlier_;
    bool marked_ = false;
};

}  // namespace moonvale::ink
