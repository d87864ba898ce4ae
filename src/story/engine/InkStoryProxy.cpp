/*
 * Keeps the ink story and the player's record in step in both directions. ApplyCustomVariables
 * loads the recorded texts into the story, and then has ObserveVariablesState register the
 * observers that write later changes back and save them. SetVariable brings in text from outside
 * the script, and UpdateSavableState takes the resume point, the story's state together with the
 * player's look.
 */
#include "story/engine/InkStoryProxy.h"

#include <fmt/format.h>

#include "backend/content/LoadedContentProxies.h"
#include "frame/common/StringExtensions.h"
#include "frame/common/Tolva.h"
#include "platform/sdk/CrashReporter.h"
#include "story/closet/PlayerOverallDataProxy.h"
#include "story/engine/TypedText.h"

namespace moonvale {
namespace {

/// The record keeps only texts, so what the variable holds now helps to tell what a text stands for.
ink::Variable FromText(const std::string& text, const ink::Variable& current) {
    if (std::holds_alternative<ink::ListText>(current))
        return ink::ListText{text};
    if (std::holds_alternative<ink::DivertPath>(current))
        return ink::DivertPath{text};

    // An integer is tried before a float, so "3" comes back as an integer and "2.5" as a float;
    // text that is neither stays a string.
    ink::Variable value = text;
    if (const auto integer = ParseInt(text))
        value = *integer;
    else if (const auto number = ParseFloat(text))
        value = *number;
    // A name such as "007" would not survive being a number.
    return std::holds_alternative<std::string>(current) && ink::ToString(value) != text ? text : value;
}

}  // namespace

std::string InkStoryProxy::ContinueAndTrim(std::chrono::steady_clock::time_point deadline) {
    return std::string(Trim(story_.Continue(deadline)));
}

void InkStoryProxy::UpdateSavableState() {
    try {
        // The story is saved first: if that throws, neither member has changed and the previous
        // resume point still stands.
        savableStateJson_ = story_.SaveState();
        if (const auto player = GetPlayerOverallDataProxy.IfRegistered(facade))
            savableLook_ = player->playerData().GetWornLook();
    } catch (const std::exception& failure) {
        Tolva::LogError(fmt::format("Error while updating savable state: {0}", failure.what()));
        CrashReporter::LogException(failure);
    }
}

void InkStoryProxy::SetVariable(std::string_view name, std::string_view value) {
    const auto current = story_.GetVariable(name);
    // The comparison below uses the guarded form, so confirming an unchanged name sets nothing in
    // the story.
    const ink::Variable guarded = GuardTypedText(value);
    if (!current)
        Tolva::LogError("Variable name " + std::string(name) + " not found in this Ink story");
    else if (current != guarded)
        story_.SetVariable(name, guarded);
}

std::optional<std::string> InkStoryProxy::GetVariableText(std::string_view name) const {
    const auto value = story_.GetVariable(name);
    return value ? std::optional(ink::ToString(*value)) : std::nullopt;
}

void InkStoryProxy::ApplyCustomVariables() {
    // A copy, because the observer writes to the map.
    const auto variables = GetPlayerOverallDataProxy(facade)->playerData().customVariablesMapping;
    for (const auto& [name, text] : variables) {
        // Caught for each variable, so one that the story refuses does not keep the rest from
        // being applied. A recorded name that the story lacks is passed over without a log.
        try {
            const auto current = story_.GetVariable(name);
            if (current && ink::ToString(*current) != text)
                story_.SetVariable(name, FromText(text, *current));
        } catch (const ink::Error& failure) {
            Tolva::LogError(failure.what());
            CrashReporter::LogException(failure);
        }
    }
    ObserveVariablesState();
}

void InkStoryProxy::ObserveVariablesState() {
    // The flag is set on the first call, so applying the variables again adds no second observer.
    if (std::exchange(alreadyObserving_, true))
        return;
    // The record and the manifest are looked up at the moment of the change, and each change is
    // saved at once.
    const auto record = [this](const std::string& name, const ink::Variable& value) {
        const auto player = GetPlayerOverallDataProxy(facade);
        player->SetCustomVariable(name, ink::ToString(value));
        player->Save(GetCurrentChapterManifestProxy(facade)->manifest());
    };
    for (const std::string& name : story_.variableNames())
        story_.ObserveVariable(name, record);
}

// Leaves alreadyObserving_ set, so a later ObserveVariablesState on this proxy registers nothing.
void InkStoryProxy::Clear() {
    for (const std::string& name : story_.variableNames())
        story_.RemoveVariableObserver(name);
}

}  // namespace moonvale
