#pragma once

#include <optional>
#include <string>

#include "frame/hub/Proxy.h"

namespace moonvale {

/// Whether a step of the story is already due on the next frame.
class DelayedContinueProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "DelayedContinueProxy";

    explicit DelayedContinueProxy(Facade& facade) : Proxy(facade, Name) {}

    bool isContinuePending() const { return isContinuePending_; }
    void SetContinuePending(bool isPending) { isContinuePending_ = isPending; }

private:
    bool isContinuePending_ = false;
};
inline constexpr Accessor<DelayedContinueProxy> GetDelayedContinueProxy;

/// Registered while the story is being left.
class StoryEndedProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "StoryEndedProxy";

    explicit StoryEndedProxy(Facade& facade) : Proxy(facade, Name) {}
};
inline constexpr Accessor<StoryEndedProxy> GetStoryEndedProxy;

/// The last choice taken in this chapter; a reward bursts out of its button.
class LastChoiceClickedIndexProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "LastChoiceClickedIndexProxy";

    explicit LastChoiceClickedIndexProxy(Facade& facade) : Proxy(facade, Name) {}

    std::optional<int> choiceIndex() const { return choiceIndex_; }
    void SetIndex(std::optional<int> index) { choiceIndex_ = index; }

private:
    std::optional<int> choiceIndex_;
};
inline constexpr Accessor<LastChoiceClickedIndexProxy> GetLastChoiceClickedIndexProxy;

/// Registered while the name input is open; it names the story variable that is being edited.
class NameVariableCurrentlyInInputProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "NameVariableCurrentlyInInputProxy";

    NameVariableCurrentlyInInputProxy(Facade& facade, std::string variableName)
        : Proxy(facade, Name), variableName(std::move(variableName)) {}

    const std::string variableName;
};
inline constexpr Accessor<NameVariableCurrentlyInInputProxy> GetNameVariableCurrentlyInInputProxy;

}  // namespace moonvale
