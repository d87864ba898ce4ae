/*
 * Declares the conflict window as two panels of one type, and the mediator that asks the player to
 * pick one. The public method queues its callers and passes a callback to the private one that
 * shows the window; either button then leads to `Resolve`, which closes the window and hands the
 * choice back.
 */
#pragma once

#include "cloudsave/ConflictResolution.h"
#include "frame/common/SimpleSemaphore.h"
#include "frame/windows/DialogWindow.h"

namespace moonvale {

struct LobbyBookDataVO;

/// One side of the conflict window.
class StateUIHolder final : public Component {
public:
    using Component::Component;

    void Show(const Facade& facade, const OrvPublicPlayerState& state);
    void ShowCover() const;

    const Button choose = Find<Button>("choose");

private:
    const Image bookPreview_ = Find<Image>("bookPreview");
    const Text currentBook_ = Find<Text>("currentBook");
    const Text currentChapter_ = Find<Text>("currentChapter");
    const Text diamonds_ = Find<Text>("diamonds/amount");
    const Text keys_ = Find<Text>("keys/amount");
    const Text lastSave_ = Find<Text>("lastSave");
    const Text firstLaunch_ = Find<Text>("firstLaunch");
    // The current book of the last state shown, kept so that `ShowCover` can run again without the
    // state. Null when the lobby has no data for that book, which leaves the cover empty.
    Checked<LobbyBookDataVO> book_;
};

class UIStateConflict final : public DialogWindow {
public:
    using DialogWindow::DialogWindow;

    StateUIHolder& localStateUI = Add<StateUIHolder>(Find("local"));
    StateUIHolder& serverStateUI = Add<StateUIHolder>(Find("server"));
};

/// Lets the player choose between the device's progress and the service's. Only its two buttons close it.
class UIStateConflictMediator final : public WindowMediator<UIStateConflict> {
public:
    static constexpr std::string_view Name = "UIStateConflictMediator";
    static constexpr std::string_view Resource = "UIStateConflict";

    using ChoiceCallback = std::function<void(ConflictResolutionResult)>;

    UIStateConflictMediator(Facade& facade, std::shared_ptr<UIStateConflict> window);

    /// `Local` or `Server`, whenever the player chooses. A second question waits for the first.
    Task<ConflictResolutionResult> ShowConflictResolutionUIAsync(OrvRestLongUserState localState,
                                                                 OrvRestLongUserState serverState);

    void ResolveInLocal() { Resolve(ConflictResolutionResult::Local); }
    void ResolveInServer() { Resolve(ConflictResolutionResult::Server); }
    // Closing by itself answers nothing: the question stays pending, and the semaphore held, until
    // `Resolve` runs.
    void Close(Callback onComplete = {}) override { window->closableWindow.FadeOut(false, std::move(onComplete)); }

private:
    // Call it only while holding `oneAtATime_`, since it overwrites the stored callback and the
    // contents of both panels.
    void ShowConflictResolutionUI(const OrvRestLongUserState& localState, const OrvRestLongUserState& serverState,
                                  ChoiceCallback onConflictResolved);
    void Resolve(ConflictResolutionResult choice);

    // Belongs to the question on screen; `Resolve` takes it out before calling it.
    ChoiceCallback onConflictResolved_;
    // Held from before a question is shown until its task completes, since all questions share one
    // window and one callback field.
    SimpleSemaphore oneAtATime_;
};

inline constexpr Accessor<UIStateConflictMediator> GetUIStateConflictMediator;

}  // namespace moonvale
