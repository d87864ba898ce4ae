/*
 * Copies one set of dialogue settings onto a dialogue box: `ApplySettings` finds the box's three
 * parts, styles the two labels, then sizes and places the parts with the measures of the character
 * type. Nothing is remembered between calls, so settings can be applied again and again.
 */
#include "story/stage/DialogLayout.h"

#include <fmt/format.h>

#include "platform/Log.h"

namespace moonvale {
namespace {

struct Measures {
    // Empty keeps the box at its present height.
    std::optional<float> posY;
    Vec2 nameSize;
    float messageWidth;
    int paddingRight;
    float spacing;
};

// Empty for other types, which then get fonts and colours but no new geometry.
std::optional<Measures> MeasuresFor(CharacterType type, const DialogSettings& s) {
    switch (type) {
    case CharacterType::Npc:
        return {{s.NpcPosY, {s.npcNameWight, s.npcNameHeight}, s.npcMessageWight, s.npcPaddingRight, s.npcSpasind}};
    case CharacterType::Player:
        return {{s.playerPosY,
                 {s.playerNameWight, s.playerNameHeight},
                 s.playerMessageWight,
                 s.playerPaddingRight,
                 s.playerSpasind}};
    case CharacterType::Narrator:
        return {{std::nullopt,
                 {s.narratorNameWight, s.narratorNameHeight},
                 s.narratorMessageWight,
                 s.narratorPaddingRight,
                 s.narratorSpasind}};
    default: return std::nullopt;
    }
}

// `anchor` counts row by row from the top left: 5 gives column 5 % 3 = 2, right, and row 5 / 3 =
// 1, middle. A value above 8 makes `at` throw. An empty font name keeps the label's present font.
void ApplyStyle(const Node& text, const std::string& font, Color color, int size, TextAnchor anchor) {
    // The alignment flags of a label: left, centre, right and top, middle, bottom.
    constexpr std::array Columns{0x01, 0x04, 0x02};
    constexpr std::array Rows{0x20, 0x80, 0x40};
    if (!font.empty())
        text.Set("fontFamily", font);
    text.Set("color", color);
    text.Set("fontSize", size);
    text.Set("horizontalAlignment", Columns.at(static_cast<int>(anchor) % 3));
    text.Set("verticalAlignment", Rows.at(static_cast<int>(anchor) / 3));
}

}  // namespace

void DialogLayout::ApplySettings(const DialogSettings& settings) const {
    const Node name = node.TryFind("name");
    const Node message = node.TryFind("message");
    const Node layout = node.TryFind("namePlate");
    // Checked before anything is written, so a box that lacks a part is left wholly unchanged.
    if (!name || !message || !layout) {
        const auto describe = [](const Node& part) { return part ? part.path() : ""; };
        return EngineLog::Error(fmt::format("Missing component name - {0}, message - {1} layout {2}", describe(name),
                                            describe(message), describe(layout)));
    }
    ApplyStyle(name, settings.nameFont, settings.nameColor, settings.nameFontSize, settings.nameAnchor);
    ApplyStyle(message, settings.messageFont, settings.messageColor, settings.messageFontSize, settings.messageAnchor);

    const auto measures = MeasuresFor(type_, settings);
    if (!measures)
        return;
    if (measures->posY)
        node.SetPosition({node.position().x, *measures->posY});
    layout.SetSize(measures->nameSize);
    message.SetWidth(measures->messageWidth);
    // Placed from the right edge: in a box 600 wide, a padding of 20 and a message 400 wide give x
    // = 180.
    message.Set("x", node.size().x - static_cast<float>(measures->paddingRight) - measures->messageWidth);
    message.Set("y", measures->nameSize.y + measures->spacing);
}

}  // namespace moonvale
