/*
 * Keeps a list value as a vector of pointers to items inside their declarations, in the order they
 * were added. Items are matched by address, so a declaration's `items` must not move while lists
 * point into them. Set operations build new lists through `Add`, or push directly where the source
 * already rules out duplicates. Origins are worked out from the items, and the stored ones count
 * only while a list is empty. `Ordered` sorts a copy and leaves the list itself alone.
 */
#include "ink/List.h"

#include <algorithm>
#include <cctype>

namespace moonvale::ink {
namespace {

/// Dictionary order: letters first, and lower case before upper case only between otherwise equal names.
bool NameComesFirst(const std::string& left, const std::string& right) {
    // The `unsigned char` parameter is needed because `tolower` is undefined for negative `char`
    // values.
    const auto folded = [](unsigned char letter) { return std::tolower(letter); };
    // Lower case has the higher codes in ASCII, so `>` puts "apple" before "Apple".
    if (std::ranges::equal(left, right, {}, folded, folded))
        return left > right;
    return std::ranges::lexicographical_compare(left, right, {}, folded, folded);
}

}  // namespace

const ListItem* ListDefinition::Find(std::string_view itemName) const {
    const auto found = std::ranges::find(items, itemName, &ListItem::name);
    return found == items.end() ? nullptr : &*found;
}

// The wide parameter lets `Shifted` pass a sum beyond 32 bits, which then matches nothing. Among
// items that share a value, the first declared wins.
const ListItem* ListDefinition::FindByValue(std::int64_t value) const {
    const auto found = std::ranges::find(items, value, &ListItem::value);
    return found == items.end() ? nullptr : &*found;
}

List::List(const ListItem* item) {
    if (item)
        items_.push_back(item);
}

List List::EmptyOf(Origins origins) {
    List list;
    list.originsWhenEmpty_ = std::move(origins);
    return list;
}

List::Origins List::origins() const {
    if (empty())
        return originsWhenEmpty_;
    Origins origins;
    for (const ListItem* item : items_) {
        if (std::ranges::find(origins, item->origin) == origins.end())
            origins.push_back(item->origin);
    }
    return origins;
}

void List::Add(const ListItem* item) {
    if (!Has(item))
        items_.push_back(item);
}

bool List::Has(const ListItem* item) const { return std::ranges::find(items_, item) != items_.end(); }

bool List::HasAll(const List& other) const {
    return !other.empty() && std::ranges::all_of(other.items_, [this](const ListItem* item) { return Has(item); });
}

// Lists hold no duplicates, so equal size and containment mean equal sets in whatever order. Two
// empty lists need their own test because `HasAll` is false for them; their origins are not
// compared.
bool List::operator==(const List& other) const {
    return items_.size() == other.items_.size() && (empty() || HasAll(other));
}

// Among items that tie, the one added first is returned, and `Highest` does the same.
const ListItem* List::Lowest() const {
    return empty() ? nullptr : *std::ranges::min_element(items_, {}, &ListItem::value);
}

const ListItem* List::Highest() const {
    return empty() ? nullptr : *std::ranges::max_element(items_, {}, &ListItem::value);
}

List List::Union(const List& other) const {
    List result = *this;
    for (const ListItem* item : other.items_)
        result.Add(item);
    return result;
}

// Hands on the origins so that a list emptied here still knows its declarations. `Intersection`
// does not: when it comes out empty, `All` finds nothing for it.
List List::Without(const List& other) const {
    List result = EmptyOf(origins());
    for (const ListItem* item : items_) {
        if (!other.Has(item))
            result.items_.push_back(item);
    }
    return result;
}

List List::Intersection(const List& other) const {
    List result;
    for (const ListItem* item : items_) {
        if (other.Has(item))
            result.items_.push_back(item);
    }
    return result;
}

List List::All() const {
    List result;
    for (const ListDefinition* origin : origins()) {
        for (const ListItem& item : origin->items)
            result.Add(&item);
    }
    return result;
}

List List::Inverse() const {
    List result = All();
    std::erase_if(result.items_, [this](const ListItem* item) { return Has(item); });
    return result;
}

// Both bounds are included, and the result is in value order, not in the order of adding.
List List::Range(std::int32_t lowest, std::int32_t highest) const {
    if (empty())
        return {};
    List result = EmptyOf(origins());
    for (const ListItem* item : Ordered()) {
        if (item->value >= lowest && item->value <= highest)
            result.items_.push_back(item);
    }
    return result;
}

// With the values 1, 2 and 3 declared, a distance of 1 turns the items 2 and 3 into 3 alone, as
// nothing has the value 4.
List List::Shifted(std::int64_t distance) const {
    List result;
    for (const ListItem* item : items_) {
        if (const ListItem* shifted = item->origin->FindByValue(item->value + distance))
            result.Add(shifted);
    }
    return result;
}

List::Items List::Ordered() const {
    Items ordered = items_;
    // Items of one declaration that share a value stay in the order they were added in.
    const auto comesFirst = [](const ListItem* left, const ListItem* right) {
        return left->value != right->value ? left->value < right->value
                                           : NameComesFirst(left->origin->name, right->origin->name);
    };
    // An insertion sort: what lies before `next` is sorted already, and `upper_bound` puts an item
    // behind its equals, which keeps ties in order. The values 3, 1, 2 become 1, 3, 2 and then 1,
    // 2, 3.
    for (auto next = ordered.begin(); next != ordered.end(); ++next)
        std::rotate(std::upper_bound(ordered.begin(), next, *next, comesFirst), next, next + 1);
    return ordered;
}

std::string List::ToText() const {
    std::string text;
    for (const ListItem* item : Ordered()) {
        if (!text.empty())
            text += ", ";
        text += item->name;
    }
    return text;
}

}  // namespace moonvale::ink
