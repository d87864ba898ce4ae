/*
 * Draws one random value per key and stores it, so repeated questions about a key are judged by
 * the same number.
 */
#include "cloudsave/PartialDistributionProxy.h"

#include "cloudsave/CloudSaveTopics.h"
#include "platform/device/Random.h"

namespace moonvale {

bool PartialDistributionProxy::IsActiveWithDistribution(const std::string& key, float distribution) {
    if (distribution <= 0 || distribution >= 1)
        return distribution >= 1;
    if (data.partialDistributionData.count(key) == 0) {
        data.partialDistributionData[key] = Random::Value();
        Save();
        SendNotification(SynchronizeGameState, SynchronizationRequestConfig::Important());
    }
    // A stored 0.3 is active at a distribution of 0.5 but not at 0.2.
    return distribution >= data.partialDistributionData[key];
}

}  // namespace moonvale
