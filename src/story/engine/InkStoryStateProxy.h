#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "frame/hub/Proxy.h"
#include "story/engine/CmdData.h"

namespace moonvale {

/// What the story is showing right now.
struct InkStoryStateVO {
    enum class State { Init = -1, Command, Choice, StoryEnd };

    State currentState = State::Init;
    std::optional<ICmdData> currentStateData;

    /// Null unless choices are published.
    const ChoicesCmdDataVO* choices() const {
        return currentStateData ? currentStateData->As<ChoicesCmdDataVO>() : nullptr;
    }
};

/// Publishes each line's record and each set of choices, and blocks the story until they are dealt with.
class InkStoryStateProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "InkStoryStateProxy";
    static constexpr std::string_view InkStoryStateChanged = "InkStoryStateChanged";

    explicit InkStoryStateProxy(Facade& facade) : Proxy(facade, Name) {}

    const InkStoryStateVO& state() const { return state_; }

    void UpdateState(InkStoryStateVO::State newState);
    void UpdateStateWithDataAndSetStoryAsNotInteractable(InkStoryStateVO::State newState, ICmdData cmdData);

private:
    InkStoryStateVO state_;
};
inline constexpr Accessor<InkStoryStateProxy> GetInkStoryStateProxy;

namespace detail {
template <class Record>
inline constexpr auto StateChangedName = [] {
    constexpr std::string_view Prefix = InkStoryStateProxy::InkStoryStateChanged;
    std::array<char, Prefix.size() + Record::CmdName.size()> name{};
    std::ranges::copy(Record::CmdName, std::ranges::copy(Prefix, name.begin()).out);
    return name;
}();
}  // namespace detail

/// The notification that publishes a kind of record, such as "InkStoryStateChangedDialogueLine".
template <class Record>
inline constexpr Topic<InkStoryStateVO> InkStoryStateChanged{
    {detail::StateChangedName<Record>.data(), detail::StateChangedName<Record>.size()}};

}  // namespace moonvale
