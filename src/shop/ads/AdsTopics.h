#pragma once

#include <string>

#include "frame/hub/CurrentGameStateProxy.h"

namespace moonvale {

struct ShowInterstitialAdConfig {
    std::string source;
    /// The advertisement is only shown while the game is in this state.
    std::string gameState{GameState::Loading};
};

inline constexpr Topic<> InitializeAdMediation{"InitializeAdMediationCommand"};
inline constexpr Topic<ShowInterstitialAdConfig> ShowInterstitialAd{"ShowInterstitialAdCommand"};

}  // namespace moonvale
