#pragma once

#include "frame/hub/Proxy.h"

namespace moonvale {

enum class GameState { Loading, Lobby, Chapter };

inline constexpr Topic<> GameStateChanged{"GameStateChanged"};

/// Which part of the game is on screen.
class CurrentGameStateProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "CurrentGameStateProxy";

    explicit CurrentGameStateProxy(Facade& facade) : Proxy(facade, Name) {}

    GameState state() const { return state_; }
    void SetState(GameState newState) {
        if (std::exchange(state_, newState) != newState)
            SendNotification(GameStateChanged);
    }

    std::string_view GetAnalyticsState() const {
        return state_ == GameState::Loading ? "loading" : state_ == GameState::Lobby ? "lobby" : "story";
    }

private:
    GameState state_ = GameState::Loading;
};
inline constexpr Accessor<CurrentGameStateProxy> GetCurrentGameStateProxy;

}  // namespace moonvale
