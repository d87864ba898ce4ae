/*
 * Serves single settings from a file that may change at any time. Get goes through Read, which
 * loads the text, fills in the dates, parses it and keeps the result for as long as text and day
 * stay the same. Callers share the parsed settings through a pointer, so a newer version never
 * pulls them away from a reader.
 */
#include "server/LiveSettings.h"

#include <fmt/chrono.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace moonvale::server {
namespace {

constexpr std::time_t SecondsPerDay = 86400;

/// Replaces "${today}" and "${today+3}" by that day's midnight, so that a sample sale never runs out.
std::string WithDates(std::string text, std::int64_t today) {
    static const std::regex placeholder(R"(\$\{today([+-]\d{1,4})?\})");
    if (text.find("${today") == std::string::npos)
        return text;
    // Searches from the start again each time, as replacing invalidates the match. On day 20000,
    // "${today+3}" gives day 20003, or 1728259200 seconds. An offset of five digits does not match
    // and stays as written.
    for (std::smatch match; std::regex_search(text, match, placeholder);) {
        const std::time_t day = today + (match[1].matched ? std::stoi(match[1]) : 0);
        text.replace(match[0].first, match[0].second, fmt::format("{:%FT%T}Z", fmt::gmtime(day * SecondsPerDay)));
    }
    return text;
}

}  // namespace

LiveSettings::LiveSettings(std::filesystem::path file, Clock clock) : file_(std::move(file)), clock_(std::move(clock)) {
    // The result is dropped; this makes an unusable file fail at construction.
    Read();
}

Json LiveSettings::Get(const std::string& key, Json fallback) const {
    const auto settings = Read();
    const auto found = settings->find(key);
    return found != settings->end() && !found->is_null() ? *found : std::move(fallback);
}

std::string LiveSettings::AsText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::shared_ptr<const Json> LiveSettings::Read() const {
    static const auto nothing = std::make_shared<const Json>(Json::object());
    if (file_.empty())
        return nothing;
    std::ifstream stream(file_, std::ios::binary);
    if (!stream)
        throw std::runtime_error(file_.string() + ": cannot be read");
    std::ostringstream read;
    read << stream.rdbuf();
    std::string text = std::move(read).str();
    const std::int64_t day = clock_() / 1000 / SecondsPerDay;

    const std::scoped_lock lock(mutex_);
    // The kept text still has its placeholders, so the day must match too, or yesterday's dates
    // would stay.
    if (kept_.settings && kept_.day == day && kept_.text == text)
        return kept_.settings;
    // When this fails, kept_ is left as it was, and the next request tries again.
    std::optional<Json> settings = ParseJson(WithDates(text, day));
    if (!settings)
        throw std::runtime_error(file_.string() + ": is not JSON");
    if (!settings->is_object())
        throw std::runtime_error(file_.string() + ": is not a JSON object");
    kept_ = {std::move(text), day, std::make_shared<const Json>(std::move(*settings))};
    return kept_.settings;
}

}  // namespace moonvale::server
