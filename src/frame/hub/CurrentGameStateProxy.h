/*
 * Holds the current state as text and announces each change through the hub. The notification
 * carries no body, so observers read the new state back from the proxy.
 */
#pragma once

#include "frame/common/Tolva.h"
#include "frame/hub/Proxy.h"

namespace moonvale {

/// The three states, as the text that the proxy holds.
struct GameState {
    static constexpr std::string_view Loading = "Loading";
    static constexpr std::string_view Lobby = "Lobby";
    static constexpr std::string_view Chapter = "Chapter";
};

inline constexpr Topic<> GameStateChanged{"GameStateChanged"};

/// Which part of the game is on screen.
class CurrentGameStateProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "CurrentGameStateProxy";

    explicit CurrentGameStateProxy(Facade& facade) : Proxy(facade, Name) {}

    // The view points into the proxy's own string, so copy it to keep it past the next change.
    std::string_view state() const { return state_; }
    void SetState(std::string_view newState) {
        // Setting the same state again sends nothing. The new text is stored before sending, so
        // observers already see it.
        if (state_ != newState) {
            state_ = newState;
            SendNotification(GameStateChanged);
        }
    }

    std::string_view GetAnalyticsState() const {
        if (state_ == GameState::Loading)
            return "loading";
        if (state_ == GameState::Lobby)
            return "lobby";
        if (state_ == GameState::Chapter)
            return "story";
        // `SetState` takes any text, so one outside the three known states ends here with an empty
        // result.
        Tolva::LogError("Game state not determined");
        return {};
    }

private:
    std::string state_{GameState::Loading};
};
inline constexpr Accessor<CurrentGameStateProxy> GetCurrentGameStateProxy;

}  // namespace moonvale
