/*
 * Keeps the player's place: the block and the last reported step in the saved record, the running
 * step only in memory, with -1 for none. InitializeFirstBlock opens the gate, TryStartBlock enters
 * step 0 when the block's window is up and its conditions hold, and MakeStepForward advances until
 * FinishBlock moves on to the next block. A block interrupted by a restart therefore begins again
 * at step 0. LoadConfig has to fill the blocks before hints are registered, since
 * RegisterTutorialHint ignores them until then.
 */
#include "meta/tutorial/TutorialProxy.h"

#include <fmt/format.h>

#include "cloudsave/CloudSaveTopics.h"
#include "frame/common/CollectionExtensions.h"
#include "frame/windows/ViewManagerMediator.h"
#include "meta/tutorial/TutorialStepTopics.h"
#include "platform/async/FrameLoop.h"
#include "services/analytics/AnalyticsTopics.h"

namespace moonvale {
namespace {

/// The least time between two saves within a block.
constexpr double SyncWait = 0.5;

}  // namespace

Button TutorialHint::SelectableOf(const Node& root) {
    // The walk begins at the root itself and the nearest tap area wins, so a label inside a button
    // finds that button.
    for (Node node = root; node; node = node.parent())
        if (Button(node).isTapArea())
            return Button(node);
    return {};
}

void TutorialHint::UpdateRestriction(int currentBlock) const {
    // A button listed by block 2 stays disabled while the current block is 0, 1 or 2, and is
    // enabled from 3 on. NotLocked is ruled out first: as -1 it is below any block index, and the
    // tutorial would enable buttons it has no say over.
    if (blockRestriction != NotLocked && selectable)
        selectable.SetInteractable(blockRestriction < currentBlock);
}

TutorialProxy::TutorialProxy(Facade& facade) : StorageFileProxy(facade, Name) {
    // Asked before LoadOrCreate, which may create the very record whose absence marks a new start.
    tutorialStarted_ = !IsDataExistsInStorage();
    LoadOrCreate();
}

void TutorialProxy::LoadConfig() {
    isInitialized_ = false;
    currentStepId_ = -1;
    if (blocks_.empty()) {
        blocks_ = TutorialConfig::Load(data.fullTutorial);
        blocksAreFull_ = data.fullTutorial;
    }
}

void TutorialProxy::OnSaved() {
    // Before LoadConfig there is no list to replace; it will pick the kind from the record itself.
    if (!blocks_.empty() && blocksAreFull_ != data.fullTutorial)
        FollowTutorialKind();
    UpdateButtonRestrictions();
}

void TutorialProxy::FollowTutorialKind() {
    blocks_ = TutorialConfig::Load(data.fullTutorial);
    blocksAreFull_ = data.fullTutorial;
    // A running step belongs to the other list; the block starts again when its window next opens.
    if (std::exchange(currentStepId_, -1) >= 0)
        SendNotification(HideTutorialUI);
    for (auto& [key, hint] : hintsCache_) {
        // Buttons locked by the old list are released first, because the new list may not mention
        // them and UpdateRestriction leaves unlisted buttons alone. OnSaved then applies the new
        // locks.
        if (hint.blockRestriction != TutorialHint::NotLocked && hint.selectable)
            hint.selectable.SetInteractable(true);
        hint.blockRestriction = GetButtonRestriction(key);
    }
}

const TutorialBlockVO* TutorialProxy::InitializeFirstBlock() {
    if (isInitialized_ || !CurrentBlock())
        return nullptr;
    UpdateButtonRestrictions();
    isInitialized_ = true;
    return CurrentBlock();
}

const TutorialStepVO* TutorialProxy::TryStartBlock(std::string_view mediatorName) {
    const auto* block = CurrentBlock();
    if (!isInitialized_ || IsStepRunning() || !block || block->mediatorName != mediatorName ||
        !CheckBlockConditions(*block))
        return nullptr;
    currentStepId_ = 0;
    if (std::exchange(tutorialStarted_, false))
        SendNotification(TutorialStarted, data.fullTutorial);
    return CurrentStep();
}

bool TutorialProxy::CheckBlockConditions(const TutorialBlockVO& block) {
    return std::ranges::all_of(block.conditions, [](const auto holds) { return holds(); });
}

const TutorialStepVO* TutorialProxy::MakeStepForward() {
    if (!CurrentStep())
        return nullptr;
    // Steps that are replayed after a restart were reported the first time.
    if (data.finishedStep < currentStepId_) {
        // Steps count from 0 but are reported from 1: finishing step 2 with finishedStep at 1
        // reports number 3 and stores 2. On a replay 2 < 2 fails, and nothing is sent.
        SendNotification(TutorialProgress, data.fullTutorial,
                         fmt::format("{}-{}", CurrentBlock()->analyticsDescription, currentStepId_ + 1));
        data.finishedStep = currentStepId_;
    }
    ++currentStepId_;
    if (!CurrentStep())
        return FinishBlock();
    // A step that ends sooner is left to the next save; FinishBlock saves regardless of the time.
    if (FrameLoop::time() - lastSync_ > SyncWait)
        Synchronize();
    return CurrentStep();
}

const TutorialStepVO* TutorialProxy::FinishBlock() {
    // Cleared first, or TryStartBlock below would refuse the next block as though a step were
    // still running.
    currentStepId_ = -1;
    ++data.currentBlock;
    data.finishedStep = -1;
    Synchronize();

    if (const auto* next = CurrentBlock())
        return next->autoStart ? TryStartBlock(GetViewManagerMediator(facade)->CurrentMediatorName().value_or(""))
                               : nullptr;
    SendNotification(TutorialFinished, data.fullTutorial);
    hintsCache_.clear();
    return nullptr;
}

void TutorialProxy::Synchronize() {
    Save();
    SendNotification(SynchronizeGameState, SynchronizationRequestConfig::Important());
    lastSync_ = FrameLoop::time();
}

void TutorialProxy::RegisterTutorialHint(std::string_view parent, const Node& root) {
    if (blocks_.empty())
        return;
    const std::string key = fmt::format("{}/{}", parent, root.name());
    const TutorialHint hint{std::string(parent), root, GetButtonRestriction(key), TutorialHint::SelectableOf(root)};
    hintsCache_.try_emplace(key, hint);
    hint.UpdateRestriction(data.currentBlock);
}

void TutorialProxy::RemoveTutorialHint(std::string_view parent) {
    std::erase_if(hintsCache_, [&](const auto& entry) { return entry.second.parent == parent; });
}

Node TutorialProxy::GetTutorialHint(std::string_view key) const {
    const auto found = hintsCache_.find(key);
    return found == hintsCache_.end() ? Node() : found->second.root;
}

int TutorialProxy::GetButtonRestriction(std::string_view key) const {
    // Searched from the last block back, so a button listed by blocks 1 and 3 gets 3 and stays
    // locked until the later one ends.
    for (int index = static_cast<int>(blocks_.size()) - 1; index >= 0; --index)
        if (Contains(blocks_[index]->buttonsToUnlock, key))
            return index;
    return TutorialHint::NotLocked;
}

void TutorialProxy::UpdateButtonRestrictions() const {
    for (const auto& entry : hintsCache_)
        entry.second.UpdateRestriction(data.currentBlock);
}

}  // namespace moonvale
