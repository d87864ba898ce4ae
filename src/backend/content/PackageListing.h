/*
 * Holds the records exchanged with the package service: which bundles a client asks for, what the
 * server has, and the published sets. ToDtoClientBundles builds a request from names, and the
 * answer comes as a list of KelDtoServer2ClientBundle, whose urlSuffix tells whether and where a
 * bundle can be fetched. Each record is described to Boost.Describe by member name, so a new
 * member stays invisible to code that walks the descriptions until it is added to the macro below
 * its struct.
 */
#pragma once

#include <fmt/format.h>

#include "platform/json/Json.h"

// The vocabulary of the package service.
namespace moonvale {

struct KelDtoClientBundleInfo {
    std::string platform;
    std::string bundleId;
    std::string hash;
};
BOOST_DESCRIBE_STRUCT(KelDtoClientBundleInfo, (), (platform, bundleId, hash))

struct KelDtoClientBundlesInfo {
    std::vector<KelDtoClientBundleInfo> bundles;

    void Clear() { bundles.clear(); }
};
BOOST_DESCRIBE_STRUCT(KelDtoClientBundlesInfo, (), (bundles))

inline KelDtoClientBundlesInfo ToDtoClientBundles(const std::vector<std::string>& names, const std::string& platform) {
    KelDtoClientBundlesInfo info;
    // Only platform and name are filled in; the hash stays empty. The names keep their order, and
    // duplicates are passed on.
    for (const std::string& name : names)
        info.bundles.push_back({platform, name});
    return info;
}

struct KelDtoServer2ClientBundle {
    KelDtoClientBundleInfo bundle;
    /// Where the content servers hold this version.
    std::string urlSuffix;

    // Refers into this entry, so the entry must outlive the result.
    const std::string& id() const { return bundle.bundleId; }
    // An empty suffix marks a bundle that the server lacks; EnsureLatestVersions then skips it or
    // throws.
    bool ServerContains() const { return !urlSuffix.empty(); }
};
BOOST_DESCRIBE_STRUCT(KelDtoServer2ClientBundle, (), (bundle, urlSuffix))

struct KelDtoServer2ClientBundles {
    std::vector<KelDtoServer2ClientBundle> bundleList;
};
BOOST_DESCRIBE_STRUCT(KelDtoServer2ClientBundles, (), (bundleList))

struct KelDtoBundlesExistInfo {
    std::string platform;
    OrderedMap<bool> existingBundles;
};
BOOST_DESCRIBE_STRUCT(KelDtoBundlesExistInfo, (), (platform, existingBundles))

struct KelDtoExistBundlesInfo {
    std::vector<std::string> data;
};
BOOST_DESCRIBE_STRUCT(KelDtoExistBundlesInfo, (), (data))

struct KelDtoBundlesInfoListResult {
    std::vector<KelDtoClientBundlesInfo> bundleLists;
};
BOOST_DESCRIBE_STRUCT(KelDtoBundlesInfoListResult, (), (bundleLists))

struct KelDtoPublishSetInfo {
    std::string id;
    /// Unix milliseconds; `publishDate` is 0 until the set is published.
    std::int64_t publishDate = 0;
    std::int64_t createDate = 0;
    bool manuallyPublished = false;

    DateTime createDateTime() const { return LocalTime(createDate); }
    std::optional<DateTime> publishDateTime() const {
        // Zero means unpublished and must not be shown as a date in 1970.
        return publishDate == 0 ? std::nullopt : std::optional(LocalTime(publishDate));
    }
    // Narrowing the hash to int can give negative values and lets two ids collide. The standard
    // does not promise the same hash in another run of the program, so the result should not be
    // stored.
    int treeViewId() const { return static_cast<int>(std::hash<std::string>()(id)); }
    std::string ToString() const { return fmt::format("{} : {}", id, createDateTime().ToString()); }

private:
    // Counts from the Unix epoch in UTC and converts at the end: 86400000 becomes the local time
    // of 2 January 1970, 00:00 UTC. The double is exact for whole numbers up to 2^53, far beyond
    // present-day milliseconds.
    static DateTime LocalTime(std::int64_t milliseconds) {
        return (DateTime::UnixEpoch() + TimeSpan::FromMilliseconds(static_cast<double>(milliseconds))).ToLocalTime();
    }
};
BOOST_DESCRIBE_STRUCT(KelDtoPublishSetInfo, (), (id, publishDate, createDate, manuallyPublished))

struct KelDtoPublishSetList {
    std::vector<KelDtoPublishSetInfo> publishSets;
};
BOOST_DESCRIBE_STRUCT(KelDtoPublishSetList, (), (publishSets))

}  // namespace moonvale
