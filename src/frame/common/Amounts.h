#pragma once

namespace moonvale {

/// The most that one amount handed to the game from outside may be: by the remote configuration, a broadcast, an
/// offer, the content or a service. More is taken for a fault of whoever sent it, and refused (see `AmountUpTo`).
struct Amounts {
    /// Diamonds in one grant, reward, price or bank.
    static constexpr int MostDiamonds = 10'000;
    static constexpr int MostKeys = 1'000;
    /// What a player holds or has spent, where an offer compares it.
    static constexpr int MostBalance = 1'000'000;
    /// Of anything that is counted, such as videos a day or payment groups.
    static constexpr int MostCount = 1'000;
    static constexpr int MostDays = 366;
    static constexpr int MostHours = 24 * MostDays;
    /// A share shown in per cent.
    static constexpr int MostPercent = 1'000;
};

}  // namespace moonvale
