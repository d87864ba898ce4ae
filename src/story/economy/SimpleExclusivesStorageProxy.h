/*
 * Keeps a saved list of full book ids, loaded when the proxy is built and written back when an id
 * is added.
 */
#pragma once

#include "frame/common/CollectionExtensions.h"
#include "frame/persistence/StorageFileProxy.h"

namespace moonvale {

struct SimpleExclusivesStorageVO {
    std::vector<std::string> simpleExclusivesPurchasedBookIds;
};
// A field added to the struct must be named here too, since Boost.Describe reports only the
// members it is given.
BOOST_DESCRIBE_STRUCT(SimpleExclusivesStorageVO, (), (simpleExclusivesPurchasedBookIds))

/// The books in which the player bought a choice at an exclusive price tier.
class SimpleExclusivesStorageProxy final : public StorageFileProxy<SimpleExclusivesStorageVO> {
public:
    static constexpr std::string_view Name = "SimpleExclusivesStorageProxy";
    static constexpr std::string_view SimpleExclusivesDataPath = "sex";

    explicit SimpleExclusivesStorageProxy(Facade& facade) : StorageFileProxy(facade, Name) { LoadOrCreate(); }

    void SetSimpleExclusivePurchased(const std::string& fullBookId) {
        // An id that is already listed leaves the data as it was, so the write is skipped.
        if (AddIfNotPresent(data.simpleExclusivesPurchasedBookIds, fullBookId))
            Save();
    }

private:
    std::filesystem::path GetFilePath() const override { return GetPath(SimpleExclusivesDataPath); }
};
inline constexpr Accessor<SimpleExclusivesStorageProxy> GetSimpleExclusivesStorageProxy;

}  // namespace moonvale
