#pragma once

#include "frame/windows/UIWindow.h"
#include "platform/tween/Tween.h"

namespace moonvale {

struct SidebarIconVO {
    /// The name under which the icon is removed again.
    std::string id;
    /// The sidebar takes it as a child and positions it.
    Node icon;
    /// Called on every arrangement: true when the icon is just appearing.
    std::function<void(bool)> onShown;
};

inline constexpr Topic<SidebarIconVO> ShowSidebarIcon{"ShowSidebarIcon"};
/// The icon's id.
inline constexpr Topic<std::string> HideSidebarIcon{"HideSidebarIcon"};

/// The column of offer icons beside the head of the lobby's shelf.
class SidebarIcons final : public UIWindow {
public:
    static constexpr float spacing = 45;
    static constexpr float tweenTime = 0.3F;

    using UIWindow::UIWindow;

    void AddIcon(const SidebarIconVO& icon);
    void RemoveIcon(std::string_view id);
    void ArrangeIcons(bool immediately, const Callback& onShown = {});

    const std::vector<SidebarIconVO>& ActiveIcons() const { return activeIcons_; }

private:
    Sequence SetIconState(const SidebarIconVO& icon, bool active, const Callback& onShown);

    const Node layout_ = Find("layout");
    std::vector<SidebarIconVO> activeIcons_;
    Tween show_;
    /// Where the next icon's top edge goes.
    float totalHeight_ = 0;
};

/// Shows the sidebar in the lobby while no closable window is open and the shelf shows its head, so that the icons
/// never stand over the titles of the covers scrolling past.
class SidebarIconsMediator final : public WindowMediator<SidebarIcons> {
public:
    static constexpr std::string_view Name = "SidebarIconsMediator";
    static constexpr std::string_view Resource = "UISidebarIcons";

    SidebarIconsMediator(Facade& facade, std::shared_ptr<ViewType> view);

    /// Above everything but the splash and the settings.
    void PutOnTop() const;

private:
    void RefreshVisibility();

    bool isShelfHeadInView_ = true;
};
inline constexpr Accessor<SidebarIconsMediator> GetSidebarIconsMediator;

}  // namespace moonvale
