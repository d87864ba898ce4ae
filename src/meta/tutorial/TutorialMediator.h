#pragma once

#include "frame/hub/Mediator.h"
#include "meta/tutorial/TutorialConfig.h"

namespace moonvale {

/// Drives the tutorial: windows that come up start its blocks, finished steps lead to the next, and every step is
/// announced to the overlay.
class TutorialMediator final : public Mediator {
public:
    static constexpr std::string_view Name = "TutorialMediator";

    explicit TutorialMediator(Facade& facade);

private:
    void Initialize(bool opensWindow);
    void OnStackChanged() const;
    void TryStartBlock(const std::string& windowName) const;
    void OnStepFinished(const TutorialStepVO* step) const;
    /// Null leaves the overlay as it is.
    void Present(const TutorialStepVO* step) const;
};

}  // namespace moonvale
