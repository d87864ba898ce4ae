#pragma once

#include <string>

#include "frame/common/Version.h"
#include "platform/json/Record.h"
#include "story/closet/PlayerOverallDataVO.h"

namespace moonvale {

/// The saved ink state.
struct StoryStateJsonDataVO {
    std::string stateJson;
    /// The chapter manifest's version when the state was saved.
    Version lastSavedVersion;
    std::string lastOpenedLanguageCode;
    /// The look at the saved point of the story. The player's record is written at every change, so it may be ahead
    /// of the story, and the lines in between play again over this look, not over the later one. Unknown in a state
    /// from the save service, or from a version that did not keep it.
    WornLookVO look;
};
MOONVALE_RECORD(StoryStateJsonDataVO, (stateJson, SaveStatePropertyAttribute()),
                (lastSavedVersion, SaveStatePropertyAttribute()),
                (lastOpenedLanguageCode, SaveStatePropertyAttribute()), look)

/// The saved state of the stage.
struct CurrentChapterCustomStateVO {
    std::string currentMusicTrack;
    std::string currentBackground;
    /// Whether the first step after a restore continues the ink story: true after a choice, false after a line.
    bool shouldForceContinue = false;
    bool isChoiceTimerActive = false;
    float choiceTimerDuration = 0;
    /// Counted from 1.
    int choiceTimerDefaultIndex = 0;
    std::string feedbackPopupText;
};
MOONVALE_RECORD(CurrentChapterCustomStateVO, (currentMusicTrack, SaveStatePropertyAttribute()),
                (currentBackground, SaveStatePropertyAttribute()), (shouldForceContinue, SaveStatePropertyAttribute()),
                (isChoiceTimerActive, SaveStatePropertyAttribute()),
                (choiceTimerDuration, SaveStatePropertyAttribute()),
                (choiceTimerDefaultIndex, SaveStatePropertyAttribute()),
                (feedbackPopupText, SaveStatePropertyAttribute()))

/// How far the player is in a book.
struct BookProgressCurrentChapterVO {
    static constexpr int FirstChapter = 1;

    /// The chapter being played, or the one to play next.
    int chapterNumber = FirstChapter;
    Version chapterVersion;
    bool hasAlreadyStarted = false;
    /// The last available chapter has been finished.
    bool hasCompleted = false;
};
MOONVALE_RECORD(BookProgressCurrentChapterVO, (chapterNumber, SaveStatePropertyAttribute()),
                (chapterVersion, SaveStatePropertyAttribute()), (hasAlreadyStarted, SaveStatePropertyAttribute()),
                (hasCompleted, SaveStatePropertyAttribute()))

}  // namespace moonvale
