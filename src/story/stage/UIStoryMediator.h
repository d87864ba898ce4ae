#pragma once

#include "story/stage/UIStoryFacade.h"

namespace moonvale {

/// Keeps the player's look and balances on the story screen up to date, and decides when the balances show.
class UIStoryMediator final : public ViewMediator<UIStoryFacade> {
public:
    static constexpr std::string_view Name = "UIStoryMediator";
    static constexpr std::string_view Resource = "UIStory";

    UIStoryMediator(Facade& facade, std::shared_ptr<UIStoryFacade> view);

    void SetPendingChoices(const std::vector<InkChoiceVO>& choices);
    void HideChoicesPanel(int selectedChoiceIndex);
    void SetChoicesClickable(bool isClickable) { view->SetChoicesClickable(isClickable); }

    void OnRemove() override;

    const std::shared_ptr<UIStoryFacade>& uiStory = view;

private:
    void HandleOverallPlayerDataChanged();
    void SetRemainingCurrencyQuantity();
};
inline constexpr Accessor<UIStoryMediator> GetUIStoryMediator;

}  // namespace moonvale
