/*
 * Puts the guard after the first character of each risky piece, so "CMD" becomes "C", guard, "MD".
 * Old guards go first, so guarding twice changes nothing.
 */
#include "story/engine/TypedText.h"

#include "frame/common/StringExtensions.h"

namespace moonvale {

std::string GuardTypedText(std::string_view text) {
    std::string guarded = UnguardTypedText(text);
    for (const std::string_view risky : {"<", "[", "]", "=%", "CMD", "PanToBG", "PlayMusic"})
        guarded = ReplaceAll(std::move(guarded), risky, std::string(risky).insert(1, TypedTextGuard));
    return guarded;
}

std::string UnguardTypedText(std::string_view text) { return ReplaceAll(std::string(text), TypedTextGuard, ""); }

}  // namespace moonvale
