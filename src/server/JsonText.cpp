/*
 * Builds ordered JSON from a text and merges objects, finding repeated keys through hash tables
 * instead of scanning the members. ParseJson has the library's parser report each piece to a
 * Builder, which counts it, stores it in the innermost open list or object, and returns false to
 * stop the parser at a limit. Both ways append to the member vector directly, so a key must enter
 * the table whenever it is appended.
 */
#include "server/JsonText.h"

#include <unordered_map>
#include <vector>

namespace moonvale::server {
namespace {

using Json = nlohmann::ordered_json;
using Members = std::vector<Json::object_t::value_type>;

/// The members of an ordered object, to add keys that are known to be new without looking them up.
Members& MembersOf(Json& object) { return object.get_ref<Json::object_t&>(); }

/// Keys of an object by their place in it.
using Places = std::unordered_map<std::string, std::size_t>;

Places PlacesIn(Json& object) {
    Places places;
    const Members& members = MembersOf(object);
    places.reserve(members.size());
    for (std::size_t place = 0; place < members.size(); ++place)
        places.emplace(members[place].first, place);
    return places;
}

/// Builds the value as the parser reads it, like the library's own builder but with a lookup table for each open
/// object.
class Builder {
public:
    Builder(Json& root, const JsonLimits& limits) : root_(root), limits_(limits) {}

    JsonFault fault = JsonFault::None;

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) {
        if (!OpenOne())
            return false;
        // Put runs before the push, while the parent is still the last entry of open_.
        open_.push_back({&Put(Json::object()), {}, nullptr});
        return true;
    }
    bool key(std::string& name) {
        if (!Count())
            return false;
        Open& object = open_.back();
        Members& members = MembersOf(*object.value);
        // The table copies the name before it is moved into the members. In {"a":1,"b":2,"a":3}
        // the second "a" finds place 0 again, so 3 replaces 1 and the order stays a, b.
        const auto [place, isNew] = object.places.try_emplace(name, members.size());
        if (isNew)
            members.emplace_back(std::move(name), nullptr);
        // Points into the member vector, which may move when another key is appended. By then the
        // pointer is done with, as a nested value is finished before the next key of this object
        // arrives.
        object.next = &members[place->second].second;
        return true;
    }
    bool end_object() {
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        if (!OpenOne())
            return false;
        open_.push_back({&Put(Json::array()), {}, nullptr});
        return true;
    }
    bool end_array() {
        open_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        fault = JsonFault::Malformed;
        return false;
    }

private:
    struct Open {
        Json* value;
        Places places;
        /// Where the value of the last key goes.
        Json* next;
    };

    /// Counts a value against the limit.
    bool Count() {
        // {"a":[1,2]} counts five: the object, the key, the list and two numbers.
        if (++values_ <= limits_.values)
            return true;
        fault = JsonFault::TooMany;
        return false;
    }
    bool OpenOne() {
        // With a depth of 1, [1] is read, but the inner list of [[1]] is refused because one is
        // already open.
        if (open_.size() >= limits_.depth) {
            fault = JsonFault::TooDeep;
            return false;
        }
        return Count();
    }

    Json& Put(Json value) { return *Place(std::move(value)); }
    bool Add(Json value) {
        if (!Count())
            return false;
        Place(std::move(value));
        return true;
    }

    // Returns where the value now lives, so that a list or object can be filled in place. Its
    // callers have already counted the value.
    Json* Place(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Open& parent = open_.back();
        if (parent.value->is_array()) {
            parent.value->push_back(std::move(value));
            return &parent.value->back();
        }
        *parent.next = std::move(value);
        return parent.next;
    }

    Json& root_;
    JsonLimits limits_;
    std::size_t values_ = 0;
    std::vector<Open> open_;
};

}  // namespace

std::optional<Json> ParseJson(std::string_view text, const JsonLimits& limits, JsonFault* fault) {
    Json value;
    Builder builder(value, limits);
    // The true refuses text after the value, the false refuses comments.
    const bool isRead = Json::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, true, false);
    if (fault)
        *fault = isRead ? JsonFault::None : builder.fault == JsonFault::None ? JsonFault::Malformed : builder.fault;
    if (!isRead)
        return std::nullopt;
    return value;
}

void Merge(Json& into, const Json& changes) {
    // Throws when `into` is not an object, and null is not one.
    Places places = PlacesIn(into);
    Members& members = MembersOf(into);
    members.reserve(members.size() + changes.size());
    for (const auto& [key, value] : changes.items()) {
        // Merging {"b":5,"c":6} into {"a":1,"b":2} finds b at place 1 and gives c place 2, the
        // size before it is appended.
        if (const auto [place, isNew] = places.try_emplace(key, members.size()); isNew)
            members.emplace_back(key, value);
        else
            members[place->second].second = value;
    }
}

}  // namespace moonvale::server
