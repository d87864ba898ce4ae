#pragma once

#include <cstdint>
#include <string>

namespace moonvale {

/// The game's random numbers; equal seeds give equal runs.
class Random {
public:
    static void Seed(std::uint64_t seed);

    /// From `min` up to but not including `max`; `min` when the range is empty.
    static int Range(int min, int max);
    static float Range(float min, float max);
    /// From 0 up to 1.
    static float Value();
};

/// A random GUID in its 36-character lower-case form. Independent of the seed, so that no two runs share one.
std::string NewGuid();

}  // namespace moonvale
