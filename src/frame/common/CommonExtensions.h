#pragma once

#include <cstdint>
#include <string>

#include "platform/device/DateTime.h"

namespace moonvale {

constexpr bool IsPositive(TimeSpan span) { return span > TimeSpan(); }

DateTime FromUnixTimeSeconds(std::int64_t seconds);
/// Rounded to the nearest second; the date's kind is ignored.
std::int64_t ToUnixTimeSeconds(DateTime date);

/// "01 : 02 : 03"
std::string ConvertToDefaultTimerText(TimeSpan span);
/// "01:02:03"
std::string ConvertToShortTimerText(TimeSpan span);
/// "1 d 02 h 03 m 04 s"
std::string ConvertToExtendedTimerText(TimeSpan span);

/// Equal but for rounding.
bool Approximately(float left, float right);

struct Timestamp {
    /// The UTC time as "hh:mm:ss:fff".
    static std::string CurrentTimestamp();
};

}  // namespace moonvale
