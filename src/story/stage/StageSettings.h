/*
 * Holds the default measures of the dialogue box and the default values of the chat view, as plain
 * data without behaviour.
 */
#pragma once

#include <string>

#include "platform/scene/Geometry.h"

namespace moonvale {

// Goes row by row from the top, and from left to right in each row, so a value is 3 * row +
// column: `LowerCenter` is 3 * 2 + 1 = 7. A reordering would break that rule.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// The measures of the dialogue box that `DialogLayout` applies. "Wight" is a width, "Spasind" a spacing.
struct DialogSettings {
    std::string nameFont;
    Color nameColor{0, 0, 0, 0};
    int nameFontSize = 40;
    TextAnchor nameAnchor = TextAnchor::LowerCenter;
    std::string messageFont;
    Color messageColor{0, 0, 0, 0};
    int messageFontSize = 38;
    TextAnchor messageAnchor = TextAnchor::UpperLeft;
    float playerPosY = -41.5f;
    float playerNameWight = 360;
    float playerNameHeight = 77;
    float playerMessageWight = 590;
    int playerPaddingRight = 60;
    float playerSpasind = 18;
    float NpcPosY = -41.5f;
    float npcNameWight = 400;
    float npcNameHeight = 77;
    float npcMessageWight = 590;
    int npcPaddingRight = 60;
    float npcSpasind = 18;
    // The narrator has widths, a height, a padding and a spacing like the other two speakers, but
    // no vertical position.
    float narratorNameWight = 560;
    float narratorNameHeight = 77;
    float narratorMessageWight = 590;
    int narratorPaddingRight = 65;
    float narratorSpasind = 18;
};

/// The timings of the chat view, in seconds.
struct ChatSimulatorSettings {
    // Not a time, unlike the durations and delays around it; `charactersPerClick` is a plain count
    // as well.
    float dotJumpPower = 15;
    float dotJumpDuration = 0.3f;
    float dotJumpDelay = 0.1f;
    float pauseBetweenAnimations = 0.5f;
    float keyboardFadeInDelay = 0.1f;
    float keyboardFadeInDuration = 0.3f;
    int charactersPerClick = 1;
    float checkMessagePing = 0.5f;
    float checkMessageMinTime = 0.5f;
    float checkMessageMaxTime = 2;
    // At this rate, 50 characters come to 50 * 0.02 = 1 second.
    float npcTypingOneCharTime = 0.02f;
    float npcMinDelayBeforeMessage = 0.5f;
    float npcMaxDelayBeforeMessage = 2;
};

}  // namespace moonvale
