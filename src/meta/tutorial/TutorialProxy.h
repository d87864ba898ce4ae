#pragma once

#include <map>

#include "frame/persistence/StorageFileProxy.h"
#include "meta/tutorial/TutorialConfig.h"
#include "platform/scene/Widgets.h"

namespace moonvale {

struct TutorialProgressVO {
    /// A new player gets the full tutorial, everyone else the lite one.
    bool fullTutorial = false;
    /// Past the last block, the tutorial is finished.
    int currentBlock = 0;
    /// The last step of the current block that was reported to analytics.
    int finishedStep = -1;
};
MOONVALE_RECORD(TutorialProgressVO, (fullTutorial, SaveStatePropertyAttribute()),
                (currentBlock, SaveStatePropertyAttribute()), (finishedStep, SaveStatePropertyAttribute()))

/// An element that a step may point at.
struct TutorialHint {
    static constexpr int NotLocked = -1;

    /// The button that `root` is, or is a part of; empty when there is none.
    static Button SelectableOf(const Node& root);
    void UpdateRestriction(int currentBlock) const;

    /// The owning mediator's name.
    std::string parent;
    Node root;
    /// The block whose end unlocks the element.
    int blockRestriction = NotLocked;
    Button selectable;
};

/// The player's place in the tutorial, the step that is running, and the elements that steps point at.
class TutorialProxy final : public StorageFileProxy<TutorialProgressVO> {
public:
    static constexpr std::string_view Name = "TutorialProxy";

    explicit TutorialProxy(Facade& facade);

    /// Also true while no tutorial is loaded.
    bool IsTutorialFinished() const { return !CurrentBlock(); }
    bool IsStepRunning() const { return currentStepId_ >= 0; }
    bool IsCurrentStep(const TutorialStepVO* step) const { return step == CurrentStep(); }

    /// Abandons a running block; none starts again before `InitializeFirstBlock`.
    void LoadConfig();
    /// Null when it has been called already, or nothing is left to play.
    const TutorialBlockVO* InitializeFirstBlock();
    /// These give the step to show now, if any.
    const TutorialStepVO* TryStartBlock(std::string_view mediatorName);
    const TutorialStepVO* MakeStepForward();

    void RegisterTutorialHint(std::string_view parent, const Node& root);
    void RemoveTutorialHint(std::string_view parent);
    /// Empty when there is none.
    Node GetTutorialHint(std::string_view key) const;

private:
    std::filesystem::path GetFilePath() const override { return GetPath("tutorial"); }
    /// Progress from the save service may lie beyond the block that locks a button, or ask for the other kind of
    /// tutorial than the one this run started with.
    void OnSaved() override;
    void FollowTutorialKind();

    const TutorialBlockVO* CurrentBlock() const { return TutorialConfig::GetBlock(blocks_, data.currentBlock); }
    const TutorialStepVO* CurrentStep() const { return TutorialConfig::GetStep(CurrentBlock(), currentStepId_); }
    static bool CheckBlockConditions(const TutorialBlockVO& block);
    const TutorialStepVO* FinishBlock();
    int GetButtonRestriction(std::string_view key) const;
    void UpdateButtonRestrictions() const;
    void Synchronize();

    TutorialConfig::Blocks blocks_;
    /// The kind of tutorial that `blocks_` holds.
    bool blocksAreFull_ = false;
    std::map<std::string, TutorialHint, std::less<>> hintsCache_;
    bool isInitialized_ = false;
    /// The record was created in this run, and the start has not been reported yet.
    bool tutorialStarted_ = false;
    int currentStepId_ = -1;
    double lastSync_ = 0;
};
inline constexpr Accessor<TutorialProxy> GetTutorialProxy;

}  // namespace moonvale
