/*
 * Converts between dates and Unix seconds, writes time spans as timer texts and compares floats
 * with a tolerance.
 */
#include "frame/common/CommonExtensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/device/Device.h"

namespace moonvale {
namespace {

// Hours are counted over the whole span, so a day and two hours shows as 26, not 02.
std::string TimerText(TimeSpan span, std::string_view separator) {
    return fmt::format("{1:02}{0}{2:02}{0}{3:02}", separator, span.ticks() / TimeSpan::TicksPerHour, span.minutes(),
                       span.seconds());
}

}  // namespace

DateTime FromUnixTimeSeconds(std::int64_t seconds) {
    // The limit of 4e11 seconds, about 12,700 years either way, is applied before multiplying, so
    // extreme input stays bounded.
    return DateTime::UnixEpoch() + TimeSpan::FromSeconds(1) * std::clamp<std::int64_t>(seconds, -4e11, 4e11);
}

std::int64_t ToUnixTimeSeconds(DateTime date) { return std::llrint((date - DateTime::UnixEpoch()).totalSeconds()); }

std::string ConvertToDefaultTimerText(TimeSpan span) { return TimerText(span, " : "); }

std::string ConvertToShortTimerText(TimeSpan span) { return TimerText(span, ":"); }

std::string ConvertToExtendedTimerText(TimeSpan span) {
    return fmt::format("{} d {:02} h {:02} m {:02} s", span.days(), span.hours(), span.minutes(), span.seconds());
}

bool Approximately(float left, float right) {
    // The tolerance grows with the values: about 0.001 at 1000. The tiny floor lets 0 equal 0
    // under the strict comparison.
    return std::abs(left - right) <
           std::max(1e-6F * std::max(std::abs(left), std::abs(right)), 8 * std::numeric_limits<float>::denorm_min());
}

std::string Timestamp::CurrentTimestamp() { return Device::UtcNow().Format("hh:mm:ss:fff"); }

}  // namespace moonvale
