#pragma once

#include <string>
#include <string_view>

namespace moonvale {

class Facade;

/// The text of a "#key" in the current language. A missing text comes back empty, or as the key when asked for.
std::string ToLocalized(std::string_view key, const Facade& facade, bool returnKeyIfUnavailable = false);

/// Every "<br>" becomes a line break.
std::string ConvertNewLinesFromHtml(std::string text);

}  // namespace moonvale
