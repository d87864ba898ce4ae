/*
 * Answers questions about a Value by its kind: what it is called, whether it counts as true,
 * whether it is a whole number, how it prints and whether it equals another. Most of the functions
 * visit the variant with a set of lambdas, whose generic last case takes the kinds not named
 * before it. Floats print through FormatFloat, which places the decimal point itself.
 */
#include "ink/Value.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "ink/Error.h"
#include "ink/Program.h"

namespace moonvale::ink {

std::string TypeName(const Value& value) {
    // The names follow the order of the alternatives in Value, since index() picks the entry. A
    // new kind needs its name at the same place; a missing one would leave a null pointer at the
    // end.
    static constexpr std::array<const char*, std::variant_size_v<Value>> Names{
        "nothing (did a function forget to return a value?)",
        "a boolean",
        "an integer",
        "a float",
        "a list",
        "a string",
        "a divert target",
        "a reference",
        "a tag"};
    return Names[value.index()];
}

bool IsTrue(const Value& value) {
    return std::visit(
        Overloaded{[](Void) { return false; }, [](bool flag) { return flag; },
                   [](std::int32_t number) { return number != 0; }, [](float number) { return number != 0; },
                   [](const SharedList& list) { return !list->empty(); },
                   [](const SharedText& text) { return !text->empty(); },
                   [&](const auto&) -> bool { throw Error("Cannot use " + TypeName(value) + " as a condition"); }},
        value);
}

// Compares as double, which holds both limits exactly; as a float the upper one would round up to
// 2147483648. NaN fails both comparisons.
bool FitsInteger(double number) {
    return number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max();
}

std::optional<std::int32_t> AsWholeNumber(const Value& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value))
        return *number;
    // 2.0 gives 2 and 2.5 gives nothing. Infinity equals its own floor, so only the range check
    // keeps it from the cast, which would be undefined.
    if (const auto* number = std::get_if<float>(&value);
        number && *number == std::floor(*number) && FitsInteger(*number))
        return static_cast<std::int32_t>(*number);
    return std::nullopt;
}

std::string ToText(const Value& value) {
    return std::visit(
        Overloaded{[](bool flag) { return std::string(flag ? "true" : "false"); },
                   [](std::int32_t number) { return std::to_string(number); },
                   [](float number) { return FormatFloat(number); },
                   [](const SharedList& list) { return list->ToText(); }, [](const SharedText& text) { return *text; },
                   [](Position target) { return "DivertTargetValue(" + PathOf(target) + ")"; },
                   [](const Tag& tag) { return "# " + *tag.text; }, [](const auto&) { return std::string(); }},
        value);
}

std::string FormatFloat(float number) {
    // Comes before the sign test, because a NaN can carry a sign bit too.
    if (std::isnan(number))
        return "NaN";
    // Also true for -0.0, which prints as "0". Below this point the number has no sign.
    if (std::signbit(number))
        return number == 0 ? "0" : "-" + FormatFloat(-number);
    if (std::isinf(number))
        return "Infinity";

    std::array<char, 32> buffer{};
    const std::string scientific(
        buffer.data(),
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, std::chars_format::scientific).ptr);
    // For 0.000015 the text is "1.5e-05", which splits into the digits "1.5" and the exponent -5.
    const std::size_t mark = scientific.find('e');
    const int exponent = std::stoi(scientific.substr(mark + 1));
    std::string digits = scientific.substr(0, mark);
    // 1e21 prints as "1e+21" and 1e-7 as "1e-7", where to_string supplies the minus.
    if (exponent < -6 || exponent > 20)
        return digits + (exponent < 0 ? "e" : "e+") + std::to_string(exponent);

    std::erase(digits, '.');
    // Digits "15" with exponent -5 get four zeros: "0.000015".
    if (exponent < 0)
        return "0." + std::string(-exponent - 1, '0') + digits;
    // For 123.5 the digits "1235" and exponent 2 put the point after 3 digits. For 1500 the digits
    // "15" and exponent 3 are filled up with two zeros.
    const std::size_t wholeDigits = exponent + 1;
    if (digits.size() > wholeDigits)
        return digits.insert(wholeDigits, ".");
    return digits.append(wholeDigits - digits.size(), '0');
}

bool IsSame(const Value& left, const Value& right) {
    // Integer 1, float 1.0 and true all differ from one another. The check also makes each
    // std::get below sure of its type.
    if (left.index() != right.index())
        return false;
    return std::visit(Overloaded{[&](bool flag) { return flag == std::get<bool>(right); },
                                 [&](std::int32_t number) { return number == std::get<std::int32_t>(right); },
                                 [&](float number) { return number == std::get<float>(right); },
                                 [&](const SharedText& text) { return *text == *std::get<SharedText>(right); },
                                 [&](Position target) { return target == std::get<Position>(right); },
                                 [&](const SharedList& list) {
                                     const SharedList& other = std::get<SharedList>(right);
                                     // The origins count as well, so two empty lists of different
                                     // LISTs are not the same.
                                     return list == other ||
                                            (list->items() == other->items() && list->origins() == other->origins());
                                 },
                                 [](Void) { return true; }, [](const auto&) { return false; }},
                      left);
}

}  // namespace moonvale::ink
