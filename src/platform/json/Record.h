#pragma once

#include <array>
#include <boost/describe.hpp>
#include <boost/preprocessor/control/iif.hpp>
#include <boost/preprocessor/punctuation/is_begin_parens.hpp>
#include <boost/preprocessor/seq/enum.hpp>
#include <boost/preprocessor/seq/transform.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>
#include <string_view>

// A record is a struct of public fields, followed in its namespace by its field list. The JSON keys are the field
// names, in the order of the list:
//
//     BOOST_DESCRIBE_STRUCT(PurchaseVO, (), (source, sku))
//
// Where fields carry marks, the list is written with MOONVALE_RECORD, each marked field in brackets:
//
//     MOONVALE_RECORD(WalletVO, (keys, SaveStatePropertyAttribute(), AddToGDPRAttribute()),
//                     (startTicks, SaveStatePropertyAttribute("kr_ticks")), lastVisit)
//
// platform/json/Json.h reads and writes records; platform/json/RecordRef.h walks their marked fields.

namespace moonvale {

/// What the marks of one field say.
struct FieldMarks {
    std::string_view key;
    bool saveState = false;
    std::string_view saveStateName;
    bool gdpr = false;
    bool notInFile = false;
    std::string_view fileTicksKey;
    std::string_view fileKeysKey;
    std::string_view fileValuesKey;
    /// Negative when the field is not an amount.
    double most = -1;

    static constexpr FieldMarks Of(const auto&... marks) {
        FieldMarks result;
        (marks(result), ...);
        return result;
    }
};

/// The field travels to the save service, under `name` or else its own.
constexpr auto SaveStatePropertyAttribute(std::string_view name = {}) {
    return [name](FieldMarks& marks) {
        marks.saveState = true;
        marks.saveStateName = name;
    };
}

/// The field belongs to the player's data export.
constexpr auto AddToGDPRAttribute() {
    return [](FieldMarks& marks) { marks.gdpr = true; };
}

/// The field's JSON key, where that cannot be its name.
constexpr auto JsonKey(std::string_view key) {
    return [key](FieldMarks& marks) { marks.key = key; };
}

/// State files leave the field out.
constexpr auto NotInFile() {
    return [](FieldMarks& marks) { marks.notInFile = true; };
}

/// State files hold this date as its ticks, under `key`.
constexpr auto InFileAsTicks(std::string_view key) {
    return [key](FieldMarks& marks) { marks.fileTicksKey = key; };
}

/// State files hold this map as two parallel lists.
constexpr auto InFileAsLists(std::string_view keysKey, std::string_view valuesKey) {
    return [keysKey, valuesKey](FieldMarks& marks) {
        marks.fileKeysKey = keysKey;
        marks.fileValuesKey = valuesKey;
    };
}

/// The field is an amount that comes from outside, such as a reward, a price, a count, a size or a duration. It reads
/// only as a JSON number from 0 to `most`, whole unless the field holds fractions, and a list only of such numbers;
/// anything else fails the whole record, which is then refused or replaced by its default where it is read.
constexpr auto AmountUpTo(double most) {
    return [most](FieldMarks& marks) { marks.most = most; };
}

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

/// Calls `visit(key, pointerToMember, marks)` for each field of a record, in order.
template <Record T>
void ForEachField(auto&& visit) {
    using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
    [&]<template <class...> class List, class... Member>(List<Member...>) {
        std::array<FieldMarks, sizeof...(Member)> marks{};
        if constexpr (requires { MarksOfRecord(static_cast<T**>(nullptr)); })
            marks = MarksOfRecord(static_cast<T**>(nullptr));
        [[maybe_unused]] std::size_t index = 0;
        ((visit(marks[index].key.empty() ? Member::name : marks[index].key, Member::pointer, marks[index]), ++index),
         ...);
    }(Members{});
}

}  // namespace moonvale

#define MOONVALE_RECORD(Type, ...)                                                            \
    MOONVALE_RECORD_DESCRIBE(Type, (MOONVALE_RECORD_EACH(MOONVALE_RECORD_NAME, __VA_ARGS__))) \
    [[maybe_unused]] constexpr auto MarksOfRecord(Type**) {                                   \
        return std::array{MOONVALE_RECORD_EACH(MOONVALE_RECORD_MARKS, __VA_ARGS__)};          \
    }

#define MOONVALE_RECORD_DESCRIBE(Type, names) BOOST_DESCRIBE_STRUCT(Type, (), names)
#define MOONVALE_RECORD_EACH(pick, ...) \
    BOOST_PP_SEQ_ENUM(BOOST_PP_SEQ_TRANSFORM(MOONVALE_RECORD_PICK, pick, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__)))
#define MOONVALE_RECORD_PICK(step, pick, field) \
    MOONVALE_RECORD_CALL(pick, BOOST_PP_IIF(BOOST_PP_IS_BEGIN_PARENS(field), field, (field)))
#define MOONVALE_RECORD_CALL(pick, arguments) pick arguments
#define MOONVALE_RECORD_NAME(name, ...) name
#define MOONVALE_RECORD_MARKS(name, ...) (::moonvale::FieldMarks::Of(__VA_ARGS__))
