#pragma once

#include "backend/content/Assets.h"
#include "frame/windows/UIWindow.h"
#include "frame/windows/widgets/ImageAlphaSplit.h"

namespace moonvale {

/// One of the chapter's items; null, after an error in the log, when the chapter has no picture of that name.
std::shared_ptr<ShowItemAsset> FindChapterItem(const Facade& facade, std::string_view itemName);

/// Shows an item on a card or across the screen until the player taps, and then sends `ShowItemCompleted`.
class ShowItemPanel final : public UIWindow {
public:
    explicit ShowItemPanel(Node node);

    /// An unknown item is completed at once.
    void ShowItem(std::string_view itemName);
    /// The caption names the item in the player's language, under a card; none is shown without a text.
    void ShowItem(const ShowItemAsset& item, std::string_view caption = {});
    void ResetToFadeOutPosition();

private:
    void FadeIn(bool fadeButton);
    void FadeOut();

    const Node fadeIn_ = Find("fadeIn");
    const Node fadeOut_ = Find("fadeOut");
    const Node buttonIn_ = Find("buttonIn");
    const Node buttonOut_ = Find("buttonOut");
    const Node contensBackground_ = Find("card");
    const Node itemBackgroundImage_ = Find("cardFace");
    const ImageAlphaSplit content_ = Find<ImageAlphaSplit>("item");
    const Text caption_ = Find<Text>("caption");
    const Button button_ = Find<Button>("continue");
    bool isShown_ = false;
};

/// Stays registered from one chapter to the next.
class ShowItemPanelMediator final : public ViewMediator<ShowItemPanel> {
public:
    static constexpr std::string_view Name = "ShowItemPanelMediator";
    static constexpr std::string_view Resource = "UIShowItemPanel";

    ShowItemPanelMediator(Facade& facade, std::shared_ptr<ShowItemPanel> view);

    const std::shared_ptr<ShowItemPanel>& panel = view;
};
inline constexpr Accessor<ShowItemPanelMediator> GetShowItemPanelMediator;

}  // namespace moonvale
