#pragma once

#include <cstdint>

namespace moonvale::ink {

/// The generator behind RANDOM and shuffles. It draws what the authors' tools draw from the same seed.
class Random {
public:
    explicit Random(std::int64_t seed) : state_(seed % Modulus) {
        if (state_ <= 0)
            state_ += Modulus - 1;
    }

    std::int32_t Next() {
        state_ = state_ * 48271 % Modulus;
        return static_cast<std::int32_t>(state_);
    }

private:
    static constexpr std::int64_t Modulus = 2147483647;
    std::int64_t state_;
};

}  // namespace moonvale::ink
