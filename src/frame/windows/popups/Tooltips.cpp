/*
 * Shows bubbles beside an anchor and takes them away on the next tap. Mediators turn a topic into
 * a call that fills the panel and then shows it. The base class handles placing, the background
 * fade and the tap, and the text panel adds the scaling of its bubble. Tweens here are unscaled,
 * so they do not depend on the game's time scale.
 */
#include "frame/windows/popups/Tooltips.h"

#include "frame/windows/widgets/Widgets.h"
#include "lobby/localization/LocalizationExtensions.h"
#include "lobby/localization/RTLTextExtension.h"
#include "platform/tween/Tweens.h"
#include "story/economy/EventTicketProxy.h"

namespace moonvale {

UITooltip::UITooltip(Node node) : UIWindow(std::move(node)) {
    Listen(background_.tapped(), [this](Vec2 point) { OnTapped(point); });
}

void UITooltip::ShowTooltip(const Node& anchor) {
    Tween::KillAll(background_);
    node.SetActive(true);
    PutOnTop();
    // Taps are blocked from the first frame, but the background becomes interactable only once it
    // has faded in.
    background_.SetBlocksTaps(true);
    background_.SetAlpha(0);
    const auto bounds = anchor.worldBounds();
    tooltipRoot.SetSize(bounds.size);
    tooltipRoot.SetWorldPosition(bounds.center);
    tooltipRoot.Set("screenX", bounds.center.x);
    tween::Fade(background_, 1, fadeTime).Unscaled().OnComplete([this] { background_.SetInteractable(true); });
}

void UITooltip::OnTapped(Vec2 point) {
    // Stops a fade-in that is still running, whose completion would make the background
    // interactable again.
    Tween::KillAll(background_);
    background_.SetInteractable(false);
    // The tap is kept by value because it is passed on only after the fade, when the tooltip has
    // stopped blocking taps and is switched off.
    tween::Fade(background_, 0, fadeTime).Unscaled().OnComplete([this, point] {
        background_.SetBlocksTaps(false);
        node.SetActive(false);
        if (passClickEventFurther)
            PassEvent(node, point);
    });
}

void TextTooltipPanel::SetText(const std::vector<std::string>& texts) const {
    auto slot = tooltipText_.begin();
    for (const auto& text : texts) {
        // A skipped text uses up no slot: with three slots, "a", an empty text and "b" fill the
        // first two and leave the third hidden. Texts beyond the last slot are dropped.
        if (text.empty() || slot == tooltipText_.end())
            continue;
        // The namespace has to be spelled out, since the member SetText hides the free function of
        // that name.
        moonvale::SetText(Text(*slot), text.starts_with('#') ? ToLocalized(text, Facade::GetInstance()) : text);
        (slot++)->SetActive(true);
    }
    // Slots that a longer earlier call switched on are switched off here.
    while (slot != tooltipText_.end())
        (slot++)->SetActive(false);
}

void TextTooltipPanel::ShowTooltip(const Node& anchor, LayoutType layoutType) {
    // None and Down both give false, so the default layout is treated like Down.
    tooltipBackground_.Set("above", layoutType == LayoutType::Up);
    UITooltip::ShowTooltip(anchor);
    Tween::KillAll(tooltipBackground_);
    tooltipBackground_.SetScale(0);
    tween::Scale(tooltipBackground_, 1, scaleTime).SetEase(Ease::OutBack).Unscaled();
}

void TextTooltipPanel::OnTapped(Vec2 point) {
    Tween::KillAll(tooltipBackground_);
    tween::Scale(tooltipBackground_, 0, scaleTime).SetEase(Ease::OutBack).Unscaled();
    UITooltip::OnTapped(point);
}

void TicketsTooltipPanel::SetTicketCounts(const Facade& facade) const {
    std::vector<std::string> counts;
    // The order of this list decides which slot shows which ticket. A count of zero becomes "0",
    // which is not empty, so it keeps its slot and the others do not shift.
    for (const auto type :
         {EventTicketType::OutfitTicket, EventTicketType::HairstyleTicket, EventTicketType::ChoiceTicket})
        counts.push_back(std::to_string(GetEventTicketProxy(facade)->GetTicketsAmount(type)));
    SetText(counts);
}

TextTooltipPanelMediator::TextTooltipPanelMediator(Facade& facade, std::shared_ptr<TextTooltipPanel> tooltip)
    : UITooltipMediator(facade, Name, std::move(tooltip)) {
    Observe(ShowTextPopupTooltip, [this](const TextTooltipVO& request) {
        // Stricter than SetText(): one empty text cancels the whole request. An empty list passes
        // this test and shows the bubble with its slots hidden.
        if (std::ranges::any_of(request.texts, &std::string::empty))
            return;
        Tooltip->SetText(request.texts);
        Tooltip->ShowTooltip(request.rectTransform, request.layout);
    });
}

TicketsTooltipPanelMediator::TicketsTooltipPanelMediator(Facade& facade, std::shared_ptr<TicketsTooltipPanel> tooltip)
    : UITooltipMediator(facade, Name, std::move(tooltip)) {
    Observe(ShowTicketsTooltip, [this](const Node& anchor) {
        // The handler captures only this, so the member has to be named explicitly; plain facade
        // would mean the constructor's parameter.
        Tooltip->SetTicketCounts(this->facade);
        Tooltip->ShowTooltip(anchor);
    });
}

}  // namespace moonvale
