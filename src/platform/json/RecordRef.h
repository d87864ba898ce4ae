#pragma once

#include <boost/core/demangle.hpp>
#include <functional>
#include <typeinfo>
#include <vector>

#include "platform/json/Json.h"

namespace moonvale {

/// One field of a record, read and written as the text of a cloud-save map: texts unquoted, dates and time spans in
/// their round-trip forms, a type with `ToString` and `FromString` by those, everything else as JSON.
struct RecordField {
    std::string_view name;
    FieldMarks marks;
    std::string typeName;
    /// None for an empty optional.
    std::function<std::optional<std::string>()> GetText;
    /// Throws `JsonError` and leaves the field as it is when the text does not fit.
    std::function<void(const std::string&)> SetText;

    /// The key in cloud-save maps and the data export.
    std::string_view stateKey() const { return marks.saveStateName.empty() ? name : marks.saveStateName; }
};

/// Refers to a record of any type, which must outlive it and the fields it gives.
class RecordRef {
public:
    template <Record T>
    RecordRef(T& record) : record_(&record), fields_(&FieldsOf<T>) {}

    std::vector<RecordField> fields() const { return fields_(record_); }

private:
    template <class T>
    static constexpr bool IsText =
        std::same_as<T, std::string> || std::same_as<T, DateTime> || std::same_as<T, TimeSpan>;
    template <class T>
    static constexpr bool HasTextForm = requires(const T& value) { T::FromString(value.ToString()); };

    template <class T>
    static std::optional<std::string> ToText(const T& value) {
        if constexpr (json_detail::Optional<T>)
            return value ? ToText(*value) : std::nullopt;
        else if constexpr (HasTextForm<T>)
            return value.ToString();
        else if constexpr (IsText<T>)
            return json_detail::ReadText(ToJson(value));
        else
            return ToJsonText(value);
    }

    template <class T>
    static T FromText(const std::string& text) {
        if constexpr (json_detail::Optional<T>) {
            return FromText<typename T::value_type>(text);
        } else if constexpr (HasTextForm<T>) {
            if (const auto value = T::FromString(text))
                return *value;
            throw JsonShapeError("The text is not a " + boost::core::demangle(typeid(T).name()));
        } else {
            return FromJson<T>(IsText<T> ? Json(text) : ParseJson(text));
        }
    }

    template <class T>
    static std::vector<RecordField> FieldsOf(void* record) {
        std::vector<RecordField> fields;
        ForEachField<T>([&](std::string_view key, auto member, const FieldMarks& marks) {
            fields.push_back(FieldOf(key, static_cast<T*>(record)->*member, marks));
        });
        return fields;
    }

    template <class T>
    static RecordField FieldOf(std::string_view key, T& field, const FieldMarks& marks) {
        return {key, marks, boost::core::demangle(typeid(T).name()), [&field] { return ToText(field); },
                [&field](const std::string& text) { field = FromText<T>(text); }};
    }

    void* record_;
    std::vector<RecordField> (*fields_)(void*);
};

}  // namespace moonvale
