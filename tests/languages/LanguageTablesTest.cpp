#include <gmock/gmock.h>

#include "lobby/localization/LocalizationUtililty.h"
#include "platform/device/Device.h"

namespace moonvale {
namespace {

TEST(LanguageTables, GiveEachDeviceItsLanguageAndEachLanguageItsOwnName) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"de_AT", "de", "Deutsch"},   {"uk", "ru", "Русский"}, {"es-MX", "es", "Español"},
        {"pt-BR", "pt", "Português"}, {"hi", "en", "English"}, {"", "en", "English"}};
    for (const auto& [device, code, name] : cases) {
        EXPECT_EQ(LocalizationUtililty::GetIsoCodeFromSystemLanguageOrDefault(device), code) << device;
        EXPECT_EQ(Device::NativeLanguageName(code), name);
    }
}

}  // namespace
}  // namespace moonvale
