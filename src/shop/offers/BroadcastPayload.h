#pragma once

#include <fmt/format.h>

#include "backend/config/Broadcasts.h"
#include "frame/common/Tolva.h"

namespace moonvale {

/// The payload of an offer's broadcast. One that is empty, malformed or refused by `isSound` is logged and gives none.
template <class T>
std::optional<T> ReadOfferPayload(const KelDtoBroadcast& broadcast, auto isSound) {
    std::optional<T> payload;
    const bool isParsed = broadcast.TryParsePayload(payload);
    if (payload && isSound(*payload))
        return payload;
    Tolva::LogWarning(fmt::format("Skipping the {} {} broadcast {}", isParsed && !payload ? "empty" : "unusable",
                                  broadcast.type, broadcast.id),
                      LogChannels::Offers);
    return std::nullopt;
}

}  // namespace moonvale
