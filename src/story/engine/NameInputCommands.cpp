/*
 * Takes a name request from the script to the player and back. The first command registers which
 * variable is being edited, and opens the window once the current character is hidden. The second
 * finds that variable again when a name is confirmed, stores the name, and continues the story
 * after the window has closed.
 */
#include "story/engine/NameInputCommands.h"

#include "story/closet/PlayerOverallDataProxy.h"
#include "story/engine/ChapterProxies.h"
#include "story/engine/InkStoryProxy.h"
#include "story/engine/NameInputWindow.h"
#include "story/engine/TypedText.h"
#include "story/stage/UIStoryMediator.h"

namespace moonvale {

void OpenNameInputWindowCommand::Run(const EnterNameCmdDataVO& data) {
    const auto variable = GetInkStoryProxy(facade)->story().GetVariable(data.targetVariableName);
    const auto* current = variable ? std::get_if<std::string>(&*variable) : nullptr;
    facade.Register<NameVariableCurrentlyInInputProxy>(data.targetVariableName);
    GetUIStoryMediator(facade)->uiStory->HideCurrentCharacterIfPresent(
        Guard([this, caption = data.caption, text = current ? UnguardTypedText(*current) : ""] {
            GetNameInputMediator(facade)->Show(caption, text);
        }));
}

void ApplyInputFieldReturnValueCommand::Execute(const Notification& notification) {
    // Without a registered variable there is nothing to write to, so the input is dropped.
    const auto input = GetNameVariableCurrentlyInInputProxy.IfRegistered(facade);
    if (!input)
        return;
    const std::string& text = Body(notification);
    GetInkStoryProxy(facade)->SetVariable(input->variableName, text);
    const auto player = GetPlayerOverallDataProxy(facade);
    // Written here too, since SetVariable skips a value that the story already holds, and then no
    // observer would record it.
    player->SetCustomVariable(input->variableName, GuardTypedText(text));
    if (input->variableName == InkStoryProxy::PlayerNameVariable)
        player->SetName(text);

    GetNameInputMediator(facade)->Close(Guard([this] {
        // Removed before the story goes on, as the next line may ask for another name and register
        // its own variable.
        facade.RemoveProxy(NameVariableCurrentlyInInputProxy::Name);
        ContinueStoryAfter(facade, EnterNameCmdDataVO::CmdName);
    }));
}

}  // namespace moonvale
