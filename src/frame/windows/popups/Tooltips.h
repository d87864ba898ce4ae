#pragma once

#include "frame/windows/UIWindow.h"

namespace moonvale {

/// A bubble at some element of the screen. It stays until the next tap, wherever that is.
class UITooltip : public UIWindow {
public:
    static constexpr float fadeTime = 0.2f;

    explicit UITooltip(Node node);

    void ShowTooltip(const Node& anchor);

    const Node tooltipRoot = Find("tooltipRoot");
    /// Whether the tap that closes it also reaches what lies beneath.
    bool passClickEventFurther = false;

protected:
    virtual void OnTapped(Vec2 point);

private:
    const Button background_ = Find<Button>("background");
};

enum class LayoutType { None = -1, Down = 0, Up = 1 };

/// The view of a `TextTooltip` item, which a window places among its parts: up to three texts, below or above the
/// anchor.
class TextTooltipPanel : public UITooltip {
public:
    static constexpr float scaleTime = 0.3f;

    using UITooltip::UITooltip;

    /// Empty texts are skipped; one that starts with "#" is a localization key.
    void SetText(const std::vector<std::string>& texts) const;
    void ShowTooltip(const Node& anchor, LayoutType layoutType = LayoutType::None);

private:
    void OnTapped(Vec2 point) override;

    const Node tooltipBackground_ = Find("tooltipBackground");
    const std::vector<Node> tooltipText_ = Find("slots").children();
};

/// The view of a `TicketsTooltip` item: the counts of the three kinds of event ticket.
class TicketsTooltipPanel final : public TextTooltipPanel {
public:
    using TextTooltipPanel::TextTooltipPanel;

    /// Fills in the player's outfit, hairstyle and choice tickets.
    void SetTicketCounts(const Facade& facade) const;
};

struct TextTooltipVO {
    std::vector<std::string> texts;
    Node rectTransform;
    LayoutType layout = LayoutType::Down;
};

inline constexpr Topic<TextTooltipVO> ShowTextPopupTooltip{"ShowTextPopupTooltip"};
/// The body is the anchor.
inline constexpr Topic<Node> ShowTicketsTooltip{"ShowTicketsTooltip"};

/// Unlike a view mediator, it leaves its view to the window that the view is part of.
template <class T>
class UITooltipMediator : public Mediator {
public:
    UITooltipMediator(Facade& facade, std::string_view name, std::shared_ptr<T> tooltip)
        : Mediator(facade, name), Tooltip(std::move(tooltip)) {}

    const std::shared_ptr<T> Tooltip;
};

class TextTooltipPanelMediator final : public UITooltipMediator<TextTooltipPanel> {
public:
    static constexpr std::string_view Name = "TextTooltipPanelMediator";

    TextTooltipPanelMediator(Facade& facade, std::shared_ptr<TextTooltipPanel> tooltip);
};

class TicketsTooltipPanelMediator final : public UITooltipMediator<TicketsTooltipPanel> {
public:
    static constexpr std::string_view Name = "TicketsTooltipPanelMediator";

    TicketsTooltipPanelMediator(Facade& facade, std::shared_ptr<TicketsTooltipPanel> tooltip);
};

}  // namespace moonvale
