/*
 * Stacks icon nodes in a column under one layout node and slides them in and out sideways.
 * Notifications reach the mediator, which has the window change its list of entries; both kinds of
 * change end in a full re-arrangement that restacks the column from the top. Separately, the
 * mediator fades the whole window according to game state, open windows and shelf position.
 */
#include "lobby/menus/SidebarIcons.h"

#include "frame/hub/CurrentGameStateProxy.h"
#include "frame/windows/WindowStack.h"
#include "lobby/LobbyTopics.h"
#include "lobby/books/UILobbyWindow.h"
#include "lobby/menus/SettingsWindow.h"
#include "lobby/startup/SplashLoadingWindow.h"
#include "platform/tween/Tweens.h"

namespace moonvale {

void SidebarIcons::AddIcon(const SidebarIconVO& icon) {
    if (std::ranges::find(activeIcons_, icon.icon, &SidebarIconVO::icon) == activeIcons_.end()) {
        Tween::KillAll(icon.icon);  // It may still be sliding out.
        icon.icon.SetParent(layout_);
        icon.icon.SetAsLastSibling();
        // Being inactive is how SetIconState recognises a newcomer: it then starts from the hidden
        // position, and its callback gets true.
        icon.icon.SetActive(false);
        activeIcons_.push_back(icon);
    }
    node.SetActive(true);
    ArrangeIcons(false);
}

void SidebarIcons::RemoveIcon(std::string_view id) {
    show_.Kill();
    if (const auto found = std::ranges::find(activeIcons_, id, &SidebarIconVO::id); found != activeIcons_.end()) {
        // Copied before the erase, which would leave a reference dangling; the slide out still
        // needs the entry.
        const auto removed = *found;
        activeIcons_.erase(found);
        if (removed.icon)
            SetIconState(removed, false, {});
    }
    ArrangeIcons(false);
}

void SidebarIcons::ArrangeIcons(bool immediately, const Callback& onShown) {
    show_.Kill();
    std::erase_if(activeIcons_, [](const SidebarIconVO& entry) { return !entry.icon; });
    totalHeight_ = 0;
    const Sequence arrangement(this);
    // Walks a copy, because SetIconState calls the icon's own callback at once, and a callback
    // that adds or removes an icon would change the list under the loop.
    for (const auto icons = activeIcons_; const auto& icon : icons)
        arrangement.Join(SetIconState(icon, true, onShown));
    show_ = arrangement;
    if (immediately)
        show_.Complete();
}

Sequence SidebarIcons::SetIconState(const SidebarIconVO& icon, bool active, const Callback& onShown) {
    const Node view = icon.icon;
    const float hiddenX = -layout_.GetNumber("x");
    // Heights run downwards as negative numbers, and y is the icon's middle. With two icons 100
    // high and a spacing of 45, the first sits at -50 and leaves -145, so the second sits at -195.
    const float y = totalHeight_ - view.size().y / 2;
    const bool wasHidden = !view.active();
    if (wasHidden) {
        view.SetActive(active);
        view.SetPosition({hiddenX, y});
    }

    const Sequence slide(view);
    slide.Append(active ? tween::Move(view, {0, y}, tweenTime) : tween::MoveX(view, hiddenX, tweenTime))
        .AppendCallback([view, active, onShown] {
            Invoke(onShown);
            if (view)
                view.SetActive(active);
        });
    Invoke(icon.onShown, wasHidden && active);
    // A leaving icon takes up no height, so the icons below it close the gap.
    if (active)
        totalHeight_ -= view.size().y + spacing;
    return slide;
}

SidebarIconsMediator::SidebarIconsMediator(Facade& facade, std::shared_ptr<ViewType> view)
    : WindowMediator(facade, Name, std::move(view)) {
    Observe(ShowSidebarIcon, [this](const SidebarIconVO& icon) {
        PutOnTop();
        window->AddIcon(icon);
    });
    Observe(HideSidebarIcon, [this](const std::string& id) { window->RemoveIcon(id); });
    Observe(OnLobbyLoadingCompleted, [this] { RefreshVisibility(); });
    Observe(ClosableWindowStackChanged, [this] { RefreshVisibility(); });
    Observe(LobbyShelfHeadInView, [this](bool isInView) {
        isShelfHeadInView_ = isInView;
        RefreshVisibility();
    });
}

void SidebarIconsMediator::RefreshVisibility() {
    constexpr float FadeDuration = 0.33F;
    const bool isVisible = GetCurrentGameStateProxy(facade)->state() == GameState::Lobby &&
                           !GetCurrentClosableWindowStackProxy(facade)->HasSomeWindow() && isShelfHeadInView_;
    if (isVisible)
        PutOnTop();
    // Taps switch at once, while the picture still needs the length of the fade.
    window->node.SetBlocksTaps(isVisible);
    Tween::KillAll(window->node);
    tween::Fade(window->node, isVisible ? 1 : 0, FadeDuration);
}

void SidebarIconsMediator::PutOnTop() const {
    // Goes first, since the splash and the settings then correct the place it gives.
    window->PutOnTop();
    const auto splash = GetSplashLoadingWindowMediator(facade);
    if (splash && splash->window->node.activeInHierarchy())
        window->node.SetSiblingIndex(splash->GetSiblingIndex());
    if (const auto settings = GetSettingsWindowMediator(facade))
        settings->KeepAbove(window->node);
}

}  // namespace moonvale
