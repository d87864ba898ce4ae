#pragma once

#include <string_view>

#include "platform/Log.h"

// Each level exists in the build only under its switch.
#ifndef LOG_MESSAGES
#define LOG_MESSAGES 0
#endif
#ifndef LOG_WARNINGS
#define LOG_WARNINGS 1
#endif
#ifndef LOG_ERRORS
#define LOG_ERRORS 1
#endif

/// An informational message: `TOLVA_LOG(message)` or `TOLVA_LOG(message, channel)`. A macro, so that a build without
/// such messages does not even compute the arguments.
#define TOLVA_LOG(...) (LOG_MESSAGES ? ::moonvale::Tolva::Log(__VA_ARGS__) : void())

namespace moonvale {

struct LogChannels {
    static constexpr std::string_view Ads = "Ads";
    static constexpr std::string_view Bundles = "Bundles";
    static constexpr std::string_view Offers = "Offers";
    static constexpr std::string_view Sales = "Sales";
    static constexpr std::string_view TimeMarkers = "Time markers";
    static constexpr std::string_view Cirrane = "Cirrane";
    static constexpr std::string_view AssetsMarkers = "Assets loading markers";
    static constexpr std::string_view Storage = "Storage";
    static constexpr std::string_view Events = "Events";
};

struct NetworkingCoreLogChannels {
    static constexpr std::string_view Bundles = LogChannels::Bundles;
    static constexpr std::string_view AssetsMarkers = LogChannels::AssetsMarkers;
};

/// The game's logger. A message goes to the engine's log as "[channel] message"; errors also go to the remote log.
class Tolva {
public:
    static constexpr std::string_view DefaultChannel = "Tolva";

    static void Log(std::string_view message, std::string_view channel = DefaultChannel) {
        if constexpr (LOG_MESSAGES)
            Write(LogLevel::Message, message, channel);
    }
    static void LogWarning(std::string_view message, std::string_view channel = DefaultChannel) {
        if constexpr (LOG_WARNINGS)
            Write(LogLevel::Warning, message, channel);
    }
    static void LogError(std::string_view message, std::string_view channel = DefaultChannel) {
        if constexpr (LOG_ERRORS)
            Write(LogLevel::Error, message, channel);
    }

    /// Raised with the level, the message and the channel.
    static Signal<LogLevel, std::string_view, std::string_view>& logMessageReceived();

private:
    static void Write(LogLevel level, std::string_view message, std::string_view channel);
};

}  // namespace moonvale
