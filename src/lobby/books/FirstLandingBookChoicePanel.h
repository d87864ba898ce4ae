/*
 * Declares a panel that handles its own taps and announces the choice itself, leaving its mediator
 * only a name and a resource to supply.
 */
#pragma once

#include "frame/windows/UIWindow.h"

namespace moonvale {

/// Lets a new player choose a first book by its genre.
class FirstLandingBookChoicePanel final : public UIWindow {
public:
    explicit FirstLandingBookChoicePanel(Node panel);

    // Must follow construction, which leaves the panel at alpha 0.
    void FadeIn() const;

private:
    // Takes the genre's node name as the book id; the panel goes inactive before the choice is
    // sent.
    void OnGenrePressed(const std::string& bookId) const;
};

class FirstLandingBookChoicePanelMediator final : public ViewMediator<FirstLandingBookChoicePanel> {
public:
    static constexpr std::string_view Name = "FirstLandingBookChoicePanelMediator";
    static constexpr std::string_view Resource = "UIFirstLandingBookChoicePanel";

    FirstLandingBookChoicePanelMediator(Facade& facade, std::shared_ptr<ViewType> panel)
        : ViewMediator(facade, Name, std::move(panel)) {}
};
inline constexpr Accessor<FirstLandingBookChoicePanelMediator> GetFirstLandingBookChoicePanelMediator;

}  // namespace moonvale
