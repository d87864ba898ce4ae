/*
 * Computes pauses that grow by a constant factor up to a cap, and waits them out in real time.
 */
#include "backend/net/RequestDelayManager.h"

#include <cmath>

#include "platform/async/FrameLoop.h"
#include "platform/device/Random.h"

namespace moonvale {

int ExponentialRequestDelayManager::CalculateNextRetryDelayTime(int retryCount) {
    const auto jitter = static_cast<float>(Random::Range(0, RequestRepeatDelayMaxJitter));
    const float raw =
        std::pow(requestRepeatDelayFactor_, static_cast<float>(retryCount - 1)) * RequestMinRepeatDelay + jitter;
    // The jitter is added to the cap too. With factor 2 and jitter 37, counts 1 to 4 give 2037,
    // 4037, 8037 and 10037.
    return static_cast<int>(std::min(std::nearbyint(raw), RequestMaxRepeatDelay + jitter));
}

Task<> ExponentialRequestDelayManager::Wait(int milliseconds) { return DelayRealtime(milliseconds / 1000.0); }

}  // namespace moonvale
