/*
 * Checks that dates and time spans are read from text and written back, in a fixed time zone with
 * summer time so that the expected offsets do not depend on the machine.
 */
#include "platform/device/DateTime.h"

#include <gmock/gmock.h>

namespace moonvale::test {
namespace {

TEST(DateTime, ReadsAndWritesRoundTripFormsAcrossTimeZones) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // Makes the C library take up the zone just set.
    tzset();
    // An offset is turned into local time: 12:00-05:30 is 17:30 UTC, thus 18:30+01:00 in January,
    // while July adds two hours.
    for (auto [text, expected] : {std::pair{"0001-01-01", "0001-01-01T00:00:00.0000000"},
                                  {"2024-02-29T23:59:59.1234567Z", "2024-02-29T23:59:59.1234567Z"},
                                  {"2024-01-10T12:00:00-05:30", "2024-01-10T18:30:00.0000000+01:00"},
                                  {"2024-07-10 12:00+00:00", "2024-07-10T14:00:00.0000000+02:00"}})
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), expected);
    for (const auto* text : {"", "2023-02-29", "2024-01-01T24:00", "2024-01-01x", "yesterday"})
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;

    const auto date = DateTime::ParseExact("03/02/2025 14:05:09", "dd/MM/yyyy HH:mm:ss").value();
    EXPECT_EQ(date.Format("dd.MM.yyyy hh:mm:ss:fff"), "03.02.2025 02:05:09:000");
    for (const auto* text : {"00:00:00", "1.02:03:04.5000000", "-00:30:00"})
        EXPECT_EQ(TimeSpan::Parse(text).value().ToString(), text);
    unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace moonvale::test
