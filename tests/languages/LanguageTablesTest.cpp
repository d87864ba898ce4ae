/*
 * Checks the fixed tables that turn a device's language name into a code and a code into the
 * language's own name, and the rules on which languages a player may switch between. The calls are
 * static and need neither a window nor a fixture.
 */
#include <gmock/gmock.h>

#include "lobby/localization/LocalizationUtililty.h"
#include "platform/device/Device.h"

namespace moonvale {
namespace {

TEST(LanguageTables, GiveEachDeviceItsLanguageAndEachLanguageItsOwnName) {
    // Some devices get a related language: Ukrainian becomes ru and Croatian sr. Names without an
    // entry, such as Hindi or "C", fall back to en.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"German", "de", "Deutsch"},  {"Ukrainian", "ru", "Русский"},
        {"Spanish", "es", "Español"}, {"Norwegian Bokmal", "no", "Norsk bokmål"},
        {"Croatian", "sr", "Српски"}, {"Chinese Traditional", "zh", "简体中文"},
        {"Hindi", "en", "English"},   {"C", "en", "English"},
        {"", "en", "English"}};
    for (const auto& [device, code, name] : cases) {
        EXPECT_EQ(LocalizationUtililty::GetIsoCodeFromSystemLanguageOrDefault(device), code) << device;
        EXPECT_EQ(Device::NativeLanguageName(code), name);
    }
    EXPECT_EQ(LocalizationUtililty::GetSystemLanguageByIsoCodeOrDefault("DE"), "German");
    // The way back expects capitals: "DE" is found, while "de", the form the other look-up
    // returns, falls back to English.
    EXPECT_EQ(LocalizationUtililty::GetSystemLanguageByIsoCodeOrDefault("de"), "English");
}

TEST(LanguageTables, KeepThePlayerInAndOutOfRestrictedLanguages) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"en", "de", true}, {"de", "fr", true}, {"en", "ar", false}, {"ar", "en", false}, {"ru", "de", false}};
    for (const auto& [from, to, allowed] : cases)
        EXPECT_EQ(LocalizationUtililty::IsLanguageAvailableToSwitchFrom(from, to), allowed) << from << " to " << to;
    // A Ukrainian device counts as ru, so the restriction on leaving ru holds for it as well.
    EXPECT_FALSE(LocalizationUtililty::IsLanguageAvailableToSwitchFrom(
        LocalizationUtililty::GetIsoCodeFromSystemLanguageOrDefault("Ukrainian"), "en"));
    EXPECT_TRUE(LocalizationUtililty::IsLanguageRtl("he"));
    EXPECT_FALSE(LocalizationUtililty::IsLanguageRtl("de"));
}

}  // namespace
}  // namespace moonvale
