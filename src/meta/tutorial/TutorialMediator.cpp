/*
 * Turns window and step events into tutorial progress. A window that comes up asks the proxy to
 * start the block belonging to it, a finished step asks for the next one, and both answers go
 * through Present, which announces the step under the topic of its kind. The player's place is
 * kept in the proxy and not here. No block starts before InitializeTutorial has arrived, because
 * the proxy refuses until InitializeFirstBlock has succeeded.
 */
#include "meta/tutorial/TutorialMediator.h"

#include "frame/common/Tolva.h"
#include "frame/hub/CurrentGameStateProxy.h"
#include "frame/windows/ViewManagerMediator.h"
#include "frame/windows/messages/ConnectionErrorWindow.h"
#include "meta/tutorial/TutorialProxy.h"
#include "meta/tutorial/TutorialStepTopics.h"
#include "meta/tutorial/TutorialTopics.h"
#include "meta/tutorial/TutorialUI.h"

namespace moonvale {
namespace {

/// A quick reload is over while the error window is still fading out, and taking no taps.
bool IsErrorDisplayed(const Facade& facade) {
    const auto error = GetConnectionErrorWindowMediator(facade);
    return error && error->window->node.activeInHierarchy() && error->window->node.blocksTaps();
}

}  // namespace

TutorialMediator::TutorialMediator(Facade& facade) : Mediator(facade, Name) {
    Observe(ClosableWindowStackChanged, [this] { OnStackChanged(); });
    Observe(OnWindowOpened, [this](const std::string& name) { TryStartBlock(name); });
    Observe(OnTutorialStepFinished, [this](const TutorialStepVO* step) { OnStepFinished(step); });
    Observe(RegisterHint, [this](const Node& root, std::string_view owner) {
        GetTutorialProxy(this->facade)->RegisterTutorialHint(owner, root);
    });
    Observe(RemoveHint, [this](const std::string& owner) {
        // Windows outlive the proxies when the application ends.
        if (const auto tutorial = GetTutorialProxy.IfRegistered(this->facade))
            tutorial->RemoveTutorialHint(owner);
    });
    Observe(InitializeTutorial, [this](bool opensWindow) { Initialize(opensWindow); });
}

void TutorialMediator::Initialize(bool opensWindow) {
    const auto tutorial = GetTutorialProxy(facade);
    // Comes before the early return because it also lets later windows start the block, even when
    // no window is to be opened here.
    const auto* block = tutorial->InitializeFirstBlock();
    if (!opensWindow)
        return;
    if (tutorial->IsTutorialFinished()) {
        facade.RemoveMediator(Name);
    } else if (block) {
        // The overlay has to be registered before the window opens: that opening can start the
        // block, and Present only sends notifications, which need a listener.
        if (!facade.HasMediator(TutorialUIMediator::Name)) {
            const auto overlay = Node::Instantiate(TutorialUIMediator::FallbackResource, WindowRoot(facade));
            overlay.SetActive(false);
            facade.Register<TutorialUIMediator>(Component::Attach<TutorialUI>(overlay));
        }
        SendNotification(OpenWindow, std::string(block->mediatorName));
    }
}

void TutorialMediator::OnStackChanged() const {
    const auto top = GetCurrentClosableWindowStackProxy(facade)->GetTopStackWindow();
    // With no closable window left, the current view counts, so closing a popup can start the
    // block of the view beneath it.
    const auto name = top ? top->mediatorName() : GetViewManagerMediator(facade)->CurrentMediatorName().value_or("");
    TryStartBlock(name);
}

void TutorialMediator::TryStartBlock(const std::string& windowName) const {
    // Behind a chapter's loading screen the lobby is still the current window.
    if (GetCurrentGameStateProxy(facade)->state() == GameState::Lobby)
        Present(GetTutorialProxy(facade)->TryStartBlock(windowName));
}

void TutorialMediator::OnStepFinished(const TutorialStepVO* step) const {
    const auto tutorial = GetTutorialProxy(facade);
    // A report for a step that is no longer current is dropped, so a late one cannot skip the step
    // that runs now.
    if (step && !tutorial->IsCurrentStep(step))
        return;
    if (const auto* next = tutorial->MakeStepForward())
        Present(next);
    else
        SendNotification(HideTutorialUI);
}

void TutorialMediator::Present(const TutorialStepVO* step) const {
    // TryStartBlock gives null both when no block fits and when a step is already running. Only
    // the second case goes on to the error check, which then hides the running step.
    if (!GetTutorialProxy(facade)->IsStepRunning())
        return;
    // The error window's button restarts the game's loading, and with it the block.
    if (IsErrorDisplayed(facade)) {
        Tolva::LogError("[Tutorial] Cannot perform tutorial step because error popup is displayed");
        return SendNotification(HideTutorialUI);
    }
    if (!step)
        return;
    if (std::holds_alternative<TutorialShowHintsVO>(*step))
        SendNotification(ShowHints, step);
    else if (std::holds_alternative<TutorialAdvisorVO>(*step))
        SendNotification(ShowAdvisor, step);
    else
        SendNotification(GestureAnimation, step);
}

}  // namespace moonvale
