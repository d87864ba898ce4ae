#pragma once

#include "story/closet/PlayerOverallDataProxy.h"
#include "story/engine/StoryCommand.h"
#include "story/stage/StageTopics.h"

// The script lines that open a closet or dress the character, and the closet button. A closet that the story opens
// holds it until a choice is confirmed (ClosetChoiceCommands.h); one with nothing to offer is logged and skipped.
namespace moonvale {

/// Lets the story go on from whichever closet line holds it.
void ContinueStoryAfterCloset(Facade& facade);

class OpenFaceClosetCommand final : public StoryCommand<OpenFaceClosetCmdData> {
public:
    using StoryCommand::StoryCommand;

private:
    void Run(const OpenFaceClosetCmdData&) override;
};

class OpenHairClosetCommand final : public StoryCommand<OpenHairClosetCmdDataVO> {
public:
    using StoryCommand::StoryCommand;

private:
    void Run(const OpenHairClosetCmdDataVO& data) override;
};

class OpenOutfitClosetCommand final : public StoryCommand<OpenClosetCmdDataVO> {
public:
    using StoryCommand::StoryCommand;

private:
    void Run(const OpenClosetCmdDataVO& data) override;
};

/// Offers every outfit seen so far, after dropping the special ones from that list for good.
class OpenOutfitClosetAllAvailableCommand final : public StoryCommand<OpenClosetAllAvailableCmdDataVO> {
public:
    using StoryCommand::StoryCommand;

private:
    void Run(const OpenClosetAllAvailableCmdDataVO&) override;
};

/// Remembers the outfit that it takes off.
class ForceWearOutfitCommand final : public StoryCommand<ForceWearOutfitCmdDataVO> {
public:
    using StoryCommand::StoryCommand;

private:
    void Run(const ForceWearOutfitCmdDataVO& data) override;
};

class ForceWearFormerOutfitCommand final : public StoryCommand<ForceWearFormerOutfitCmdDataVO> {
public:
    using StoryCommand::StoryCommand;

private:
    void Run(const ForceWearFormerOutfitCmdDataVO&) override;
};

class ForceWearHaircutCommand final : public StoryCommand<ForceWearHaircutCmdDataVO> {
public:
    using StoryCommand::StoryCommand;

private:
    void Run(const ForceWearHaircutCmdDataVO& data) override;
};

/// Acts as if the phenotype had been confirmed in a face closet.
class ForceWearPhenotypeCommand final : public StoryCommand<ForceWearPhenotypeCmdDataVO> {
public:
    using StoryCommand::StoryCommand;

private:
    void Run(const ForceWearPhenotypeCmdDataVO& data) override;
};

template <class Record, bool IsLocked>
class SetClosetLockedCommand final : public StoryCommand<Record> {
public:
    using StoryCommand<Record>::StoryCommand;

private:
    void Run(const Record&) override {
        GetPlayerOverallDataProxy(this->facade)->SetClosetLocked(IsLocked);
        this->ContinueStory();
    }
};
using LockClosetCommand = SetClosetLockedCommand<LockClosetCmdDataVO, true>;
using UnlockClosetCommand = SetClosetLockedCommand<UnlockClosetCmdDataVO, false>;

/// Opens the player's own closet, while the story waits for a tap or for a choice.
class OpenUserClosetCommand final : public Command<ClosetButtonPressed> {
public:
    using Command::Command;

    void Execute(const Notification&) override;

private:
    void Show();
};

}  // namespace moonvale
