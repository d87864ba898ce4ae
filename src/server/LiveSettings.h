#pragma once

#include <filesystem>
#include <memory>
#include <mutex>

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
    /// The file's text, its day and what they gave, kept from the last request.
    struct Kept {
        std::string text;
        std::int64_t day = 0;
        std::shared_ptr<const Json> settings;
    };

    /// Each request reads the file, but parses it again only when its text or the day has changed, as a file of
    /// many keys takes a while to parse.
    std::shared_ptr<const Json> Read() const;

    std::filesystem::path file_;
    Clock clock_;
    mutable std::mutex mutex_;
    mutable Kept kept_;
};

}  // namespace moonvale::server
