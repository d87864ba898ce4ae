#pragma once

#include "frame/hub/Command.h"
#include "platform/async/Task.h"

namespace moonvale {

inline constexpr Topic<> ClearBundlesCache{"ClearBundlesCache"};
/// The body is a language code.
inline constexpr Topic<std::string> DeleteLocalizedBundlesFromCache{"DeleteLocalizedBundlesFromCache"};

/// Empties the package cache. Packages that are open stay open.
class ClearBundlesCacheCommand final : public Command<ClearBundlesCache> {
public:
    using Command::Command;

    void Execute(const Notification&) override;
};

/// Drops the cached texts, covers and chapters of a language that the player has left.
class DeleteLocalizedBundlesFromCacheCommand final : public Command<DeleteLocalizedBundlesFromCache> {
public:
    using Command::Command;

    void Execute(const Notification& notification) override { Delete(Body(notification)); }

private:
    Task<> Delete(std::string language);
    Task<> DeleteLocalizedBooksDataIfExists(std::string bookListName, std::string language);
};

}  // namespace moonvale
