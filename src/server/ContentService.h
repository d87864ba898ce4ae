#pragma once

#include <filesystem>

#include "server/Api.h"

namespace moonvale::server {

/// Lists and hands out the packages of a library made by moonvale-pack.
class ContentService {
public:
    explicit ContentService(const std::filesystem::path& library);

    void AddCalls(Calls& calls) const;

    /// The bytes of one version of a package; anything but the current version of a package is refused.
    std::string Download(const std::string& name, const std::string& hash) const;

private:
    Json ListChanged(const Form& form) const;
    /// Empty when there is no such package.
    std::string CurrentHash(const std::string& name) const;

    std::filesystem::path packages_;
};

}  // namespace moonvale::server
