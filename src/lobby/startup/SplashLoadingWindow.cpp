#include "lobby/startup/SplashLoadingWindow.h"

#include "lobby/LobbyTopics.h"
#include "platform/tween/Tweens.h"

namespace moonvale {

void LogoAnimator::RestartAnimation() const {
    Tween::KillAll(node);
    node.SetAlpha(0);
    tween::Fade(node, 1, duration);
}

SplashLoadingWindowMediator::SplashLoadingWindowMediator(Facade& facade, std::shared_ptr<ViewType> view)
    : CommonLoadingWindowMediator(facade, Name, std::move(view)) {
    // It is the first frame's picture: its large drawings are rendered by workers while the game registers its parts.
    window->node.RenderDrawingsAhead();
    for (const auto topic : {ShowInitialSplashEvent, ShowSplashEvent})
        Observe(topic, [this] {
            window->PutOnTop();
            SetActive(true);
        });
    Observe(HideSplashEvent, [this] {
        // A quick launch ends before the fade does; the next splash must not find the logo half drawn.
        Tween::CompleteAll(window->logo.node);
        SetActive(false);
    });
}

}  // namespace moonvale
