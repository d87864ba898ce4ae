/*
 * Passes each message first to the subscribers of a signal, then to the engine's log, and an error
 * lastly to the remote log, which gets the bare message without its channel.
 */
#include "frame/common/Tolva.h"

#include <fmt/format.h>

#include "platform/sdk/RemoteLog.h"

namespace moonvale {

Signal<LogLevel, std::string_view, std::string_view>& Tolva::logMessageReceived() {
    static auto* signal = new Signal<LogLevel, std::string_view, std::string_view>;  // Outlives every other static.
    return *signal;
}

void Tolva::Write(LogLevel level, std::string_view message, std::string_view channel) {
    logMessageReceived().Emit(level, message, channel);
    EngineLog::Write(level, fmt::format("[{}] {}", channel, message));
    if (level == LogLevel::Error)
        RemoteLog::Log(RemoteLog::LogLevel::Error, "", message);
}

}  // namespace moonvale
