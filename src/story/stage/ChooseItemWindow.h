#pragma once

#include <span>

#include "backend/content/Assets.h"
#include "frame/windows/TemplatePool.h"
#include "frame/windows/UIWindow.h"
#include "frame/windows/widgets/ImageAlphaSplit.h"
#include "story/engine/InkChoiceVO.h"

namespace moonvale {

/// One picture to choose.
class ChooseItemHolder final : public Component {
public:
    using Component::Component;

    void SetContent(const ShowItemAsset& showItem, const InkChoiceVO& choice);
    void FadeIn() const;
    /// Ends with the holder inactive, and so free for its pool. The chosen one swells first.
    void FadeOut(bool isChosen) const;

    const InkChoiceVO& linkedChoice() const { return linkedChoice_; }

private:
    const ImageAlphaSplit content_ = Find<ImageAlphaSplit>("item");
    const Node price_ = Find("price");
    InkChoiceVO linkedChoice_;
};

/// Offers a set of choices as the pictures that their answers name.
class ChooseItemWindow final : public UIWindow {
public:
    explicit ChooseItemWindow(Node node);

    void SetCaption(std::string_view caption) const;
    void FadeIn();
    /// Shows nothing and answers false, after an error in the log, when a picture or the layout is missing.
    bool SetChoices(std::span<const InkChoiceVO> choices);
    void Hide(int chosenIndex, Callback onComplete);
    void TemporarilyFade(bool isActive, Callback onComplete);

private:
    /// Its children are the slots. Empty when there is none for this number.
    Node GetPositionsHolderFor(std::size_t choicesCount) const;

    const Text captionText_ = Find<Text>("caption");
    TemplatePool<ChooseItemHolder> chooseItemsTemplatePool_{"ChooseItemHolder", Find("holders"), 5};
};

class ChooseItemWindowMediator final : public ViewMediator<ChooseItemWindow> {
public:
    static constexpr std::string_view Name = "ChooseItemWindowMediator";
    static constexpr std::string_view Resource = "UIChoseItemWindow";

    ChooseItemWindowMediator(Facade& facade, std::shared_ptr<ChooseItemWindow> view)
        : ViewMediator(facade, Name, std::move(view)) {}

    void SetActive(bool isActive);
    bool isCurrentlyActive() const { return view->node.active(); }
    void SetPanelCaption(std::string_view caption) const { view->SetCaption(caption); }
    /// Closes the window and answers false when the choices cannot be shown as pictures.
    bool ShowChoices(std::span<const InkChoiceVO> choices);
    void Hide(int chosenIndex, Callback onComplete) const { view->Hide(chosenIndex, std::move(onComplete)); }
    void TemporarilyFadeOut(Callback onComplete) const { view->TemporarilyFade(false, std::move(onComplete)); }
    void FadeInAfterTemporarilyFadedOut() const { view->TemporarilyFade(true, {}); }
};
inline constexpr Accessor<ChooseItemWindowMediator> GetChooseItemWindowMediator;

}  // namespace moonvale
