/*
 * Passes log lines to the handlers of one shared signal; a line written before anyone has
 * connected is lost.
 */
#include "platform/Log.h"

namespace moonvale {

void EngineLog::Write(LogLevel level, std::string_view text) { written().Emit(level, text); }

void EngineLog::Uncaught(const std::exception_ptr& failure) { Write(LogLevel::Exception, Describe(failure)); }

Signal<LogLevel, std::string_view>& EngineLog::written() {
    static auto* signal = new Signal<LogLevel, std::string_view>;  // Outlives every static that logs as it ends.
    return *signal;
}

std::string Describe(const std::exception_ptr& failure) {
    try {
        // Rethrowing gives access to the exception's type. The pointer must not be null, which
        // rethrow_exception does not allow.
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace moonvale
