/*
 * Holds the stage values of the running chapter, read through customData() and changed through the
 * setters. Those for the background, the music and the forced continue send
 * CurrentChapterCustomDataUpdated, which carries no value, so an observer reads the new one back
 * from here. The popup text and the choice timer change without a notification.
 */
#pragma once

#include "frame/hub/Proxy.h"
#include "story/engine/BookProgressRecords.h"

namespace moonvale {

inline constexpr Topic<> CurrentChapterCustomDataUpdated{"CurrentChapterCustomDataUpdated"};

/// The stage state of the running chapter. It is saved together with the ink state, never by itself.
class CurrentChapterCustomStateProxy final : public DataProxy<CurrentChapterCustomStateVO> {
public:
    static constexpr std::string_view Name = "CurrentChapterCustomStateProxy";
    static constexpr Topic<> CurrentDataUpdated = CurrentChapterCustomDataUpdated;

    explicit CurrentChapterCustomStateProxy(Facade& facade) : DataProxy(facade, Name) {}

    const CurrentChapterCustomStateVO& customData() const { return data; }

    void SetBackground(std::string_view name) { Announce(data.currentBackground, name); }
    void SetMusicTrack(std::string_view name) { Announce(data.currentMusicTrack, name); }
    void SetForceContinue(bool shouldForceContinue) { Announce(data.shouldForceContinue, shouldForceContinue); }
    void SetFeedbackPopupText(std::string_view text) { data.feedbackPopupText = text; }

    void SetChoiceTimer(float duration, int defaultIndex) {
        data.isChoiceTimerActive = true;
        data.choiceTimerDuration = duration;
        data.choiceTimerDefaultIndex = defaultIndex;
    }
    void ResetChoiceTimer() {
        SetChoiceTimer(0, 0);
        // Cleared after the call, because SetChoiceTimer marks the timer active; the other order
        // would leave a timer of length 0 running.
        data.isChoiceTimerActive = false;
    }

private:
    // Notifies even when the field already held this value.
    void Announce(auto& field, const auto& value) {
        field = value;
        SendNotification(CurrentChapterCustomDataUpdated);
    }
};
inline constexpr Accessor<CurrentChapterCustomStateProxy> GetCurrentChapterCustomStateProxy;

}  // namespace moonvale
