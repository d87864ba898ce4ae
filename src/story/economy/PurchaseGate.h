#pragma once

#include <optional>

namespace moonvale {

/// One tap, one purchase. A purchase that begins less than `Interval` seconds of real time after the one before is
/// the second half of a double tap, or a tap that went through to what lay under the first purchase; it is refused
/// before it touches anything.
class PurchaseGate {
public:
    static constexpr double Interval = 0.4;

    /// Lets a purchase begin, and closes for the interval.
    [[nodiscard]] bool TryBegin();

private:
    std::optional<double> lastBegan_;
};

}  // namespace moonvale
