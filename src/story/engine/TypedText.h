#pragma once

#include <string>
#include <string_view>

namespace moonvale {

/// What a player types ends up inside script lines ("Anna: Hello, {player_name}"), where it must not be taken for
/// markup or for a command. It is therefore stored with this invisible character at each place that could be.
inline constexpr std::string_view TypedTextGuard = "\u2060";

/// An ordinary name comes back unchanged.
std::string GuardTypedText(std::string_view text);
std::string UnguardTypedText(std::string_view text);

}  // namespace moonvale
