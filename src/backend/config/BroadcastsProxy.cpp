/*
 * Fetches the broadcasts once and answers lookups by type from the stored list; flags are read out
 * of that same list. Initialize fills the list and then completes a shared signal, which
 * GetBroadcastsAsync waits for and GetBroadcasts only checks. A failed fetch leaves the list as it
 * was and still completes the signal, so lookups then find nothing and flags fall back to their
 * defaults.
 */
#include "backend/config/BroadcastsProxy.h"

#include <fmt/format.h>

#include "backend/config/BundleApiPublicServerHelper.h"
#include "frame/common/Tolva.h"
#include "platform/sdk/CrashReporter.h"

namespace moonvale {

std::string KelDtoBroadcast::ToString() const {
    return fmt::format("Broadcast [{}]:\nid = {}\nstart = {}\nend = {}\npayload:\n{}", type, id,
                       startDate.empty() ? "-" : startDate, finishDate.empty() ? "-" : finishDate, payload);
}

void KelDtoBroadcast::LogUnparsablePayload(const JsonError& failure) const {
    Tolva::LogError(fmt::format("Cannot parse broadcast payload: {}\n{}", payload, failure.what()));
}

Task<> BroadcastsProxy::Initialize() {
    if (initialized_.task().done())
        co_return;
    try {
        broadcasts_ =
            (co_await BundleApiPublicServerHelper::GetBroadcasts(GetConfigServerDataProxy(facade))).broadcasts;
    } catch (const std::exception& failure) {
        Tolva::LogWarning(
            fmt::format("Broadcasts request failed. Acting like no broadcasts were recieved.\n{}", failure.what()));
        CrashReporter::LogException(failure);
    }
    // Reached after success and failure alike. Without it on the failure path, whoever awaits
    // GetBroadcastsAsync would wait forever.
    initialized_.TrySetResult();
}

std::vector<KelDtoBroadcast> BroadcastsProxy::GetBroadcasts(std::string_view type) const {
    if (!initialized_.task().done())
        Tolva::LogError(
            "You are calling GetBroadcasts before initialization was completed. If you need broadcasts very early "
            "during initialization, call GetBroadcastsAsync instead");
    std::vector<KelDtoBroadcast> matching;
    std::ranges::copy_if(broadcasts_, std::back_inserter(matching),
                         [&](const KelDtoBroadcast& broadcast) { return broadcast.type == type; });
    return matching;
}

// The type is taken by value because the coroutine may be suspended for long, and a view could
// outlive the caller's text.
Task<std::vector<KelDtoBroadcast>> BroadcastsProxy::GetBroadcastsAsync(std::string type) {
    co_await initialized_.task();
    co_return GetBroadcasts(type);
}

// Goes through all flag broadcasts without stopping at the first match, so that conflicts are
// logged and the last one decides: true followed by false logs an error and returns false. A
// payload that does not parse is reported and passed over, leaving any value found earlier in
// place.
bool BroadcastsFlagsProxy::GetFlag(const std::string& type, bool defaultValue) const {
    constexpr std::string_view Channel = "Broadcasts";
    std::optional<bool> value;
    for (const KelDtoBroadcast& broadcast : GetBroadcastsProxy(facade)->GetBroadcasts("BroadcastsFlags")) {
        try {
            const auto flag = FromJsonText<std::optional<FlagsBroadcastVO>>(broadcast.payload);
            if (!flag)
                throw JsonShapeError("The payload holds no flag");
            if (flag->type != type)
                continue;
            if (value && *value != flag->value)
                Tolva::LogError(
                    "There are several different values for broadcast flag type " + type + ". Last one will be used.",
                    Channel);
            value = flag->value;
        } catch (const JsonError& failure) {
            Tolva::LogError(fmt::format("Error parsing flag broadcast with id = {}\nPayload:\n{}\nError:\n{}",
                                        broadcast.id, broadcast.payload, failure.what()),
                            Channel);
            CrashReporter::LogException(failure);
        }
    }
    return value.value_or(defaultValue);
}

}  // namespace moonvale
