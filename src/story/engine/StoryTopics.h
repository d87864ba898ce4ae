#pragma once

#include <optional>
#include <string>

#include "frame/hub/Notification.h"
#include "story/engine/InkChoiceVO.h"

namespace moonvale {

struct LobbyBookDataVO;

struct LoadChapterContentsCommandInfoVO {
    /// Set for a new player's first book. The chapter loads in the same way.
    bool isTimeCritical = false;
};

/// Loads and starts the chapter that `CurrentlyPreviewingBookProxy` names.
inline constexpr Topic<std::optional<LoadChapterContentsCommandInfoVO>> LoadBookContents{"LoadBookContents"};
/// Everything of the chapter is registered: its saved state can be restored.
inline constexpr Topic<> InitializeLoadedBook{"InitializeLoadedBook"};
/// The stage is as the player left it, and the story may run.
inline constexpr Topic<> ChapterInitialized{"ChapterInitialized"};
inline constexpr Topic<> SaveChapterProgress{"SaveChapterProgress"};

/// Asks for the next line, unless something holds the story. False asks for the current line again.
inline constexpr Topic<std::optional<bool>> TryToContinueStory{"TryToContinueStory"};
/// The step itself, without the test and the frame's delay.
inline constexpr Topic<bool> ParseNextCmdAndContinue{"ParseNextCmdAndContinueCommand"};

inline constexpr Topic<> TypingOrMotionEnded{"TypingOrMotionEnded"};
inline constexpr Topic<InkChoiceVO> ChoiceSelected{"ChoiceSelected"};
inline constexpr Topic<> ShowItemCompleted{"ShowItemCompleted"};
/// The text typed into the name input.
inline constexpr Topic<std::string> InputCompleted{"InputCompleted"};

inline constexpr Topic<std::string> StoryBackgroundChanged{"StoryBackgroundChanged"};
inline constexpr Topic<std::string> StoryMusicTrackChanged{"StoryMusicTrackChanged"};

inline constexpr Topic<bool> StoryEnded{"StoryEnded"};
inline constexpr Topic<LobbyBookDataVO> CheckBookCompletionProgress{"CheckBookCompletionProgress"};
/// The body says whether the chapter was finished.
inline constexpr Topic<bool> UnloadStoryAndGoToLobby{"UnloadStoryAndGoToLobby"};

}  // namespace moonvale
