#include "server/LiveSettings.h"

#include <fmt/chrono.h>

#include <fstream>
#include <regex>

namespace moonvale::server {
namespace {

/// Replaces "${today}" and "${today+3}" by that day's midnight, so that a sample sale never runs out.
std::string WithDates(std::string text, std::int64_t now) {
    static const std::regex placeholder(R"(\$\{today([+-]\d{1,4})?\})");
    constexpr std::time_t SecondsPerDay = 86400;
    for (std::smatch match; std::regex_search(text, match, placeholder);) {
        const std::time_t day = now / 1000 / SecondsPerDay + (match[1].matched ? std::stoi(match[1]) : 0);
        text.replace(match[0].first, match[0].second, fmt::format("{:%FT%T}Z", fmt::gmtime(day * SecondsPerDay)));
    }
    return text;
}

}  // namespace

LiveSettings::LiveSettings(std::filesystem::path file, Clock clock) : file_(std::move(file)), clock_(std::move(clock)) {
    Read();
}

Json LiveSettings::Get(const std::string& key, Json fallback) const {
    const Json settings = Read();
    return settings.contains(key) && !settings[key].is_null() ? settings[key] : std::move(fallback);
}

std::string LiveSettings::AsText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

Json LiveSettings::Read() const {
    if (file_.empty())
        return Json::object();
    std::ifstream stream(file_);
    if (!stream)
        throw std::runtime_error(file_.string() + ": cannot be read");
    try {
        Json settings = Json::parse(WithDates({std::istreambuf_iterator<char>(stream), {}}, clock_()));
        if (!settings.is_object())
            throw std::runtime_error(file_.string() + ": is not a JSON object");
        return settings;
    } catch (const Json::exception& failure) {
        throw std::runtime_error(file_.string() + ": " + failure.what());
    }
}

}  // namespace moonvale::server
