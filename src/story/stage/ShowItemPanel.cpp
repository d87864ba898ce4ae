/*
 * Raises an item on a card or across the screen, waits for a tap, and reports completion once the
 * exit has played. The lookup by name ends in the overload that takes an asset, so both share one
 * entrance. `isShown_` is the gate between the two animations: the entrance opens it, and the
 * first accepted tap closes it. `ResetToFadeOutPosition` sets the resting state that the entrance
 * starts from and the exit ends in; called from the mediator, it cuts a show short without
 * reporting completion.
 */
#include "story/stage/ShowItemPanel.h"

#include <fmt/format.h>

#include "backend/content/LoadedContentProxies.h"
#include "frame/common/Tolva.h"
#include "frame/windows/AnimationSettings.h"
#include "lobby/LobbyTopics.h"
#include "lobby/localization/LocalizationExtensions.h"
#include "lobby/localization/RTLTextExtension.h"
#include "platform/tween/Tweens.h"
#include "story/engine/StoryTopics.h"

namespace moonvale {

std::shared_ptr<ShowItemAsset> FindChapterItem(const Facade& facade, std::string_view itemName) {
    // An unregistered proxy, an unknown name and an item without a sprite all fall through to the
    // same error and null.
    if (const auto items = GetLoadedChapterItemsProxy.IfRegistered(facade))
        if (auto item = items->GetItemAssetWithName(itemName); item && item->sprite)
            return item;
    Tolva::LogError(fmt::format("Can't find item with name {}", itemName));
    return nullptr;
}

ShowItemPanel::ShowItemPanel(Node node) : UIWindow(std::move(node)) {
    Listen(button_.clicked(), [this] { FadeOut(); });
    Listen(Find<Button>("tapZone").clicked(), [this] { FadeOut(); });
}

void ShowItemPanel::ShowItem(std::string_view itemName) {
    // The caption's key comes from the item's name: "ring" gives "#item_ring".
    if (const auto item = FindChapterItem(Facade::GetInstance(), itemName))
        ShowItem(*item, ToLocalized(fmt::format("#item_{}", itemName), Facade::GetInstance()));
    else
        Facade::GetInstance().SendNotification(ShowItemCompleted);
}

void ShowItemPanel::ShowItem(const ShowItemAsset& item, std::string_view caption) {
    // Runs before the content is filled, because its reset clears the content's material.
    FadeIn(!item.fullscreen);
    SetText(caption_, caption);
    caption_.SetActive(!item.fullscreen && !caption.empty());
    content_.SetSprites(item.sprite, item.spriteAlpha);
    // A card needs the zero position set explicitly, or it would keep the offset of an earlier
    // fullscreen item.
    content_.SetPosition(item.fullscreen ? item.fullscreenPosition : Vec2{});
    itemBackgroundImage_.SetActive(!item.fullscreen);
}

void ShowItemPanel::ResetToFadeOutPosition() {
    // Comes first, so that no running sequence goes on moving the nodes that are put back below.
    Tween::KillAll(this);
    isShown_ = false;
    node.SetAlpha(0);
    node.SetActive(false);
    contensBackground_.SetPosition(fadeOut_.position());
    contensBackground_.SetScale(0);
    content_.ClearMaterial();
    button_.SetPosition(buttonOut_.position());
    button_.SetActive(false);
}

void ShowItemPanel::FadeIn(bool fadeButton) {
    ResetToFadeOutPosition();
    node.SetActive(true);
    const float duration = animSettings.checkItemAnimDuration;
    const Sequence sequence(this);
    sequence.Append(tween::Move(contensBackground_, fadeIn_.position(), duration))
        .Join(tween::Fade(node, 1, duration))
        .Join(tween::Scale(contensBackground_, 1, duration).SetEase(Ease::OutBack))
        .AppendCallback([=, this] {
            // Taps are ignored until the card has arrived, since `FadeOut` returns while this is
            // false.
            isShown_ = true;
            button_.SetActive(fadeButton);
        });
    if (fadeButton)
        sequence.Append(tween::Move(button_, buttonIn_.position(), duration).SetEase(Ease::OutBack));
}

void ShowItemPanel::FadeOut() {
    // A second completion would skip the line after the item.
    if (!std::exchange(isShown_, false))
        return;
    const float duration = animSettings.checkItemAnimDuration;
    const Sequence sequence(this);
    // Taps count from the moment the button starts to slide in, which takes one `duration`. This
    // wait lets that slide end before the button is sent back.
    if (button_.active())
        sequence.AppendInterval(duration);
    sequence
        .Append(tween::Move(contensBackground_, fadeOut_.position(), animSettings.notificationFadeDuration)
                    .SetDelay(animSettings.checkItemFadeOutDelay))
        .Join(tween::Move(button_, buttonOut_.position(), duration).SetEase(Ease::InBack))
        .Join(tween::Fade(node, 0, duration))
        .Join(tween::Scale(contensBackground_, 0, duration).SetEase(Ease::InBack))
        .OnComplete([this] {
            // The reset comes before the notification: a listener that shows the next item at once
            // would otherwise have it wiped.
            ResetToFadeOutPosition();
            Facade::GetInstance().SendNotification(ShowItemCompleted);
        });
}

ShowItemPanelMediator::ShowItemPanelMediator(Facade& facade, std::shared_ptr<ShowItemPanel> view)
    : ViewMediator(facade, Name, std::move(view)) {
    // The player may go home while an item shows.
    Observe(UnloadStory, [this] { panel->ResetToFadeOutPosition(); });
}

}  // namespace moonvale
