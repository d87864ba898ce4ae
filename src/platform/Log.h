#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/Signal.h"

namespace moonvale {

enum class LogLevel { Message, Warning, Error, Exception };

/// The engine's own log. It keeps nothing itself: the log file, the terminal, crash reports and tests subscribe to it.
/// Main thread only.
class EngineLog {
public:
    static void Write(LogLevel level, std::string_view text);
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    /// Logs an exception that nobody caught; the game goes on.
    static void Uncaught(const std::exception_ptr& failure);

    static Signal<LogLevel, std::string_view>& written();
};

/// The message of any exception.
std::string Describe(const std::exception_ptr& failure);

/// Runs `action` where nobody is left to catch what it throws: at the root of a frame, an input event or a callback.
template <class Action>
void RunGuarded(Action&& action) {
    try {
        action();
    } catch (...) {
        EngineLog::Uncaught(std::current_exception());
    }
}

}  // namespace moonvale
