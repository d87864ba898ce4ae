#pragma once

#include <filesystem>

#include "server/Api.h"

namespace moonvale::server {

/// What the maker switches on without a release: the file given with --live (docs/services.md). It is read for every
/// request, so it can be edited while the services run.
class LiveSettings {
public:
    /// Without a file nothing is switched on. Throws when the file cannot be used.
    LiveSettings(std::filesystem::path file, Clock clock);

    /// The value of a top-level key, or `fallback`.
    Json Get(const std::string& key, Json fallback = {}) const;

    /// A value that travels as text: a text as it is, anything else as its JSON.
    static std::string AsText(const Json& value);

private:
    Json Read() const;

    std::filesystem::path file_;
    Clock clock_;
};

}  // namespace moonvale::server
