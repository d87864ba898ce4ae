/*
 * Starts a chosen chapter of the previewed book with edited story variables. The panel picks a
 * chapter number and opens the edit window, which lists the chapter's variables as rows, and a
 * second window can add more. Starting gathers the rows into a request and sends it as a
 * notification. The command takes such a request, rewrites the book's progress and the player's
 * data to match, and then asks the lobby to play the book.
 */
#include "services/debug/PlaySpecificChapter.h"

#include "backend/content/LoadedContentProxies.h"
#include "frame/windows/messages/CustomMessageWindow.h"
#include "lobby/LobbyTopics.h"
#include "lobby/books/LobbyBookProxies.h"
#include "services/debug/DebugControls.h"
#include "story/closet/PlayerOverallDataProxy.h"
#include "story/engine/BookProgressUtility.h"

namespace moonvale {

void PlaySpecificChapterDebugCommand::Execute(const Notification& notification) {
    const auto& [oldChapter, chapter, variables] = Body(notification);
    const auto bookId = oldChapter.GetFullId();
    GetCurrentlyPreviewingBookProxy(facade)->SetChapterManifest(chapter);
    // Clears the book's saved story state, so the chapter does not resume from an old position.
    BookProgressUtility::SetStoryStateFor(bookId, std::nullopt, std::nullopt);

    const auto lobby = GetLoadedLobbyBooksProxy(facade);
    const auto book = lobby->GetDataForBookIdOrNull(bookId);
    // Marks the chapter as started but not completed, so that the book's progress points at it.
    book->chapterProgress.hasAlreadyStarted = true;
    book->chapterProgress.hasCompleted = false;
    book->chapterProgress.chapterNumber = chapter.chapterNumber;
    book->chapterManifest = chapter;
    lobby->ReplaceDataForBookId(book->bookManifest, book);

    const auto player = GetPlayerOverallDataProxy(facade);
    // Must come before the assignments below, which replace the variables it sets up.
    player->InitializeForChapter(chapter);
    player->data.customVariablesMapping = OrderedMap<std::string>(variables);
    // The reset mapping gets the same values, so a chapter reset returns to the edited variables.
    player->data.chapterResetVariablesMapping = OrderedMap<std::string>(variables);
    // The player's name is also held in a field of its own, which has to agree with the variable.
    if (const auto name = variables.find("player_name"); name != variables.end())
        player->data.name = name->second;
    player->Save(chapter);
    player->NotifyPlayerDataChanged();

    // Progress is stored before the notification, so whatever starts the book finds the new
    // chapter.
    BookProgressUtility::SetChapterProgressFor(bookId, book->chapterProgress);
    SendNotification(TryPlayingBook, bookId);
}

PlaySpecificChapterPanel::PlaySpecificChapterPanel(Node sectionContent, Callback onPlay)
    : Component(std::move(sectionContent)), onPlay_(std::move(onPlay)), play_(Node::Instantiate("DebugButton", node)) {
    play_.SetName("PlaySpecificChapter");
    Text(play_).SetText("Play this chapter");
    Listen(play_.clicked(), [this] { Play(); });
}

// Rebuilds the chapter row each time the panel appears, because another book may be previewed by
// then.
void PlaySpecificChapterPanel::OnEnable() {
    const auto& facade = Facade::GetInstance();
    const auto previewed = GetCurrentlyPreviewingBookProxy.IfRegistered(facade);
    // Destroyed before the early return, so no row of an earlier book remains when nothing is
    // previewed.
    dropdown_.Destroy();
    play_.SetActive(static_cast<bool>(previewed));
    if (!previewed)
        return;

    const auto book =
        GetLoadedLobbyBooksProxy(facade)->GetDataForBookIdOrNull(previewed->chapterManifest().GetFullId());
    std::vector<std::string> numbers;
    for (int number = 1; number <= book->bookManifest.availableChapters; ++number)
        numbers.push_back(std::to_string(number));
    // Matches the row's initial index 0. Chapters count from 1, so index 2 selects chapter 3.
    chapter_ = 1;
    dropdown_ =
        DebugOptions::Create(node, "Chapter", numbers, 0, false, [this](int index) { chapter_ = index + 1; }).node;
    // The new row was added after the button, which therefore moves back below it.
    play_.SetAsLastSibling();
}

void PlaySpecificChapterPanel::Play() const {
    auto& facade = Facade::GetInstance();
    const auto& previewed = GetCurrentlyPreviewingBookProxy(facade)->chapterManifest();
    const auto chosen =
        GetLoadedBookChaptersManifestsProxy(facade)->GetForBookAndChapterNumber(previewed.GetFullId(), chapter_);
    // Without a manifest for the chosen chapter the press does nothing, and `onPlay_` is not
    // called.
    if (!chosen)
        return;
    Invoke(onPlay_);
    // Registered ahead of the edit window's use, because its add button looks this mediator up
    // directly.
    LoadAndRegisterWindowIfNotPresent<AddChapterVariableWindowMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<EditChapterVariablesWindowMediator>(facade)->Show(previewed, *chosen);
}

EditChapterVariablesWindowMediator::EditChapterVariablesWindowMediator(
    Facade& facade, std::shared_ptr<EditChapterVariablesWindow> window)
    : DialogMediator(facade, Name, window) {
    Listen(window->add.clicked(), [&facade] { GetAddChapterVariableWindowMediator(facade)->ShowDialog(); });
    Listen(window->start.clicked(), [this] { Start(); });
}

void EditChapterVariablesWindowMediator::Show(const ChapterManifest& oldManifest, const ChapterManifest& newManifest) {
    // Replaces the whole request, which also drops the variables of an earlier start.
    request_ = {oldManifest, newManifest};
    const auto player = GetPlayerOverallDataProxy(facade);
    // Loads the new chapter's variables into the player's data, from which the rows are filled.
    player->InitializeForChapter(newManifest);
    ClearItems();
    for (const auto& [name, value] : player->data.customVariablesMapping)
        if (PlayerOverallDataVO::ShouldIncludeVariableToCustomState(name))
            AddItem(name, value);
    ShowDialog();
}

void EditChapterVariablesWindowMediator::AddItem(const std::string& name, const std::string& value) {
    const auto row = Node::Instantiate("EditChapterVariableItem", window->items);
    // Only the displayed name is escaped; `items_` and the delete handler keep the raw one, which
    // becomes the variable's key.
    row.Find<Text>("variableName").SetText(EscapeMarkup(name));
    row.Find<InputField>("variableValue").SetText(value);
    Listen(row.Find<Button>("delete").clicked(), [this, row, name] { AskToDelete(row, name); });
    items_.emplace_back(name, row);
}

void EditChapterVariablesWindowMediator::AskToDelete(const Node& row, const std::string& name) {
    const auto answered = Guard([this, row](bool isConfirmed) {
        if (!isConfirmed)
            return;
        // Matches by row and not by name, so of two rows with the same name only the one asked
        // about goes.
        std::erase_if(items_, [&](const auto& item) { return item.second == row; });
        row.Destroy();
    });
    GetCustomMessageWindowMediator(facade)->ShowMessage(
        "Are you sure you want to delete variable " + EscapeMarkup(name) + "?", "Delete", answered, true, false);
}

void EditChapterVariablesWindowMediator::Start() {
    // Edited values exist only in the input fields until now, so they are read before ClearItems
    // destroys the rows.
    for (const auto& [name, row] : items_)
        request_.variables.emplace(name, row.Find<InputField>("variableValue").text());
    ClearItems();
    Close();
    SendNotification(PlaySpecificChapterDebug, request_);
}

void EditChapterVariablesWindowMediator::ClearItems() {
    // The list is emptied first and the rows are destroyed from the old copy, so `items_` never
    // refers to a destroyed row here.
    for (const auto& [name, row] : std::exchange(items_, {}))
        row.Destroy();
}

AddChapterVariableWindowMediator::AddChapterVariableWindowMediator(Facade& facade,
                                                                   std::shared_ptr<AddChapterVariableWindow> view)
    : DialogMediator(facade, Name, std::move(view)) {
    Listen(window->add.clicked(), [this] {
        GetEditChapterVariablesWindowMediator(this->facade)
            ->AddItem(window->nameInput.text(), window->valueInput.text());
        // The window is reused, so its fields are cleared for the next variable.
        window->nameInput.SetText("");
        window->valueInput.SetText("");
        Close();
    });
}

}  // namespace moonvale
