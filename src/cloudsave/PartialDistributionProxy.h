#pragma once

#include "frame/persistence/StorageFileProxy.h"

namespace moonvale {

struct PartialDistributionVO {
    /// The player's roll, from 0 to 1, for each rollout.
    OrderedMap<float> partialDistributionData;
};
MOONVALE_RECORD(PartialDistributionVO,
                (partialDistributionData, SaveStatePropertyAttribute(), InFileAsLists("Keys", "Values")))

/// Decides whether this player is among those who get a feature that is rolled out gradually. The roll is made once,
/// and travels with the cloud save.
class PartialDistributionProxy final : public StorageFileProxy<PartialDistributionVO> {
public:
    static constexpr std::string_view Name = "PartialDistributionProxy";

    explicit PartialDistributionProxy(Facade& facade) : StorageFileProxy(facade, Name) { LoadOrCreate(); }

    /// `distribution` is the share of all players, from 0 to 1.
    bool IsActiveWithDistribution(const std::string& key, float distribution);

private:
    std::filesystem::path GetFilePath() const override { return GetPath("partdist"); }
};

inline constexpr Accessor<PartialDistributionProxy> GetPartialDistributionProxy;

}  // namespace moonvale
