/*
 * Turns text into Json and back, and holds the non-template helpers on which the ToJson and
 * ReadJson templates rely. The Read functions accept some neighbouring forms, such as a number
 * written as text, and end in Mismatch, which throws JsonShapeError, when nothing fits.
 * CheckAmount is stricter and runs on a field's raw JSON before the lenient readers see it.
 * SetAsLists and MapFromLists are the two directions of the form that stores a map as parallel
 * lists.
 */
#include "platform/json/Json.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace moonvale {
namespace {

// The whole text must be the number: "12" gives 12, while "12x", " 12", an empty text and a value
// out of range give nullopt.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// Each level costs the parser a frame and a value, so the depth is checked on the bare text first.
void CheckNesting(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        if (letter == '"')
            inString = !inString;
        else if (inString)
            i += letter == '\\';
        else if (letter == ']' || letter == '}')
            --depth;
        else if ((letter == '[' || letter == '{') && ++depth > MaxJsonDepth)
            throw JsonSyntaxError(fmt::format("The JSON is nested deeper than {} levels", MaxJsonDepth));
    }
}

}  // namespace

// Parser exceptions are rethrown as JsonSyntaxError, so callers need to catch only the JsonError
// family.
Json ParseJson(std::string_view text) {
    CheckNesting(text);
    try {
        return Json::parse(text);
    } catch (const Json::exception& failure) {
        throw JsonSyntaxError(failure.what());
    }
}

std::string DumpJson(const Json& json, bool pretty) {
    // An indent of -1 puts everything on one line, and false leaves non-ASCII characters
    // unescaped.
    return json.dump(pretty ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

namespace json_detail {

void Mismatch(const Json& json, std::string_view expected) {
    throw JsonShapeError(fmt::format("Expected {}, found a JSON {}", expected, json.type_name()));
}

// Widening 0.1f directly would print as 0.10000000149011612.
double Shortest(float value) { return ParseWhole<double>(fmt::to_string(value)).value_or(value); }

bool ReadBool(const Json& json) {
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_number())
        return json != 0;
    // Only these exact lower-case texts pass; null, lists and objects equal neither and are
    // refused as well.
    if (json != "true" && json != "false")
        Mismatch(json, "true or false");
    return json == "true";
}

// Unsigned values beyond the int64 range match no branch and reach Mismatch.
std::int64_t ReadInteger(const Json& json) {
    if (json.is_number_integer() &&
        (!json.is_number_unsigned() || std::in_range<std::int64_t>(json.get<std::uint64_t>())))
        return json.get<std::int64_t>();
    if (json.is_string())
        if (const auto number = ParseWhole<std::int64_t>(ReadText(json)))
            return *number;
    // 3.0 reads as 3 and 3.5 is refused. The bound of 9e18 lies below 2^63, about 9.22e18, so the
    // cast cannot overflow.
    if (json.is_number_float())
        if (const auto number = json.get<double>(); number == std::trunc(number) && std::abs(number) < 9e18)
            return static_cast<std::int64_t>(number);
    Mismatch(json, "an integer");
}

double ReadNumber(const Json& json) {
    if (json.is_number())
        return json.get<double>();
    if (const auto number = json.is_string() ? ParseWhole<double>(ReadText(json)) : std::nullopt)
        return *number;
    Mismatch(json, "a number");
}

std::string ReadText(const Json& json) {
    if (json.is_structured())
        Mismatch(json, "a text");
    // Other scalars give their JSON spelling: 12 becomes "12" and true becomes "true".
    return json.is_string() ? json.get<std::string>() : json.dump();
}

DateTime ReadDate(const Json& json) {
    // State files may hold a date as its ticks, which come back through this branch.
    if (json.is_number())
        return DateTime(ReadInteger(json));
    if (const auto date = DateTime::Parse(ReadText(json)))
        return *date;
    Mismatch(json, "a date");
}

TimeSpan ReadTimeSpan(const Json& json) {
    if (const auto span = TimeSpan::Parse(ReadText(json)))
        return *span;
    Mismatch(json, "a time span");
}

// The shared null lets ReadJson treat a missing key like a null one. Otherwise the reference
// points into the object and lasts only as long as that entry stays in place.
const Json& Member(const Json& object, std::string_view key) {
    static const Json Missing;
    const auto found = object.find(key);
    return found == object.end() ? Missing : *found;
}

void SetMember(Json& object, std::string_view key, Json value) { object[std::string(key)] = std::move(value); }

void CheckAmount(const Json& json, std::string_view key, double most, bool isWhole) {
    if (json.is_array()) {
        for (const Json& element : json)
            CheckAmount(element, key, most, isWhole);
        return;
    }
    // Null passes, since ReadJson then leaves the field alone. For a whole amount 3.0 and "3" both
    // fail, though ReadInteger would take them.
    const bool isSound = json.is_null() || ((isWhole ? json.is_number_integer() : json.is_number()) &&
                                            json.get<double>() >= 0 && json.get<double>() <= most);
    if (!isSound)
        throw JsonShapeError(fmt::format("Expected {} from 0 to {} for \"{}\", found {}",
                                         isWhole ? "a whole number" : "a number", most, key,
                                         DumpJson(json).substr(0, 40)));
}

void SetAsLists(Json& object, const FieldMarks& marks, const Json& map) {
    Json keys = Json::array();
    Json values = Json::array();
    // One pass fills both lists, so keys and values at the same index belong together.
    for (const auto& entry : map.items()) {
        keys.push_back(entry.key());
        values.push_back(entry.value());
    }
    SetMember(object, marks.fileKeysKey, std::move(keys));
    SetMember(object, marks.fileValuesKey, std::move(values));
}

Json MapFromLists(const Json& object, const FieldMarks& marks) {
    const auto keys = FromJson<std::vector<std::string>>(Member(object, marks.fileKeysKey));
    const auto values = FromJson<std::vector<Json>>(Member(object, marks.fileValuesKey));
    Json map = Json::object();
    // Surplus entries of the longer list are dropped: three keys and two values give two entries.
    // A repeated key keeps its first place but takes the last value.
    for (std::size_t index = 0; index < std::min(keys.size(), values.size()); ++index)
        map[keys[index]] = values[index];
    return map;
}

}  // namespace json_detail
}  // namespace moonvale
