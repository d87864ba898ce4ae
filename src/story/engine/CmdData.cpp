/*
 * Gives a parsed record its command name and a text for the log. Both methods visit the variant,
 * so the kind of record is settled by type and no switch has to be kept up to date. ToString picks
 * the TextOf overload made for that type, and a record without one falls to the template.
 */
#include "story/engine/CmdData.h"

#include <fmt/format.h>
#include <boost/core/type_name.hpp>

#include "frame/common/StringExtensions.h"

namespace moonvale {
namespace {

std::string TextOf(const DialogueLineCmdData& data) {
    // A line of 15 characters is logged whole, and one of 16 is cut to its first 14. The dots
    // follow in both cases.
    const bool isLong = !SkipCharacters(data.dialogueLine, 15).empty();
    return fmt::format("CMD: {}, character name: {} (hidden:{}), line: {}..., expression: {}", data.CmdName,
                       data.characterName, data.isNameHidden ? "True" : "False",
                       isLong ? FirstCharacters(data.dialogueLine, 14) : data.dialogueLine, data.facialExpression);
}

std::string TextOf(const FadeToBgCmdDataVO& data) {
    return fmt::format("CMD: {}, background view name: {}", data.CmdName, data.backgroundName);
}

std::string TextOf(const PlayMusicCmdDataVO& data) {
    return fmt::format("CMD: {}, track: {}", data.CmdName, data.trackName);
}

std::string TextOf(const AudioCallCmdDataVO& data) {
    return fmt::format("CMD: {}, Bundle: {}, CharacterName: {}, PriceTier: {}", data.CmdName, data.bundleName,
                       data.characterName, data.priceTier);
}

std::string TextOf(const OpenClosetCmdDataVO& data) {
    return fmt::format("CMD: OpenCloset, set: {} default: {}. Save to variable: {}", data.setName,
                       data.defaultSelectedOutfitName, data.saveToVariableName);
}

std::string TextOf(const ChoicesCmdDataVO& data) {
    std::string text = "Choices:\n";
    // One row for each choice, such as "Stay - $15"; a free one ends in $0.
    for (const InkChoiceVO& choice : data.choices)
        text += fmt::format("{} - ${}\n", choice.answer, choice.cost);
    return text;
}

std::string TextOf(const OpenHairClosetCmdDataVO& data) {
    return "OpenHairCloset " + data.setName + " " + data.haircutName;
}
std::string TextOf(const AchievementCmdDataVO& data) { return "Achievement " + data.achievementType + " " + data.id; }
std::string TextOf(const ShowCardCmdDataVO& data) { return "ShowCard " + data.cardId; }
std::string TextOf(const ShowItemCmdDataVO& data) { return "ShowItem " + data.itemName; }
std::string TextOf(const StatCmdDataVO& data) { return "Stat imageType = " + data.imageType + " text = " + data.text; }
std::string TextOf(const FeedbackCmdDataVO& data) { return "Feedback text = " + data.text; }
std::string TextOf(const FeedbackImportantChoiceCmdDataVO& data) {
    return "FeedbackImportantChoice text = " + data.text;
}
std::string TextOf(const EnterNameCmdDataVO&) { return "Enter Name Cmd"; }

// An exact overload wins over this template, which logs the type's name and none of its values:
// the seconds of a TimerStart do not show. A new overload has to stand above ToString, or the
// template is used without any warning.
template <class Record>
std::string TextOf(const Record&) {
    return ReplaceAll(boost::core::type_name<Record>(), "moonvale::", "");
}

}  // namespace

std::string_view ICmdData::cmdName() const {
    // Every record in the variant needs a CmdName, or this does not compile.
    return std::visit([](const auto& data) { return data.CmdName; }, record);
}

std::string ICmdData::ToString() const {
    return std::visit([](const auto& data) { return TextOf(data); }, record);
}

}  // namespace moonvale
