/*
 * Reads and writes two development choices kept in the preferences. Set stores what it is given
 * without checking it; the check is made in Get, which falls back to a default for a value outside
 * its list.
 */
#pragma once

#include <array>
#include <string>

#include "frame/common/CollectionExtensions.h"
#include "platform/device/Preferences.h"

namespace moonvale {

/// The configuration-server path that the development tools have chosen.
struct BaseConfigServerUrl {
    static constexpr std::string_view PreferenceKey = "config_server_url_mv";
    static constexpr std::string_view BundleUrl = "/mv/conf";
    static constexpr std::string_view CodeUrl = "";
    static constexpr std::string_view DefaultConfigUrl = BundleUrl;
    static constexpr std::array AvailableUrls{BundleUrl, CodeUrl};

    static std::string Get() {
        // A path stored earlier that is no longer among AvailableUrls is ignored in favour of
        // DefaultConfigUrl, so callers get a listed path.
        const auto stored = Preferences::GetString(PreferenceKey, DefaultConfigUrl);
        return Contains(AvailableUrls, stored) ? stored : std::string(DefaultConfigUrl);
    }
    static void Set(std::string_view url) { Preferences::SetString(PreferenceKey, url); }
    static std::string_view GetNameByUrl(std::string_view url) {
        return url == BundleUrl ? "BUNDLE" : url == CodeUrl ? "CODE" : "UNKNOWN";
    }
};

/// The content-package environment that the development tools have chosen.
struct DebugEnvironment {
    static constexpr std::string_view PreferenceKey = "asset_bundles_environment_mv";

    static std::string Get() {
        const auto stored = Preferences::GetString(PreferenceKey);
        // For example, a stored "STAGE" is not in the list and yields "TEST", while "RC" is
        // returned as it is.
        return Contains(std::array{"LOCAL", "DEV", "TEST", "RC", "PROD"}, stored) ? stored : "TEST";
    }
    static void Set(std::string_view environment) { Preferences::SetString(PreferenceKey, environment); }
};

}  // namespace moonvale
