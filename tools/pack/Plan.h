#pragma once

#include <map>

#include "Sources.h"

namespace moonvale::pack {

/// One asset of a package, before any picture is rendered.
struct PlannedAsset {
    enum class Recipe {
        Given,    ///< `data` as it is
        Sound,    ///< `source`, once it has been decoded without a fault
        Picture,  ///< `source` as one sprite
        Split,    ///< `source` as the sprites `name` and `name` + `AlphaSuffix`
        Blurred,  ///< `source` as one sprite that only hints at it
    };
    static constexpr const char* AlphaSuffix = "_alpha";

    Recipe recipe = Recipe::Given;
    std::string name;
    std::string type;
    std::string data;
    Path source;
};

using PlannedPackage = std::vector<PlannedAsset>;

/// Everything that the output is to hold.
struct Plan {
    std::map<std::string, PlannedPackage> packages;
    /// The built-in texts, by resource name.
    std::map<std::string, std::string> resources;
    /// Beginnings of the names of the shipped packages.
    std::vector<std::string> shipped;
};

/// Reads and checks a content folder. Throws `ContentError`.
Plan PlanLibrary(const Path& content);

/// The package of the asset.json in `folder`, a record of the given type. Its pictures must lie within `content`.
PlannedPackage PlanAsset(const Path& content, const Path& folder, const std::string& type);

/// Makes the packages that are not up to date in `output`, and only when all are made, writes them and removes
/// what the plan no longer holds. Returns how many were made.
std::size_t WriteLibrary(const Plan& plan, const Path& output);

}  // namespace moonvale::pack
