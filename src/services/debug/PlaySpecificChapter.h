/*
 * Ties a panel, two dialogs and a command together through one request type. The panel holds a
 * chapter number and a callback. The first dialog's mediator is given an old and a new manifest
 * and keeps them in a request of the very type that the command's topic carries, along with a list
 * of variable rows. The second dialog supplies the input fields for one more name and value.
 */
#pragma once

#include "backend/content/Manifests.h"
#include "frame/windows/DialogWindow.h"
#include "platform/json/Json.h"

// Starts any released chapter of the previewed book, with story variables of the tester's choosing.
namespace moonvale {

// Body of the topic below, holding all that the command is told: where the book stood, where it
// should stand, and the variables to go with it.
struct PlaySpecificChapterDebugVO {
    ChapterManifest oldChapterManifest;
    ChapterManifest newChapterManifest;
    // Keyed by variable name, so a name occurs once, and each value is held as text.
    OrderedMap<std::string> variables;
};

inline constexpr Topic<PlaySpecificChapterDebugVO> PlaySpecificChapterDebug{"PlaySpecificChapterDebugCommand"};

/// Rewrites the book's progress to that chapter, then plays the book by the usual road.
class PlaySpecificChapterDebugCommand final : public Command<PlaySpecificChapterDebug> {
public:
    using Command::Command;

    void Execute(const Notification& notification) override;
};

/// Adds the choice of a chapter and its play button to a debug section, while a book is being previewed.
class PlaySpecificChapterPanel final : public Component {
public:
    // The panel knows nothing of the window around it, so whoever attaches it passes in what
    // should happen there through `onPlay`.
    PlaySpecificChapterPanel(Node sectionContent, Callback onPlay);

private:
    void OnEnable() override;
    void Play() const;

    Callback onPlay_;
    Node dropdown_;
    Button play_;
    // Chapter numbers start at 1 here, so the first chapter is the choice until another is made.
    int chapter_ = 1;
};

class EditChapterVariablesWindow final : public DialogWindow {
public:
    using DialogWindow::DialogWindow;

    // These children are looked up by path while the window is being constructed, so the paths
    // must match the names in the window's template.
    const Node items = Find("items/content");
    const Button add = Find<Button>("add");
    const Button start = Find<Button>("start");
};

class EditChapterVariablesWindowMediator final : public DialogMediator<EditChapterVariablesWindow> {
public:
    static constexpr std::string_view Name = "EditChapterVariablesWindowMediator";
    static constexpr std::string_view Resource = "UIEditChapterVariablesWindow";

    EditChapterVariablesWindowMediator(Facade& facade, std::shared_ptr<EditChapterVariablesWindow> window);

    void Show(const ChapterManifest& oldManifest, const ChapterManifest& newManifest);
    void AddItem(const std::string& name, const std::string& value);
    bool NeedTopMenu() const override { return false; }

private:
    void AskToDelete(const Node& row, const std::string& name);
    void Start();
    void ClearItems();

    // Lives as long as the mediator, not just for one showing, so it has to be filled again for
    // each pair of manifests.
    PlaySpecificChapterDebugVO request_;
    // Pairs a variable's name with the row that displays it. A vector does not refuse a repeated
    // name, unlike the map in the request.
    std::vector<std::pair<std::string, Node>> items_;
};
inline constexpr Accessor<EditChapterVariablesWindowMediator> GetEditChapterVariablesWindowMediator;

class AddChapterVariableWindow final : public DialogWindow {
public:
    using DialogWindow::DialogWindow;

    const InputField nameInput = Find<InputField>("nameInput");
    const InputField valueInput = Find<InputField>("valueInput");
    const Button add = Find<Button>("add");
};

class AddChapterVariableWindowMediator final : public DialogMediator<AddChapterVariableWindow> {
public:
    static constexpr std::string_view Name = "AddChapterVariableWindowMediator";
    static constexpr std::string_view Resource = "UIAddChapterVariableWindow";

    AddChapterVariableWindowMediator(Facade& facade, std::shared_ptr<AddChapterVariableWindow> window);

    bool NeedTopMenu() const override { return false; }
};
inline constexpr Accessor<AddChapterVariableWindowMediator> GetAddChapterVariableWindowMediator;

}  // namespace moonvale
