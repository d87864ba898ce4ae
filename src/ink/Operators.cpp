/*
 * Evaluates an operator on one or two values. `Apply` has a handler chosen by the kinds the
 * operands hold, and the handler then switches on the operator. An empty `Result` means that the
 * operator does not fit those kinds; it travels back to `Apply`, which turns it into an error
 * naming the operator and the operand types. Other errors, such as division by zero, are thrown
 * where they arise. Integer sums, products and quotients are computed in 64 bits and cut to 32 at
 * the end.
 */
#include "ink/Operators.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ink/Error.h"

namespace moonvale::ink {
namespace {

using enum Operator;
using Result = std::optional<Value>;

// In the order of the enumeration.
constexpr auto Spellings = std::to_array<std::string_view>(
    {"+",     "-",        "*",        "/",        "%",          "POW",        "MIN",        "MAX",
     "==",    "!=",       "<",        ">",        "<=",         ">=",         "&&",         "||",
     "?",     "!?",       "L^",       "_",        "!",          "FLOOR",      "CEILING",    "INT",
     "FLOAT", "LIST_MIN", "LIST_MAX", "LIST_ALL", "LIST_COUNT", "LIST_VALUE", "LIST_INVERT"});
// Catches a missing or surplus spelling when an operator is added, but not two in the wrong order.
// `ListInvert` has to stay the last enumerator for this to work.
static_assert(Spellings.size() == static_cast<std::size_t>(ListInvert) + 1);

[[noreturn]] void Refuse(Operator op, const std::string& operands) {
    throw Error("Cannot apply '" + std::string(Spellings[static_cast<std::size_t>(op)]) + "' to " + operands);
}

template <class... Kinds>
bool Is(const Value& value) {
    return (std::holds_alternative<Kinds>(value) || ...);
}

// Takes only a boolean or an integer, with true as 1; callers check the kind first, since
// `std::get` throws on another one.
std::int32_t AsInteger(const Value& value) {
    return Is<bool>(value) ? std::get<bool>(value) : std::get<std::int32_t>(value);
}

float AsFloat(const Value& value) {
    return Is<float>(value) ? std::get<float>(value) : static_cast<float>(AsInteger(value));
}

// Keeps the low 32 bits, so 2147483647 + 1 comes out as -2147483648.
std::int32_t Wrap(std::int64_t number) { return static_cast<std::int32_t>(number); }

// Used for floats as well, so a float division by zero is an error too and does not yield
// infinity.
template <class Number>
Number Divisor(Number number) {
    if (number == 0)
        throw Error("Division by zero");
    return number;
}

template <class Number>
Result Compare(Operator op, Number left, Number right) {
    switch (op) {
    case Equal: return left == right;
    case NotEqual: return left != right;
    case Less: return left < right;
    case Greater: return left > right;
    case LessOrEqual: return left <= right;
    case GreaterOrEqual: return left >= right;
    case And: return left != 0 && right != 0;
    case Or: return left != 0 || right != 0;
    default: return std::nullopt;
    }
}

// The operands come from 32-bit values, so no step overflows in 64 bits. Even -2147483648 / -1,
// which has no 32-bit result, gives 2147483648 here and wraps to -2147483648.
Result OnIntegers(Operator op, std::int64_t left, std::int64_t right) {
    switch (op) {
    case Add: return Wrap(left + right);
    case Subtract: return Wrap(left - right);
    case Multiply: return Wrap(left * right);
    case Divide: return Wrap(left / Divisor(right));
    case Modulo: return Wrap(left % Divisor(right));
    case Min: return Wrap(std::min(left, right));
    case Max: return Wrap(std::max(left, right));
    // The result stays an integer only if it is whole and fits: 2 to the power 3 is the integer 8,
    // but 2 to the power -1 is the float 0.5.
    case Power: {
        const double power = std::pow(left, right);
        if (power == std::floor(power) && FitsInteger(power))
            return static_cast<std::int32_t>(power);
        return static_cast<float>(power);
    }
    default: return Compare(op, left, right);
    }
}

Result OnFloats(Operator op, float left, float right) {
    switch (op) {
    case Add: return left + right;
    case Subtract: return left - right;
    case Multiply: return left * right;
    case Divide: return left / Divisor(right);
    // The remainder takes the sign of the left operand, as `%` does for integers: -7.5 modulo 2 is
    // -1.5.
    case Modulo: return std::fmod(left, Divisor(right));
    case Min: return std::min(left, right);
    case Max: return std::max(left, right);
    case Power: return std::pow(left, right);
    default: return Compare(op, left, right);
    }
}

Result OnTexts(Operator op, const std::string& left, const std::string& right) {
    switch (op) {
    case Add: return MakeText(left + right);
    case Equal: return left == right;
    case NotEqual: return left != right;
    // An empty right text is found in every text, whereas `HasAll` is false for an empty right
    // list.
    case Has: return left.find(right) != std::string::npos;
    case HasNot: return left.find(right) == std::string::npos;
    default: return std::nullopt;
    }
}

// The whole of `upper` must lie beyond `lower`: {2, 3} is not above {1, 2}, because 2 is in reach
// of both. An empty list is above nothing.
bool IsAbove(const List& upper, const List& lower) {
    return !upper.empty() && (lower.empty() || upper.Lowest()->value > lower.Highest()->value);
}

// Compares the low ends and the high ends separately, so {2, 3} is not below {1, 2}. It is false
// for two empty lists although they are equal, so `>=` is not the same as "greater or equal" put
// together from the other operators.
bool IsNotBelow(const List& upper, const List& lower) {
    return !upper.empty() && (lower.empty() || (upper.Lowest()->value >= lower.Lowest()->value &&
                                                upper.Highest()->value >= lower.Highest()->value));
}

Result OnLists(Operator op, const List& left, const List& right) {
    switch (op) {
    case Add: return MakeList(left.Union(right));
    case Subtract: return MakeList(left.Without(right));
    case Intersect: return MakeList(left.Intersection(right));
    case Has: return left.HasAll(right);
    case HasNot: return !left.HasAll(right);
    case Equal: return left == right;
    case NotEqual: return left != right;
    case Greater: return IsAbove(left, right);
    case Less: return IsAbove(right, left);
    case GreaterOrEqual: return IsNotBelow(left, right);
    case LessOrEqual: return IsNotBelow(right, left);
    default: return std::nullopt;
    }
}

// Expects at least one operand to be a list. `And` and `Or` need only truth values, so they come
// before the demand that the left one is a list. Shifting works one way round: a list plus 1 is
// accepted, 1 plus a list is refused.
Result WithList(Operator op, const Value& left, const Value& right) {
    if (Is<Void>(left) || Is<Void>(right))
        return std::nullopt;
    if (op == And || op == Or)
        return Compare(op, IsTrue(left), IsTrue(right));
    if (!Is<SharedList>(left))
        return std::nullopt;
    const List& list = *std::get<SharedList>(left);
    if (Is<SharedList>(right))
        return OnLists(op, list, *std::get<SharedList>(right));
    if (const std::optional<std::int64_t> distance = AsWholeNumber(right); distance && (op == Add || op == Subtract))
        return MakeList(list.Shifted(op == Add ? *distance : -*distance));
    return std::nullopt;
}

/// Mixed operands are brought to the wider kind: boolean, integer, float, string.
Result Binary(Operator op, const Value& left, const Value& right) {
    // The order of these tests matters, because each wider test would also accept the narrower
    // kinds. Two booleans count as integers, so true + true is 2, while 1 + 1.5 goes on to the
    // floats and gives 2.5.
    if (Is<bool, std::int32_t>(left) && Is<bool, std::int32_t>(right))
        return OnIntegers(op, AsInteger(left), AsInteger(right));
    if (Is<bool, std::int32_t, float>(left) && Is<bool, std::int32_t, float>(right))
        return OnFloats(op, AsFloat(left), AsFloat(right));
    if (Is<SharedList>(left) || Is<SharedList>(right))
        return WithList(op, left, right);
    if (Is<bool, std::int32_t, float, SharedText>(left) && Is<bool, std::int32_t, float, SharedText>(right))
        return OnTexts(op, ToText(left), ToText(right));
    // For `NotEqual` the second comparison turns the answer round: differing positions give false
    // == false, which is true.
    if (Is<Position>(left) && Is<Position>(right) && (op == Equal || op == NotEqual))
        return (std::get<Position>(left) == std::get<Position>(right)) == (op == Equal);
    return std::nullopt;
}

Result OnInteger(Operator op, std::int32_t number) {
    switch (op) {
    // Widened first, because -2147483648 has no 32-bit negative; it wraps back to itself.
    case Negate: return Wrap(-std::int64_t{number});
    case Not: return number == 0;
    case Floor:
    case Ceiling:
    case Int: return number;
    case Float: return static_cast<float>(number);
    default: return std::nullopt;
    }
}

Result OnFloat(Operator op, float number) {
    switch (op) {
    case Negate: return -number;
    // Gives the integer 1 or 0, not the boolean that `OnInteger` returns for the same operator.
    case Not: return std::int32_t{number == 0};
    case Floor: return std::floor(number);
    case Ceiling: return std::ceil(number);
    case Float: return number;
    case Int:
        // Rounds down, not towards zero, because that is what authors see in their preview.
        if (!FitsInteger(number))
            throw Error(FormatFloat(number) + " does not fit an integer");
        // -1.5 becomes -2, where the cast alone would give -1. The range is checked first because
        // casting a float that does not fit is undefined.
        return static_cast<std::int32_t>(std::floor(number));
    default: return std::nullopt;
    }
}

Result OnList(Operator op, const List& list) {
    switch (op) {
    case Not: return std::int32_t{list.empty()};
    // `Lowest` is null for an empty list, and the `List` constructor turns that into an empty list
    // again.
    case ListMin: return MakeList(List(list.Lowest()));
    case ListMax: return MakeList(List(list.Highest()));
    case ListAll: return MakeList(list.All());
    case ListInvert: return MakeList(list.Inverse());
    case ListCount: return static_cast<std::int32_t>(list.items().size());
    case ListValue: return list.empty() ? 0 : list.Highest()->value;
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<Operator> FindOperator(std::string_view spelling) {
    const auto found = std::ranges::find(Spellings, spelling);
    if (found == Spellings.end())
        return std::nullopt;
    // The index in the table is the value of the enumerator: "?" stands at 16, which is `Has`.
    return static_cast<Operator>(found - Spellings.begin());
}

// Operands of other kinds, such as texts, reach no handler, so their result stays empty and is
// refused.
Value Apply(Operator op, const Value& operand) {
    Result result;
    if (Is<bool, std::int32_t>(operand))
        result = OnInteger(op, AsInteger(operand));
    else if (Is<float>(operand))
        result = OnFloat(op, std::get<float>(operand));
    else if (Is<SharedList>(operand))
        result = OnList(op, *std::get<SharedList>(operand));
    if (!result)
        Refuse(op, TypeName(operand));
    return std::move(*result);
}

Value Apply(Operator op, const Value& left, const Value& right) {
    Result result = Binary(op, left, right);
    if (!result)
        Refuse(op, TypeName(left) + " and " + TypeName(right));
    return std::move(*result);
}

}  // namespace moonvale::ink
