#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"

namespace moonvale {

/// What the main character looks like: the part of the player's record that story commands change.
struct WornLookVO {
    std::string phenotype;
    std::string haircut;
    std::string outfit;
    std::string somePreviousOutfit;

    bool IsKnown() const { return *this != WornLookVO{}; }
    bool operator==(const WornLookVO&) const = default;
};
BOOST_DESCRIBE_STRUCT(WornLookVO, (), (phenotype, haircut, outfit, somePreviousOutfit))

/// The main character of one book, and the facts of the story that carry over from chapter to chapter.
struct PlayerOverallDataVO {
    /// The story variables that mirror the look.
    static constexpr std::string_view PhenotypeVariable = "phenotype";
    static constexpr std::string_view HaircutVariable = "haircut";
    static constexpr std::string_view OutfitVariable = "outfit";
    static constexpr std::string_view SomePreviousOutfitVariable = "somePreviousOutfit";

    std::string name;
    std::string haircut;
    /// What was worn before the story last forced a change.
    std::string somePreviousOutfit;
    std::string outfit;
    std::string phenotype;
    std::vector<std::string> seenOutfits;
    /// The value, as text, of every story variable that changed or was restored.
    OrderedMap<std::string> customVariablesMapping;
    /// The variables at the end of the last finished chapter, which a restarted chapter begins with.
    OrderedMap<std::string> chapterResetVariablesMapping;
    bool hasChapterResetVariables = false;
    std::string lastChapterOutfit;
    std::string lastChapterHaircut;
    bool isClosetVisible = false;
    bool isClosetLocked = true;
    /// The next chapter start records the two closet flags as that chapter's starting values.
    bool needSaveClosetStatus = true;
    bool onBeginClosetVisible = false;
    bool onBeginClosetLocked = true;

    /// False for the look variables, which have fields of their own.
    static bool ShouldIncludeVariableToCustomState(std::string_view variable);
    /// Mirrors the look into the variables. A part that was never set leaves the story's own default alone.
    void UpdateCustomVariablesMapping();

    WornLookVO GetWornLook() const { return {phenotype, haircut, outfit, somePreviousOutfit}; }
    /// Puts the whole look on, also its empty parts, and mirrors it into the variables.
    void Wear(const WornLookVO& look);

    void SaveChapterResetVariables();
    void LoadChapterResetVariables();
    void ClearChapterVariables();

    /// The record as its file holds it: without the look variables.
    PlayerOverallDataVO ToStored() const;
    /// Completes a record that was read from its file.
    void OnLoaded();

    std::string ToString() const { return outfit + " " + haircut + " " + name; }
};
MOONVALE_RECORD(PlayerOverallDataVO, (name, SaveStatePropertyAttribute()), (haircut, SaveStatePropertyAttribute()),
                (somePreviousOutfit, SaveStatePropertyAttribute()), (outfit, SaveStatePropertyAttribute()),
                (phenotype, SaveStatePropertyAttribute()), (seenOutfits, SaveStatePropertyAttribute()),
                (customVariablesMapping, SaveStatePropertyAttribute(),
                 InFileAsLists("customVariableNames", "customVariableValues")),
                (chapterResetVariablesMapping, SaveStatePropertyAttribute(),
                 InFileAsLists("chapterResetVariableNames", "chapterResetVariableValues")),
                (hasChapterResetVariables, SaveStatePropertyAttribute()), lastChapterOutfit, lastChapterHaircut,
                (isClosetVisible, SaveStatePropertyAttribute()), (isClosetLocked, SaveStatePropertyAttribute()),
                needSaveClosetStatus, onBeginClosetVisible, onBeginClosetLocked)

}  // namespace moonvale
