#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "ink/List.h"

namespace moonvale::ink {

struct Container;

/// A place in the story: an instruction of a container, or the container as a whole. Empty means nowhere.
struct Position {
    static constexpr std::int32_t Whole = -1;

    const Container* container = nullptr;
    std::int32_t index = Whole;

    explicit operator bool() const { return container != nullptr; }
    bool operator==(const Position&) const = default;
};

/// The number of a variable name in its `Program`.
using NameId = std::uint32_t;

/// Texts and lists never change once made, so values share them and copying a state stays cheap.
using SharedText = std::shared_ptr<const std::string>;
using SharedList = std::shared_ptr<const List>;

/// What a function without a result returns.
struct Void {};

/// A `ref` argument.
struct Reference {
    static constexpr std::int32_t Unresolved = -1;
    static constexpr std::int32_t Global = 0;

    NameId name = 0;
    /// `Global`, or the call frame that holds the variable, counted from 1.
    std::int32_t scope = Unresolved;
};

/// A tag on its way to a choice.
struct Tag {
    SharedText text;
};

/// What expressions work on and variables hold. A `Position` is a divert target.
using Value = std::variant<Void, bool, std::int32_t, float, SharedList, SharedText, Position, Reference, Tag>;

inline SharedText MakeText(std::string text) { return std::make_shared<const std::string>(std::move(text)); }
inline SharedList MakeList(List list) { return std::make_shared<const List>(std::move(list)); }

/// The kind of value, for error messages.
std::string TypeName(const Value& value);

/// The value as a condition. Throws for kinds that are neither true nor false.
bool IsTrue(const Value& value);

bool FitsInteger(double number);
/// An integer, or a float without a fraction.
std::optional<std::int32_t> AsWholeNumber(const Value& value);

/// The value as a story prints it.
std::string ToText(const Value& value);

/// The fewest digits that read back as the same float; with an exponent only when it is huge or tiny.
std::string FormatFloat(float number);

/// Whether a variable still holds what it started with, so that a saved state can leave it out.
bool IsSame(const Value& left, const Value& right);

/// For `std::visit` over a set of lambdas.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

}  // namespace moonvale::ink
