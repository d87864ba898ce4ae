#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "ink/Value.h"

namespace moonvale::ink {

/// The operators and built-in functions of expressions. Those from `Negate` on take one operand, the others two.
enum class Operator : std::uint8_t {
    Add,
    Subtract,
    Multiply,
    Divide,
    Modulo,
    Power,
    Min,
    Max,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessOrEqual,
    GreaterOrEqual,
    And,
    Or,
    Has,
    HasNot,
    Intersect,
    Negate,
    Not,
    Floor,
    Ceiling,
    Int,
    Float,
    ListMin,
    ListMax,
    ListAll,
    ListCount,
    ListValue,
    ListInvert,
};

/// The operator that a compiled story spells this way.
std::optional<Operator> FindOperator(std::string_view spelling);

constexpr bool IsUnary(Operator op) { return op >= Operator::Negate; }

/// Both throw when the operator does not fit the operands, and on division by zero. Integers wrap around.
Value Apply(Operator op, const Value& operand);
Value Apply(Operator op, const Value& left, const Value& right);

}  // namespace moonvale::ink
