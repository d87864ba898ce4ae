#include "story/economy/PurchaseGate.h"

#include "platform/async/FrameLoop.h"

namespace moonvale {

bool PurchaseGate::TryBegin() {
    const double now = FrameLoop::realTime();
    // A clock that went back has been set back to zero, and what came before it is over.
    if (lastBegan_ && now >= *lastBegan_ && now - *lastBegan_ < Interval)
        return false;
    lastBegan_ = now;
    return true;
}

}  // namespace moonvale
