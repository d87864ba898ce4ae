#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "story/engine/CmdData.h"

namespace moonvale {

/// A line of a chapter script as a parser sees it.
struct ScriptLine {
    std::string_view text;
    /// What follows the parser's keyword.
    std::string_view rest;
    std::span<const std::string> tags;
};

/// Recognises one kind of line.
struct ICmdParser {
    enum class Match { BeginsWith, Contains, Dialogue };

    Match match;
    /// The beginning of such a line. With `Contains`, only the command word in it is looked for.
    std::string_view keyword;
    /// None, after logging why, when the line lacks its arguments.
    std::optional<AnyCmdRecord> (*extract)(const ScriptLine& line);

    std::optional<ICmdData> TryParse(std::string_view line, std::span<const std::string> tags) const;
};

/// More than a dialogue panel shows; laying out a far longer line held the game up for seconds.
inline constexpr std::size_t MaxStoryLineBytes = 4096;

/// The record of the first parser that accepts the line. A line longer than `MaxStoryLineBytes` is cut after its
/// last whole character within them, with a warning.
std::optional<ICmdData> ParseStoryLine(std::string_view line, std::span<const std::string> tags = {});

/// Reads "ID name Answer" and "PRICE_TIER 3 ID name Answer". Throws when a priced choice is not of that form.
ChoicesCmdDataVO ParseChoices(const std::vector<std::string>& texts,
                              const std::function<bool(const std::string& id)>& isBought);

}  // namespace moonvale
