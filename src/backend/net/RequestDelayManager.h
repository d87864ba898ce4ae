#pragma once

#include "platform/async/Task.h"

namespace moonvale {

/// The pauses between the attempts of a request, in milliseconds of real time.
class IRequestDelayManager {
public:
    virtual ~IRequestDelayManager() = default;

    /// `retryCount` is the number of attempts made so far.
    virtual int CalculateNextRetryDelayTime(int retryCount) = 0;
    virtual Task<> Wait(int milliseconds) = 0;
};

class ExponentialRequestDelayManager : public IRequestDelayManager {
public:
    static constexpr float DefaultDelayFactor = 2;
    static constexpr int RequestRepeatDelayMaxJitter = 100;
    static constexpr int RequestMinRepeatDelay = 2000;
    static constexpr int RequestMaxRepeatDelay = 10000;

    explicit ExponentialRequestDelayManager(float factor = DefaultDelayFactor) : requestRepeatDelayFactor_(factor) {}

    int CalculateNextRetryDelayTime(int retryCount) override;
    Task<> Wait(int milliseconds) override;

private:
    float requestRepeatDelayFactor_;
};

}  // namespace moonvale
