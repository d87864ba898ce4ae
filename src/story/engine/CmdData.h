/*
 * Defines the plain records that the script parsers produce and the story commands work on.
 * Parsers fill most of them by position, so the order of the fields is part of the contract:
 * swapping two strings still compiles but mixes up their values. Each record carries a CmdName by
 * which code can refer to its kind, and a variant gathers them all so that one value can stand for
 * any line. A new kind has to be added to that variant as well as to the parser table.
 */
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "story/engine/InkChoiceVO.h"

/// What a line of a chapter script asks for: one record for dialogue and one for each "CMD ..." line.
namespace moonvale {

// The parser gives None for a word that is neither Diamonds nor Keys, and does not refuse the
// line.
enum class RandomRewardType { None, Diamonds, Keys };

struct DialogueLineCmdData {
    static constexpr std::string_view CmdName = "DialogueLine";
    /// The speaker's id, not the name on display.
    std::string characterName;
    // Markup is already converted here: the author's [b] has become <b>.
    std::string dialogueLine;
    // Set by the tag hidden_name on the line.
    bool isNameHidden = false;
    // Stays neutral unless a tag beginning with fe_ names another expression.
    std::string facialExpression = "neutral";
};

struct FadeToBgCmdDataVO {
    // This names the record and is not what the parser looks for: the script spells the command
    // FadeToBG.
    static constexpr std::string_view CmdName = "FadeToBg";
    // Trimmed and not empty when it comes from the parser, with its case kept.
    std::string backgroundName;
};

struct PanToBgCmdDataVO {
    static constexpr std::string_view CmdName = "PanToBG";
    std::string backgroundName;
};

struct OpenFaceClosetCmdData {
    static constexpr std::string_view CmdName = "OpenFaceCloset";
};

struct EnterNameCmdDataVO {
    static constexpr std::string_view CmdName = "EnterName";
    // The first word after the command; the caption is all that follows it.
    std::string targetVariableName;
    std::string caption;
};

struct PlayMusicCmdDataVO {
    static constexpr std::string_view CmdName = "PlayMusic";
    std::string trackName;
};

struct ShowItemCmdDataVO {
    static constexpr std::string_view CmdName = "ShowItem";
    // In lower case, but not trimmed.
    std::string itemName;
};

struct ShowCardCmdDataVO {
    static constexpr std::string_view CmdName = "ShowCard";
    // Trimmed and in lower case.
    std::string cardId;
};

struct OpenClosetAllAvailableCmdDataVO {
    static constexpr std::string_view CmdName = "OpenClosetAllAvailableCmdDataVO";
};

/// What the line does not give is empty.
struct OpenClosetCmdDataVO {
    static constexpr std::string_view CmdName = "OpenCloset";
    std::string setName;
    std::string defaultSelectedOutfitName;
    // Keeps the case of the script, unlike the two names above.
    std::string saveToVariableName;
};

// Both names are required: the parser refuses a line that lacks one, where OpenCloset accepts it.
struct OpenHairClosetCmdDataVO {
    static constexpr std::string_view CmdName = "OpenHairCloset";
    std::string setName;
    std::string haircutName;
};

struct ForceWearOutfitCmdDataVO {
    static constexpr std::string_view CmdName = "ForceWearOutfit";
    std::string outfitName;
};

struct ForceWearHaircutCmdDataVO {
    static constexpr std::string_view CmdName = "ForceWearHaircut";
    // Kept as written, case and spaces included, while the outfit of ForceWearOutfit is trimmed
    // and put in lower case.
    std::string haircutName;
};

struct ForceWearPhenotypeCmdDataVO {
    static constexpr std::string_view CmdName = "ForceWearPhenotype";
    std::string phenotypeName;
};

struct LockClosetCmdDataVO {
    static constexpr std::string_view CmdName = "LockCloset";
};

struct UnlockClosetCmdDataVO {
    static constexpr std::string_view CmdName = "UnlockCloset";
};

struct ForceWearFormerOutfitCmdDataVO {
    static constexpr std::string_view CmdName = "ForceWearFormerOutfit";
};

struct RandomRewardCmdDataVO {
    static constexpr std::string_view CmdName = "RandomReward";
    std::string id;
    RandomRewardType rewardType = RandomRewardType::None;
    // A line whose quantity is not a number is refused, so a parsed record does not fall back to
    // this 0.
    int quantity = 0;
};

struct StartChooseItemCmdDataVO {
    static constexpr std::string_view CmdName = "StartChooseItem";
    std::string caption;
};

struct BreadcrumbCmdDataVO {
    static constexpr std::string_view CmdName = "Breadcrumb";
    // Also 0 when the script gives something that is not a number.
    int breadcrumbNumber = 0;
};

struct AchievementCmdDataVO {
    static constexpr std::string_view CmdName = "Achievement";
    // Empty, like the id, when the line has too few words.
    std::string achievementType;
    std::string id;
};

struct FeedbackCmdDataVO {
    static constexpr std::string_view CmdName = "Feedback";
    std::string text;
};

struct FeedbackImportantChoiceCmdDataVO {
    static constexpr std::string_view CmdName = "FeedbackImportantChoice";
    std::string text;
};

struct TimerStartCmdDataVO {
    static constexpr std::string_view CmdName = "TimerStart";
    /// Seconds.
    int duration = 0;
    /// Counted from 1.
    int defaultChoiceIndex = 0;
};

struct StatCmdDataVO {
    static constexpr std::string_view CmdName = "Stat";
    // A single word, since the parser takes the rest of the line as the text.
    std::string imageType;
    std::string text;
};

struct AudioCallCmdDataVO {
    static constexpr std::string_view CmdName = "AudioCall";
    std::string bundleName;
    std::string characterName;
    // The script gives these three values as pairs of key and value, in any order.
    int priceTier = 0;
};

struct ChoicesCmdDataVO {
    static constexpr std::string_view CmdName = "Choices";
    // Comes from ParseChoices and not from a "CMD" line. The position of a choice here equals its
    // choiceIndex, counted from 0.
    std::vector<InkChoiceVO> choices;
};

using AnyCmdRecord =
    std::variant<DialogueLineCmdData, FadeToBgCmdDataVO, PanToBgCmdDataVO, OpenFaceClosetCmdData, EnterNameCmdDataVO,
                 PlayMusicCmdDataVO, ShowItemCmdDataVO, ShowCardCmdDataVO, OpenClosetAllAvailableCmdDataVO,
                 OpenClosetCmdDataVO, OpenHairClosetCmdDataVO, ForceWearOutfitCmdDataVO, ForceWearHaircutCmdDataVO,
                 ForceWearPhenotypeCmdDataVO, LockClosetCmdDataVO, UnlockClosetCmdDataVO,
                 ForceWearFormerOutfitCmdDataVO, RandomRewardCmdDataVO, StartChooseItemCmdDataVO, BreadcrumbCmdDataVO,
                 AchievementCmdDataVO, FeedbackCmdDataVO, FeedbackImportantChoiceCmdDataVO, TimerStartCmdDataVO,
                 StatCmdDataVO, AudioCallCmdDataVO, ChoicesCmdDataVO>;

/// Any one of the records.
struct ICmdData {
    AnyCmdRecord record;

    // The view points to a constant of the record's type, so it stays valid after this object is
    // gone.
    std::string_view cmdName() const;
    /// For logs.
    std::string ToString() const;

    /// Null when it is a record of another kind.
    template <class Record>
    const Record* As() const {
        // The pointer leads into this object and must not outlive it or a change of its record.
        return std::get_if<Record>(&record);
    }
};

}  // namespace moonvale
