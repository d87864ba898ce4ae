#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace moonvale::ink {

struct ListDefinition;

/// One entry of a LIST declaration.
struct ListItem {
    const ListDefinition* origin = nullptr;
    std::string name;
    std::int32_t value = 0;
};

/// A LIST declaration.
struct ListDefinition {
    std::string name;
    std::vector<ListItem> items;

    const ListItem* Find(std::string_view itemName) const;
    const ListItem* FindByValue(std::int64_t value) const;
};

/// A list value: a set of items. It keeps the order they were added in, which decides ties and LIST_RANDOM.
class List {
public:
    using Items = std::vector<const ListItem*>;
    using Origins = std::vector<const ListDefinition*>;

    List() = default;
    /// The list of that one item; empty for null.
    explicit List(const ListItem* item);
    static List EmptyOf(Origins origins);

    const Items& items() const { return items_; }
    bool empty() const { return items_.empty(); }
    /// The declarations its items come from. An empty list remembers where it came from, for LIST_ALL.
    Origins origins() const;

    void Add(const ListItem* item);
    bool Has(const ListItem* item) const;
    /// False when either list is empty.
    bool HasAll(const List& other) const;
    bool operator==(const List& other) const;

    /// Null when the list is empty.
    const ListItem* Lowest() const;
    const ListItem* Highest() const;

    List Union(const List& other) const;
    List Without(const List& other) const;
    List Intersection(const List& other) const;
    List All() const;
    List Inverse() const;
    List Range(std::int32_t lowest, std::int32_t highest) const;
    /// Every item replaced by the one `distance` further on in its declaration; those that have none drop out.
    List Shifted(std::int64_t distance) const;

    /// The items by value, as they are printed.
    Items Ordered() const;
    std::string ToText() const;

private:
    Items items_;
    Origins originsWhenEmpty_;
};

}  // namespace moonvale::ink
