/*
 * Offers story choices as pictures and reports the one tapped. The mediator passes the choices to
 * the window, which needs a layout with a slot for each and an item for every answer before it
 * fills any holder. Each holder keeps a copy of its choice, which serves the tap notification, the
 * staggered entrance and the search for the chosen picture on leaving.
 */
#include "story/stage/ChooseItemWindow.h"

#include <fmt/format.h>

#include "frame/common/Tolva.h"
#include "frame/windows/AnimationSettings.h"
#include "lobby/localization/RTLTextExtension.h"
#include "platform/tween/Tweens.h"
#include "services/analytics/AnalyticsTopics.h"
#include "story/engine/StoryTopics.h"
#include "story/stage/ShowItemPanel.h"

namespace moonvale {

void ChooseItemHolder::SetContent(const ShowItemAsset& showItem, const InkChoiceVO& choice) {
    linkedChoice_ = choice;
    node.SetName(fmt::format("choice{}", choice.choiceIndex + 1));
    content_.SetSprites(showItem.sprite, showItem.spriteAlpha);
    content_.SetOffset(showItem.fullscreenPosition);
    price_.SetActive(choice.isForSale());
    Text(price_).SetText(std::to_string(choice.cost));
}

void ChooseItemHolder::FadeIn() const {
    node.SetScale(0);
    node.SetAlpha(0);
    node.SetBlocksTaps(true);
    // The entrance is staggered by index: choice 0 starts at once, and choice 2 after twice the
    // delay.
    Sequence(node)
        .AppendInterval(animSettings.buttonFadeInDelay * static_cast<float>(linkedChoice_.choiceIndex))
        .Append(tween::Scale(node, 1, animSettings.buttonFadeDuration))
        .Join(tween::Fade(node, 1, animSettings.buttonFadeDuration));
}

void ChooseItemHolder::FadeOut(bool isChosen) const {
    // Stops an entrance still under way, which would go on changing the same scale and alpha.
    Tween::KillAll(node);
    node.SetBlocksTaps(false);
    const Sequence sequence(node);
    if (isChosen)
        sequence.Append(tween::Scale(node, 1.1f, 0.25f).SetEase(Ease::OutCubic)).AppendInterval(0.1f);
    sequence.Append(tween::Scale(node, animSettings.buttonFadeOutScale, animSettings.buttonFadeDuration))
        .Insert(0, tween::Fade(node, 0, animSettings.buttonFadeDuration))
        .OnComplete([node = node] { node.SetActive(false); });
}

ChooseItemWindow::ChooseItemWindow(Node node) : UIWindow(std::move(node)) {
    // Listeners are attached once to each pooled copy. They read the linked choice at the moment
    // of the tap, so refilling a holder needs no new listener.
    chooseItemsTemplatePool_.ForEachCopy([this](const ChooseItemHolder& holder) {
        Listen(Button(holder.node).clicked(), [&holder] {
            Facade::GetInstance().SendNotification(ChoiceSelected, InkChoiceVO(holder.linkedChoice()));
        });
    });
}

void ChooseItemWindow::SetCaption(std::string_view caption) const { SetText(captionText_, caption); }

void ChooseItemWindow::FadeIn() {
    node.SetAlpha(0);
    TemporarilyFade(true, {});
}

Node ChooseItemWindow::GetPositionsHolderFor(std::size_t choicesCount) const {
    // The number of slots must match exactly; a larger layout is not used for fewer choices.
    for (const Node& layout : Find("positions").children())
        if (layout.children().size() == choicesCount)
            return layout;
    Tolva::LogError(fmt::format("No holder found for choice count: {}", choicesCount));
    return {};
}

bool ChooseItemWindow::SetChoices(std::span<const InkChoiceVO> choices) {
    // The old holders are released before the checks, so a failed call leaves none of the earlier
    // choices on show.
    chooseItemsTemplatePool_.ReleaseAll();
    const Node layout = GetPositionsHolderFor(choices.size());
    if (!layout)
        return false;
    std::vector<std::shared_ptr<ShowItemAsset>> items;
    // Every item is looked up before a holder is taken, so a missing one cannot leave half a set
    // on screen.
    for (const InkChoiceVO& choice : choices)
        if (!items.emplace_back(FindChapterItem(Facade::GetInstance(), choice.answer)))
            return false;

    const std::vector<Node> slots = layout.children();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        ChooseItemHolder& holder = chooseItemsTemplatePool_.GetFirstAvailable();
        holder.node.SetActive(true);
        holder.SetContent(*items[i], choices[i]);
        // World coordinates, since the slots belong to the layout and the holders to the pool.
        holder.node.SetWorldPosition(slots[i].worldPosition());
        holder.FadeIn();
    }
    return true;
}

void ChooseItemWindow::Hide(int chosenIndex, Callback onComplete) {
    // The window waits 0.65 seconds before its own fade, which leaves the holders time to play
    // theirs. The callback comes after both the wait and the fade.
    tween::Fade(node, 0, animSettings.buttonFadeDuration).SetDelay(0.65f).OnComplete([=, this] {
        node.SetActive(false);
        Invoke(onComplete);
    });
    for (const ChooseItemHolder* holder : chooseItemsTemplatePool_.GetActiveTemplates())
        holder->FadeOut(holder->linkedChoice().choiceIndex == chosenIndex);
}

void ChooseItemWindow::TemporarilyFade(bool isActive, Callback onComplete) {
    // Taps change at once, ahead of the fade. Unlike Hide, this leaves the node active, so the
    // window can be faded back in.
    node.SetBlocksTaps(isActive);
    tween::Fade(node, isActive ? 1 : 0, animSettings.buttonFadeDuration).OnComplete(std::move(onComplete));
}

void ChooseItemWindowMediator::SetActive(bool isActive) {
    view->node.SetActive(isActive);
    if (!isActive)
        return;
    view->FadeIn();
    SendNotification(ChoiceShown);
}

bool ChooseItemWindowMediator::ShowChoices(std::span<const InkChoiceVO> choices) {
    if (!view->SetChoices(choices))
        SetActive(false);
    // Success does not open the window: the answer is true only if SetActive(true) was called
    // before.
    return isCurrentlyActive();
}

}  // namespace moonvale
