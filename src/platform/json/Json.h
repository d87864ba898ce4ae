#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/device/DateTime.h"
#include "platform/json/IndexedMap.h"
#include "platform/json/Record.h"

namespace moonvale {

using Json = nlohmann::basic_json<IndexedMap>;

/// A map from text that keeps insertion order.
template <class Value>
using OrderedMap = nlohmann::ordered_map<std::string, Value>;

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The text is not JSON at all.
class JsonSyntaxError : public JsonError {
public:
    using JsonError::JsonError;
};

/// The text is JSON, but does not fit the type it is read into.
class JsonShapeError : public JsonError {
public:
    using JsonError::JsonError;
};

/// `File` follows the marks that speak of state files; `Plain` is for everything else.
enum class JsonForm { Plain, File };

/// Deeper nesting than any record has.
inline constexpr int MaxJsonDepth = 256;

/// Refuses text nested deeper than `MaxJsonDepth`.
Json ParseJson(std::string_view text);
/// Bytes that are not UTF-8 are replaced, never refused.
std::string DumpJson(const Json& json, bool pretty = false);

namespace json_detail {

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept OwnForm = requires(const T& value, const Json& json) {
    { value.ToJson() } -> std::same_as<Json>;
    { T::FromJson(json) } -> std::same_as<T>;
};

[[noreturn]] void Mismatch(const Json& json, std::string_view expected);
double Shortest(float value);
bool ReadBool(const Json& json);
std::int64_t ReadInteger(const Json& json);
double ReadNumber(const Json& json);
std::string ReadText(const Json& json);
DateTime ReadDate(const Json& json);
TimeSpan ReadTimeSpan(const Json& json);
/// JSON null when the key is missing.
const Json& Member(const Json& object, std::string_view key);
void SetMember(Json& object, std::string_view key, Json value);
/// Throws `JsonShapeError` unless `json` is null or an amount as `AmountUpTo` describes, or a list of them.
void CheckAmount(const Json& json, std::string_view key, double most, bool isWhole);

template <class T>
struct Innermost {
    using type = T;
};
template <class T>
    requires(!std::same_as<T, std::string> && requires { typename T::value_type; })
struct Innermost<T> {
    using type = typename Innermost<typename T::value_type>::type;
};
void SetAsLists(Json& object, const FieldMarks& marks, const Json& map);
Json MapFromLists(const Json& object, const FieldMarks& marks);

}  // namespace json_detail

/// The JSON of a record, list, map from text, optional, number, enumeration (its integer), text, date (ISO 8601), time
/// span, or of a type with its own `Json ToJson() const` and `static T FromJson(const Json&)`.
template <class T>
Json ToJson(const T& value, JsonForm form = JsonForm::Plain) {
    using namespace json_detail;
    if constexpr (OwnForm<T>) {
        return value.ToJson();
    } else if constexpr (std::same_as<T, float>) {
        return Shortest(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Json>) {
        return value;
    } else if constexpr (std::same_as<T, DateTime> || std::same_as<T, TimeSpan>) {
        return value.ToString();
    } else if constexpr (Optional<T>) {
        return value ? ToJson(*value, form) : Json();
    } else if constexpr (Record<T>) {
        Json object = Json::object();
        ForEachField<T>(
            [&]<class Field, class Owner>(std::string_view key, Field Owner::* field, const FieldMarks& marks) {
                if (form == JsonForm::File) {
                    if (marks.notInFile)
                        return;
                    if constexpr (std::same_as<Field, DateTime>)
                        if (!marks.fileTicksKey.empty())
                            return SetMember(object, marks.fileTicksKey, (value.*field).ticks());
                    if (!marks.fileKeysKey.empty())
                        return SetAsLists(object, marks, ToJson(value.*field, form));
                }
                SetMember(object, key, ToJson(value.*field, form));
            });
        return object;
    } else if constexpr (Map<T>) {
        Json object = Json::object();
        for (const auto& [key, entry] : value)
            SetMember(object, key, ToJson(entry, form));
        return object;
    } else {
        Json list = Json::array();
        for (const auto& entry : value)
            list.push_back(ToJson<typename T::value_type>(entry, form));
        return list;
    }
}

/// Reads `json` over `value`. Unknown keys are ignored; a field whose key is missing or null keeps what it holds.
/// Throws `JsonShapeError`.
template <class T>
void ReadJson(const Json& json, T& value, JsonForm form = JsonForm::Plain) {
    using namespace json_detail;
    if (json.is_null())
        return;
    if constexpr (OwnForm<T>) {
        value = T::FromJson(json);
    } else if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (std::same_as<T, bool>) {
        value = ReadBool(json);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (boost::describe::has_describe_enumerators<T>::value)
            if (json.is_string() && boost::describe::enum_from_string(ReadText(json).c_str(), value))
                return;
        value = static_cast<T>(ReadInteger(json));
    } else if constexpr (std::is_integral_v<T>) {
        const auto number = ReadInteger(json);
        if (!std::in_range<T>(number))
            Mismatch(json, "a smaller integer");
        value = static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(ReadNumber(json));
    } else if constexpr (std::same_as<T, std::string>) {
        value = ReadText(json);
    } else if constexpr (std::same_as<T, DateTime>) {
        value = ReadDate(json);
    } else if constexpr (std::same_as<T, TimeSpan>) {
        value = ReadTimeSpan(json);
    } else if constexpr (Optional<T>) {
        value = typename T::value_type{};
        ReadJson(json, *value, form);
    } else if constexpr (Record<T>) {
        if (!json.is_object())
            Mismatch(json, "an object");
        ForEachField<T>([&]<class Field, class Owner>(std::string_view key, Field Owner::* field,
                                                      const FieldMarks& marks) {
            if (marks.most >= 0)
                CheckAmount(Member(json, key), key, marks.most, std::is_integral_v<typename Innermost<Field>::type>);
            if (form == JsonForm::File) {
                if (marks.notInFile)
                    return;
                if (!marks.fileKeysKey.empty())
                    return ReadJson(MapFromLists(json, marks), value.*field, form);
                if (!marks.fileTicksKey.empty())
                    key = marks.fileTicksKey;
            }
            ReadJson(Member(json, key), value.*field, form);
        });
    } else if constexpr (Map<T>) {
        if (!json.is_object())
            Mismatch(json, "an object");
        value.clear();
        for (const auto& [key, entry] : json.get_ref<const Json::object_t&>())
            ReadJson(entry, value[key], form);
    } else {
        if (!json.is_array())
            Mismatch(json, "a list");
        value.clear();
        for (const auto& entry : json) {
            typename T::value_type element{};
            ReadJson(entry, element, form);
            value.insert(value.end(), std::move(element));
        }
    }
}

template <class T>
T FromJson(const Json& json, JsonForm form = JsonForm::Plain) {
    T value{};
    ReadJson(json, value, form);
    return value;
}

template <class T>
std::string ToJsonText(const T& value) {
    return DumpJson(ToJson(value));
}

/// Throws `JsonSyntaxError` or `JsonShapeError`. Read a `std::optional<T>` to tell the text "null" apart.
template <class T>
T FromJsonText(std::string_view text) {
    return FromJson<T>(ParseJson(text));
}

}  // namespace moonvale
