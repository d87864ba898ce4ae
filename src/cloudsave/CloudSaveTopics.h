#pragma once

#include <string>

#include "frame/hub/Notification.h"

namespace moonvale {

struct SynchronizationRequestConfig {
    /// Goes out at once instead of waiting for the service's period.
    bool important = false;
    /// The full id of the book that joins the request; empty for the common state alone.
    std::string bookIdToSynchronize;

    static SynchronizationRequestConfig Important(std::string bookId = {}) { return {true, std::move(bookId)}; }
    static SynchronizationRequestConfig NotImportant(std::string bookId = {}) { return {false, std::move(bookId)}; }

    bool operator==(const SynchronizationRequestConfig&) const = default;
};

inline constexpr Topic<SynchronizationRequestConfig> SynchronizeGameState{"SynchronizeGameStateCommand"};
/// The save service's state has replaced the local one.
inline constexpr Topic<> OnSaveStateChanged{"OnSaveStateChanged"};

}  // namespace moonvale
