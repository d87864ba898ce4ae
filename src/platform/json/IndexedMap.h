/*
 * Keeps the entries of a JSON object in a vector, in order of arrival, and finds them by scanning
 * while they are few and through an open-addressed table of positions beyond that. Lookups,
 * insertions and erasing by key go through Locate, which builds the table on first need. A new
 * entry is appended and then reported to Remember, while a removal calls Forget because it shifts
 * the positions that the table holds. Any further way of changing the entries has to do one or the
 * other.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace moonvale {

/// The objects of `Json`: keys keep the order in which they came, as the formats want, and are found through a hash
/// index once there are more than a few, so that reading an object of n keys takes time in proportion to n.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class IndexedMap : public nlohmann::ordered_map<Key, T, IgnoredLess, Allocator> {
    using Base = nlohmann::ordered_map<Key, T, IgnoredLess, Allocator>;

public:
    using Base::Base;
    using typename Base::const_iterator;
    using typename Base::iterator;
    using typename Base::key_type;
    using typename Base::size_type;
    using typename Base::value_type;

    template <class K>
    iterator find(const K& key) {
        const std::size_t index = Locate(key);
        return index == Missing ? this->end() : this->begin() + static_cast<std::ptrdiff_t>(index);
    }
    template <class K>
    const_iterator find(const K& key) const {
        const std::size_t index = Locate(key);
        return index == Missing ? this->end() : this->begin() + static_cast<std::ptrdiff_t>(index);
    }
    template <class K>
    size_type count(const K& key) const {
        return Locate(key) == Missing ? 0 : 1;
    }
    template <class K>
    bool contains(const K& key) const {
        return Locate(key) != Missing;
    }

    template <class K>
    T& at(const K& key) {
        const auto found = find(key);
        if (found == this->end())
            throw std::out_of_range("key not found");
        return found->second;
    }
    template <class K>
    const T& at(const K& key) const {
        const auto found = find(key);
        if (found == this->end())
            throw std::out_of_range("key not found");
        return found->second;
    }

    // An absent key is added with a default value; for a present one the T{} goes unused and the
    // stored value comes back untouched.
    T& operator[](const key_type& key) { return emplace(key, T{}).first->second; }
    template <class K>
    T& operator[](K&& key) {
        return emplace(std::forward<K>(key), T{}).first->second;
    }
    // A const map cannot add the key, so an absent one throws std::out_of_range through at().
    template <class K>
    const T& operator[](const K& key) const {
        return at(key);
    }

    // A present key keeps its old value and position, and the returned flag is false.
    template <class K, class V>
    std::pair<iterator, bool> emplace(K&& key, V&& value) {
        if (const std::size_t index = Locate(key); index != Missing)
            return {this->begin() + static_cast<std::ptrdiff_t>(index), false};
        Base::Container::emplace_back(std::forward<K>(key), std::forward<V>(value));
        // Has to follow the append, because Place reads the key back from the vector.
        Remember(this->size() - 1);
        return {std::prev(this->end()), true};
    }
    std::pair<iterator, bool> insert(value_type&& entry) { return emplace(entry.first, std::move(entry.second)); }
    std::pair<iterator, bool> insert(const value_type& entry) { return emplace(entry.first, entry.second); }
    template <class InputIt>
    void insert(InputIt first, InputIt last) {
        for (; first != last; ++first)
            insert(*first);
    }

    template <class K>
    size_type erase(const K& key) {
        const auto found = find(key);
        if (found == this->end())
            return 0;
        erase(found);
        return 1;
    }
    iterator erase(iterator position) { return erase(position, std::next(position)); }
    iterator erase(iterator first, iterator last) {
        // Erasing position 2 moves the entry at 3 down to 2, so positions noted earlier would
        // point at the wrong entries.
        Forget();
        return Base::erase(first, last);
    }
    void clear() noexcept {
        Forget();
        Base::clear();
    }

private:
    static constexpr std::size_t Missing = SIZE_MAX;
    /// Below this many keys a scan is quicker than a hash.
    static constexpr std::size_t ScannedUpTo = 8;

    const value_type& Entry(std::size_t index) const { return *(this->cbegin() + static_cast<std::ptrdiff_t>(index)); }
    static std::size_t Hash(std::string_view key) { return std::hash<std::string_view>()(key); }

    template <class K>
    std::size_t Locate(const K& key) const {
        // Place hashes through string_view too, so a literal and a stored string of the same text
        // start at the same slot.
        const std::string_view wanted(key);
        if (this->size() <= ScannedUpTo) {
            for (std::size_t index = 0; index < this->size(); ++index)
                if (Entry(index).first == wanted)
                    return index;
            return Missing;
        }
        // Even a const lookup may fill the table, which is why slots_ is mutable.
        if (slots_.empty())
            Rebuild();
        const std::size_t mask = slots_.size() - 1;
        // Probes onward from the key's home slot, wrapping round at the end. A free slot proves
        // the key absent, and there is one to meet because at most half are taken.
        for (std::size_t slot = Hash(wanted) & mask; slots_[slot] != 0; slot = (slot + 1) & mask)
            if (Entry(slots_[slot] - 1).first == wanted)
                return slots_[slot] - 1;
        return Missing;
    }

    /// Once an index exists it follows each new key; a removal drops it, to be built again when it is needed.
    void Remember(std::size_t index) {
        if (slots_.empty())
            return;
        // With 32 slots, the 17th key gives 34 > 32 and the table grows to 64. Rebuild places the
        // new key along with the rest.
        if (2 * this->size() > slots_.size())
            return Rebuild();
        Place(index);
    }

    // The capacity stays a power of two, as the masks of size - 1 require. Nine keys need 18
    // slots, so 16 doubles to 32.
    void Rebuild() const {
        std::size_t capacity = 16;
        while (capacity < 2 * this->size())
            capacity *= 2;
        slots_.assign(capacity, 0);
        for (std::size_t index = 0; index < this->size(); ++index)
            Place(index);
    }

    void Place(std::size_t index) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t slot = Hash(Entry(index).first) & mask;
        while (slots_[slot] != 0)
            slot = (slot + 1) & mask;
        // Position 0 is stored as 1, since 0 marks a free slot.
        slots_[slot] = static_cast<std::uint32_t>(index + 1);
    }

    void Forget() noexcept { slots_.clear(); }

    /// One more than the position of a key, 0 for a free slot.
    mutable std::vector<std::uint32_t> slots_;
};

}  // namespace moonvale
