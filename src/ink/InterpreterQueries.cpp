/*
 * Computes the values that `Execute` pushes for visit and turn counts, random numbers and list
 * functions. Arguments come off the stack in reverse order, the last one first. No random
 * generator is kept between calls: `Draw` and `ShuffleIndex` build one from the seed and other
 * numbers of the state, so the same state gives the same results.
 */
#include <limits>
#include <numeric>

#include "ink/Interpreter.h"
#include "ink/Random.h"

namespace moonvale::ink {
namespace {

/// The sum of the UTF-16 code units of a UTF-8 text.
std::int64_t SumOfCharacters(std::string_view text) {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The lead byte tells how many bytes follow. For 0xC3 0xA9 that is one; the mask 0x1F
        // leaves 3, and 3 << 6 | 0x29 gives 0xE9.
        int trailing = (lead >= 0xC0) + (lead >= 0xE0) + (lead >= 0xF0);
        std::uint32_t code = trailing == 0 ? lead : lead & (0x3F >> trailing);
        for (; trailing > 0 && i < text.size(); --trailing)
            code = code << 6 | (text[i++] & 0x3F);
        // Beyond 0xFFFF, UTF-16 uses two units: 0x1F600 adds 0xD83D and 0xDE00.
        sum += code < 0x10000 ? code : 0xD800 + ((code - 0x10000) >> 10) + 0xDC00 + (code & 0x3FF);
    }
    return sum;
}

/// A bound of LIST_RANGE is a number or the outermost item of a list.
std::int32_t RangeBound(const Value& bound, const ListItem* (List::*outermost)() const, std::int32_t unbounded) {
    if (const auto number = AsWholeNumber(bound))
        return *number;
    const auto* list = std::get_if<SharedList>(&bound);
    // An empty list, or a value of another type, sets no bound.
    return list && !(*list)->empty() ? ((**list).*outermost)()->value : unbounded;
}

}  // namespace

std::int32_t Interpreter::VisitsOf(const Container* container) const {
    if (!container)
        return 0;
    // Reported, because a count of 0 would look like a container that was not visited.
    if (!container->countsVisits)
        throw Error("The visits to '" + container->path + "' are not counted");
    return state_.counters[container->counter].visits;
}

std::int32_t Interpreter::TurnsSince(const Container* container) const {
    if (!container)
        return -1;
    if (!container->countsTurns)
        throw Error("The turns since '" + container->path + "' are not counted");
    const auto lastTurn = state_.counters[container->counter].lastTurn;
    // Subtracted in 64 bits. On turn 7 a last visit on turn 5 gives 2; a container not yet visited
    // gives -1.
    return lastTurn ? static_cast<std::int32_t>(std::int64_t{flow_.turn} - *lastTurn) : -1;
}

std::int32_t Interpreter::Draw() {
    // `seed` and `previousRandom` are all that the sequence depends on, and their sum is taken in
    // 64 bits so that it cannot overflow.
    flow_.previousRandom = Random(std::int64_t{flow_.seed} + flow_.previousRandom).Next();
    return flow_.previousRandom;
}

std::int32_t Interpreter::RandomInRange() {
    const std::int64_t highest = PopInteger("the maximum of RANDOM");
    const std::int64_t lowest = PopInteger("the minimum of RANDOM");
    if (highest < lowest)
        throw Error("RANDOM(" + std::to_string(lowest) + ", " + std::to_string(highest) + ") has nothing to draw from");
    // For RANDOM(1, 6) a draw of 14 gives 1 + 14 % 6 = 3. The size of the range can exceed 32
    // bits, hence the 64-bit bounds.
    return static_cast<std::int32_t>(lowest + Draw() % (highest - lowest + 1));
}

/// The order of a round is not stored: it is drawn again from the same seed, as far as the current element.
std::int32_t Interpreter::ShuffleIndex() {
    const auto count = PopInteger("the length of a shuffle");
    const auto visit = PopInteger("the position in a shuffle");
    if (count <= 0 || visit < 0)
        throw Error("A shuffle has nothing to draw from");
    // Paid before the vector is allocated: 32 elements at position 16 cost 32 * (1 + 1) = 64.
    Spend(static_cast<std::size_t>(count) * (1 + visit % count / 16));

    // Visits of one round share `visit / count` and so the same order. With three elements, visit
    // 7 is in round 2 at position 1: one draw is removed and the next is the answer.
    Random random(SumOfCharacters(flow_.frame().position.container->path) + visit / count + flow_.seed);
    std::vector<std::int32_t> remaining(count);
    std::iota(remaining.begin(), remaining.end(), 0);
    for (std::int32_t drawn = 0; drawn < visit % count; ++drawn)
        remaining.erase(remaining.begin() + random.Next() % remaining.size());
    return remaining[random.Next() % remaining.size()];
}

List Interpreter::ListFromNumber() {
    const auto number = PopInteger("the number of a list item");
    const auto name = PopAs<SharedText>("the name of a list");
    const ListDefinition* list = program_.FindList(*name);
    if (!list)
        throw Error("The story has no list '" + *name + "'");
    return List(list->FindByValue(number));
}

List Interpreter::ListRange() {
    // Without a bound the range runs from 0 up to the largest integer.
    const std::int32_t highest = RangeBound(Pop(), &List::Highest, std::numeric_limits<std::int32_t>::max());
    const std::int32_t lowest = RangeBound(Pop(), &List::Lowest, 0);
    return PopAs<SharedList>("the list of LIST_RANGE")->Range(lowest, highest);
}

List Interpreter::ListRandom() {
    const auto list = PopAs<SharedList>("the argument of LIST_RANDOM");
    // An empty list returns early, as the remainder by its size would divide by zero.
    return list->empty() ? List() : List(list->items()[Draw() % list->items().size()]);
}

}  // namespace moonvale::ink
