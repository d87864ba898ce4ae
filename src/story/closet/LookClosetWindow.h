#pragma once

#include "frame/windows/widgets/Widgets.h"
#include "platform/json/Json.h"
#include "story/closet/ClosetAnimations.h"
#include "story/closet/ClosetControls.h"

namespace moonvale {

/// The player has confirmed the option with this id.
inline constexpr Topic<std::string> PhenotypeSelected{"PhenotypeSelected"};
inline constexpr Topic<std::string> HairSelected{"HairSelected"};
inline constexpr Topic<std::string> OutfitSelected{"OutfitSelected"};

/// What the player's record says she wears. A part that is not loaded is logged.
Look GetWornLook(const Facade& facade);

/// Where the main character is dressed: a preview, a row of options and the control that fits the selected one.
/// The story opens it on a fixed list; the player's own closet has a tab of outfits by style and one of haircuts.
class LookClosetWindow final : public UIWindow, public IToggleCallbackReceiver {
public:
    enum class CurrentlyChanging { Phenotype, Haircut, Outfit };

    explicit LookClosetWindow(Node node);

    /// Clears the selection. `onComplete` runs at the end of the animation, also when the window was not open.
    void SetActive(bool isActive, Callback onComplete = {});

    void SetProgramLookPanelActive() const { ShowProgramBackground(false); }
    void SetProgramHairPanelActive() const { ShowProgramBackground(true); }
    void SelectProgramTab(std::string_view panelNameLocalizationKey);
    void SelectOutfitTab();
    void SelectHaircutTab();
    /// Offers the styles of the outfits seen so far, and slides the character in as she is.
    void MetaSelectCurrentCharacter();

    /// Each option is drawn together with the two other parts.
    void SetPhenotypeOptions(std::span<const PhenotypePtr> phenotypes, HaircutPtr haircut, OutfitPtr outfit);
    void SetHaircutOptions(std::span<const HaircutPtr> haircuts, PhenotypePtr phenotype, OutfitPtr outfit,
                           bool setFullbodyActive);
    void SetOutfitOptions(std::span<const OutfitPtr> outfits, PhenotypePtr phenotype, HaircutPtr haircut,
                          bool setFullbodyActive);

    void OnToggleSelected(const std::string& toggleId) override;
    void SelectFirstOption();
    /// What a closet opens with: the option that is worn, else the one of this id unless it is for sale, else the
    /// first that costs nothing. Only where everything is for sale is the first option selected.
    void SelectWithId(const std::string& id);
    /// Selects nothing when no option has exactly this id.
    void SelectWithIdIfAlreadySelected(const std::string& id);

    /// Brings the controls up to date after a choice.
    void CheckPaidButtons();
    /// Whether the window takes input. Once it is on its way out it never does.
    void SetButtonsRaycastTarget(bool blocksRaycasts) const { input_.SetBlocksTaps(blocksRaycasts && !isLeaving_); }
    /// A request while the effect plays is dropped, with its callback.
    void PlayConfirmEffect(Callback onComplete);
    void ShowPremiumParticles(bool isShow) const { particlesPremium_.Show(isShow); }

    /// A closet of the story closes on a choice and lets the story go on; the player's own stays open.
    bool shouldContinueAfterConfirm = false;
    ClosetControls& controls = Add<ClosetControls>(node);
    FullbodyClosetTemplate& fullbodyTemplate = Add<FullbodyClosetTemplate>(Find("fullbody"));

private:
    struct Option {
        std::string id;
        Look look;
        int priceTier = 0;

        bool isPremium() const { return priceTier > 0; }
    };

    void ShowProgramBackground(bool isHair) const;
    void SetAllPanelsInactive();
    void OnStyleButtonPressed(const std::string& style);
    void OnBackFromStylePressed();
    void SetActualView() { fullbodyTemplate.SetLook(GetWornLook(facade_)); }
    void SlideToActualView();

    void SetOptions(CurrentlyChanging tab, std::vector<Option> options, bool setFullbodyActive);
    const Option* FindOption(std::string_view id) const;
    const Option* DefaultOption(std::string_view id) const;
    void ScrollToFirstOption() const;
    bool IsBought(const Option& option) const;
    bool IsWorn(const Option& option) const;
    void OnConfirm();

    Facade& facade_ = Facade::GetInstance();
    CommonClosetAnimationBehaviour& animationBehaviour_ = Add<CommonClosetAnimationBehaviour>(node);
    const Node input_ = Find("input");
    const ScrollView scrollRect_ = Find<ScrollView>("options");
    const Node programTabPanel_ = Find("programTab");
    const Text programTabNameCaption_ = Find<Text>("programTab/title");
    const Node tabs_ = Find("tabs");
    const Node outfitTabPanel_ = Find("outfitTabPanel");
    const Node haircutTabPanel_ = Find("haircutTabPanel");
    StyleButtonsPanel& styleButtons_ = Add<StyleButtonsPanel>(Find("styles"));
    const Button backToggleButton_ = Find<Button>("backToStyles");
    const ParticlesHelper particles_ = Find<ParticlesHelper>("particles");
    const ParticlesHelper particlesPremium_ = Find<ParticlesHelper>("particlesPremium");
    TemplatePool<ToggleIconClosetTemplate> templatePool_{"ToggleIconClosetTemplate", Find("options/content"), 6};

    CurrentlyChanging currentlyChanging_ = CurrentlyChanging::Phenotype;
    std::vector<Option> options_;
    /// One for each option.
    std::vector<Node> activeIcons_;
    OrderedMap<std::vector<OutfitPtr>> availableStyles_;
    /// Empty for none.
    std::string selection_;
    Tween confirmEffect_;
    bool isLeaving_ = false;
};

/// Keeps the closet's balances current, and closes the player's own closet on the back action.
class LookClosetWindowMediator final : public WindowMediator<LookClosetWindow> {
public:
    static constexpr std::string_view Name = "LookClosetWindowMediator";
    static constexpr std::string_view Resource = "UILookCloset";

    LookClosetWindowMediator(Facade& facade, std::shared_ptr<LookClosetWindow> view);

    void Close(Callback onComplete = {}) override;

private:
    void SetRemainingCurrencyQuantity() const { window->controls.RefreshBalances(); }
    void MoreDiamonds();
};
inline constexpr Accessor<LookClosetWindowMediator> GetLookClosetWindowMediator;

}  // namespace moonvale
