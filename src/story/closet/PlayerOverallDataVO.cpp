/*
 * Keeps the look fields and the story variables of the same meaning in step, driven by one table
 * of names and fields. In memory the look is held in both places; the stored form keeps only the
 * fields, and loading fills the variables from them again.
 */
#include "story/closet/PlayerOverallDataVO.h"

#include <algorithm>
#include <array>

namespace moonvale {
namespace {

using VO = PlayerOverallDataVO;

constexpr std::array LookVariables{
    std::pair{VO::PhenotypeVariable, &VO::phenotype},
    std::pair{VO::HaircutVariable, &VO::haircut},
    std::pair{VO::OutfitVariable, &VO::outfit},
    std::pair{VO::SomePreviousOutfitVariable, &VO::somePreviousOutfit},
};

}  // namespace

bool PlayerOverallDataVO::ShouldIncludeVariableToCustomState(std::string_view variable) {
    return std::ranges::none_of(LookVariables, [&](const auto& look) { return look.first == variable; });
}

void PlayerOverallDataVO::UpdateCustomVariablesMapping() {
    for (const auto& [variable, field] : LookVariables)
        if (!(this->*field).empty())
            customVariablesMapping[std::string(variable)] = this->*field;
}

void PlayerOverallDataVO::Wear(const WornLookVO& look) {
    phenotype = look.phenotype;
    haircut = look.haircut;
    outfit = look.outfit;
    somePreviousOutfit = look.somePreviousOutfit;
    // `UpdateCustomVariablesMapping` would not do here: it skips empty parts, so a part that the
    // new look leaves empty would keep its former value in the variables.
    OnLoaded();
}

void PlayerOverallDataVO::SaveChapterResetVariables() {
    chapterResetVariablesMapping = OrderedMap<std::string>(customVariablesMapping);
    hasChapterResetVariables = true;
}

void PlayerOverallDataVO::LoadChapterResetVariables() {
    // The flag tells a snapshot that was saved empty, which clears the variables, from one that
    // was never saved, which leaves them as they are.
    if (hasChapterResetVariables)
        customVariablesMapping = OrderedMap<std::string>(chapterResetVariablesMapping);
}

void PlayerOverallDataVO::ClearChapterVariables() {
    customVariablesMapping.clear();
    chapterResetVariablesMapping.clear();
    hasChapterResetVariables = false;
}

PlayerOverallDataVO PlayerOverallDataVO::ToStored() const {
    // The variables are removed from a copy, so the record in use keeps its mirrored look.
    PlayerOverallDataVO stored = *this;
    for (const auto& [variable, field] : LookVariables) {
        stored.customVariablesMapping.erase(std::string(variable));
        stored.chapterResetVariablesMapping.erase(std::string(variable));
    }
    return stored;
}

void PlayerOverallDataVO::OnLoaded() {
    for (const auto& [variable, field] : LookVariables)
        customVariablesMapping[std::string(variable)] = this->*field;
}

}  // namespace moonvale
