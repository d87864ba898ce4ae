#pragma once

#include <concepts>
#include <utility>

namespace moonvale {

/// Operations on any map, ordered or hashed, that also take a key of another type where the map allows it.
struct DictionaryExtensions {
    /// Whether the key was present; it is not any more.
    template <class Map, class Key>
    static bool TryRemove(Map& dictionary, const Key& key) {
        const auto found = dictionary.find(key);
        if (found == dictionary.end())
            return false;
        dictionary.erase(found);
        return true;
    }

    /// As above; `value` is the removed value, or the type's default when the key was missing.
    template <class Map, class Key>
    static bool TryRemove(Map& dictionary, const Key& key, typename Map::mapped_type& value) {
        value = {};
        const auto found = dictionary.find(key);
        if (found == dictionary.end())
            return false;
        value = std::move(found->second);
        dictionary.erase(found);
        return true;
    }

    /// False, and the map unchanged, when the key is present.
    template <class Map, class Key, class Value>
    static bool TryAdd(Map& dictionary, Key&& key, Value&& value) {
        return dictionary.try_emplace(std::forward<Key>(key), std::forward<Value>(value)).second;
    }

    /// The stored value; when the key is missing, `value` stored under it.
    template <class Map, class Key>
    static typename Map::mapped_type& GetOrAdd(Map& dictionary, Key&& key, typename Map::mapped_type value) {
        return dictionary.try_emplace(std::forward<Key>(key), std::move(value)).first->second;
    }

    /// The stored value; when the key is missing, what `make(key)` gives, called once and stored.
    template <class Map, class Key, std::invocable<const Key&> Make>
    static typename Map::mapped_type& GetOrAdd(Map& dictionary, const Key& key, Make&& make) {
        if (const auto found = dictionary.find(key); found != dictionary.end())
            return found->second;
        return dictionary.emplace(key, std::forward<Make>(make)(key)).first->second;
    }
};

}  // namespace moonvale
