/*
 * Runs the closet window in both its uses: a story closet with one panel of options, and the
 * player's own closet with tabs and styles. The Set...Options methods turn items into options with
 * matching icons, and a tap or a preselection goes through OnToggleSelected, which updates the
 * controls and slides the preview to the new look. Confirming only sends a notification with the
 * selected id; nothing is worn or paid for here. Options must be set before a selection, and
 * SetActive clears the selection, so it comes before that too. The mediator keeps the balances
 * current and returns to the story on closing.
 */
#include "story/closet/LookClosetWindow.h"

#include "frame/hub/StoryBlocking.h"
#include "lobby/menus/TopMenuPanel.h"
#include "platform/tween/Tweens.h"
#include "services/analytics/AnalyticsTopics.h"
#include "shop/catalogue/UIShopWindow.h"
#include "story/closet/ClosetManifestProxies.h"
#include "story/closet/PlayerOverallDataProxy.h"
#include "story/economy/EventTicketProxy.h"
#include "story/economy/PlayerMonetaryDataProxy.h"
#include "story/economy/PremiumContentSaveDataProxy.h"
#include "story/stage/ChooseItemWindow.h"
#include "story/stage/UIStoryMediator.h"

namespace moonvale {
namespace {

constexpr float ConfirmEffectDuration = 0.5f;

std::vector<HaircutPtr> GetOrdinaryHaircuts(const Facade& facade) {
    const auto& rows = GetCurrentChapterHaircutsManifestProxy(facade)->manifest.haircutSetMappings;
    // Works on a copy, so the proxy's own list stays whole.
    std::vector<HaircutPtr> haircuts = GetLoadedPlayerHaircutsProxy(facade)->haircuts;
    std::erase_if(haircuts, [&](const HaircutPtr& haircut) {
        const auto row = std::ranges::find(rows, haircut->id, &CommonSetMapping::id);
        // A loaded haircut that this chapter's manifest does not list is left out along with the
        // special ones.
        return row == rows.end() || row->isSpecial;
    });
    return haircuts;
}

}  // namespace

Look GetWornLook(const Facade& facade) {
    const PlayerOverallDataVO& player = GetPlayerOverallDataProxy(facade)->playerData();
    // A part that cannot be found may be null, and is then left out of the drawing.
    return {GetLoadedPlayerPhenotypesProxy(facade)->GetPhenotype(player.phenotype),
            GetLoadedPlayerHaircutsProxy(facade)->GetHaircut(player.haircut),
            GetLoadedPlayerOutfitsProxy(facade)->GetOutfitOrDefault(player.outfit, true)};
}

LookClosetWindow::LookClosetWindow(Node node) : UIWindow(std::move(node)) {
    fullbodyTemplate.node.SetActive(false);
    // The window receives the taps of all icons, and tells them apart by their toggleId.
    templatePool_.ForEachCopy([this](ToggleIconClosetTemplate& icon) { icon.callbackReceiver = this; });
    Listen(controls.confirmed, [this] { OnConfirm(); });
    // Taps are switched off on confirming and on opening or closing; an animation queue that has
    // run empty is one of the places that switch them on again.
    Listen(animationBehaviour_.queueRanDry, [this] { SetButtonsRaycastTarget(true); });
    Listen(styleButtons_.styleButtonPressed, [this](const std::string& style) { OnStyleButtonPressed(style); });
    Listen(backToggleButton_.clicked(), [this] { OnBackFromStylePressed(); });
    Listen(Find<Button>("outfitTab").clicked(), [this] { SelectOutfitTab(); });
    Listen(Find<Button>("haircutTab").clicked(), [this] { SelectHaircutTab(); });
}

void LookClosetWindow::SetActive(bool isActive, Callback onComplete) {
    // OnToggleSelected ignores the id that is already selected, so an old selection would keep the
    // same item from being shown when the closet opens again.
    selection_.clear();
    isLeaving_ = !isActive;
    // A player who taps quickly through the dialogue must not confirm a closet that is not even visible yet.
    SetButtonsRaycastTarget(false);
    ShowPremiumParticles(false);
    if (isActive) {
        controls.RefreshBalances();
        PutOnTop();
    }
    const auto finish = [this, onComplete = std::move(onComplete)] {
        // Taps return before the callback runs, so a callback that switches them off has the last
        // word.
        SetButtonsRaycastTarget(true);
        Invoke(onComplete);
    };
    animationBehaviour_.SetActive(isActive, finish, activeIcons_);
}

void LookClosetWindow::ShowProgramBackground(bool isHair) const {
    Find("programLookPanelBg").SetActive(!isHair);
    Find("programHairPanelBg").SetActive(isHair);
}

void LookClosetWindow::SetAllPanelsInactive() {
    // The common starting point of the tabs: each one hides everything here and then shows what it
    // needs. OnStyleButtonPressed and OnBackFromStylePressed do not come through here, so they
    // must switch back by hand whatever the other one changed.
    for (const Node& panel : {programTabPanel_, tabs_, outfitTabPanel_, haircutTabPanel_, styleButtons_.node,
                              Node(backToggleButton_), Node(scrollRect_)})
        panel.SetActive(false);
    templatePool_.SetAllToScaleOne();
    ShowPremiumParticles(false);
    node.Set("isCloseUp", false);
}

void LookClosetWindow::SelectProgramTab(std::string_view panelNameLocalizationKey) {
    SetAllPanelsInactive();
    programTabPanel_.SetActive(true);
    programTabNameCaption_.SetKey(panelNameLocalizationKey);
    scrollRect_.SetActive(true);
    // Faces and hair are shown close up, outfits from further away. The kind comes from the last
    // Set...Options call, so the options must be set before this runs.
    node.Set("isCloseUp", currentlyChanging_ != CurrentlyChanging::Outfit);
}

void LookClosetWindow::SelectOutfitTab() {
    selection_.clear();
    SetAllPanelsInactive();
    for (const Node& panel : {tabs_, outfitTabPanel_, styleButtons_.node})
        panel.SetActive(true);
    controls.ShowStylePrompt();
    // A slide that is under way would bring back what was only being tried on.
    animationBehaviour_.isSliding() ? SlideToActualView() : SetActualView();
}

void LookClosetWindow::SelectHaircutTab() {
    SetAllPanelsInactive();
    for (const Node& panel : {tabs_, haircutTabPanel_, Node(scrollRect_)})
        panel.SetActive(true);
    controls.SetAllButtonsInactive(true);
    // The icons and the preview start from what she really wears, not from an outfit tried on in
    // the other tab.
    const Look worn = GetWornLook(facade_);
    SetHaircutOptions(GetOrdinaryHaircuts(facade_), worn.phenotype, worn.outfit, true);
    CommonClosetAnimationBehaviour::PopIcons(activeIcons_, true);
    // Selects only the haircut she has. If that is a special one, it is not among the options and
    // the selection stays empty, so the preview has to be brought back separately.
    SelectWithIdIfAlreadySelected(GetPlayerOverallDataProxy(facade_)->playerData().haircut);
    if (selection_.empty())
        SlideToActualView();
}

void LookClosetWindow::MetaSelectCurrentCharacter() {
    // Kept for OnStyleButtonPressed. Outfits seen after this point do not appear until it runs
    // again.
    availableStyles_ = GetCurrentChapterOutfitsManifestProxy(facade_)->GetDistinctStylesForOutfits(
        GetPlayerOverallDataProxy(facade_)->playerData().seenOutfits);
    const Look worn = GetWornLook(facade_);
    std::vector<std::pair<std::string, Look>> styles;
    // Each button shows her own face and hair with the first outfit of the style. The front is
    // there because GetDistinctStylesForOutfits makes no empty style.
    for (const auto& [style, outfits] : availableStyles_)
        styles.emplace_back(style, Look{worn.phenotype, worn.haircut, outfits.front()});
    styleButtons_.SetStyleOptions(styles);
    controls.ShowStylePrompt();
    SlideToActualView();
}

void LookClosetWindow::OnStyleButtonPressed(const std::string& style) {
    styleButtons_.node.SetActive(false);
    scrollRect_.SetActive(true);
    backToggleButton_.SetActive(true);
    const Look worn = GetWornLook(facade_);
    SetOutfitOptions(availableStyles_[style], worn.phenotype, worn.haircut, true);
    CommonClosetAnimationBehaviour::PopIcons(activeIcons_, true);
    // Must come before the selection, which then shows the control that fits it.
    controls.SetAllButtonsInactive(true);
    // No id is named, so DefaultOption decides: the worn outfit if it has this style, otherwise
    // the first that is not for sale.
    SelectWithId({});
}

void LookClosetWindow::OnBackFromStylePressed() {
    // Lets the same outfit be selected again later, and leaves CheckPaidButtons with nothing to
    // update.
    selection_.clear();
    backToggleButton_.SetActive(false);
    styleButtons_.node.SetActive(true);
    scrollRect_.SetActive(false);
    controls.ShowStylePrompt();
    ShowPremiumParticles(false);
    SlideToActualView();
}

void LookClosetWindow::SlideToActualView() {
    // The change is handed to the animation, so the particles vanish together with the look they
    // belong to, not before.
    animationBehaviour_.SetSomethingWithAnimation([this] {
        ShowPremiumParticles(false);
        SetActualView();
    });
}

void LookClosetWindow::SetPhenotypeOptions(std::span<const PhenotypePtr> phenotypes, HaircutPtr haircut,
                                           OutfitPtr outfit) {
    // Every option carries a whole look in which only the face differs; haircut and outfit are the
    // same throughout. No price tier is passed, unlike for haircuts and outfits.
    std::vector<Option> options;
    for (const PhenotypePtr& phenotype : phenotypes)
        options.push_back({phenotype->id, {phenotype, haircut, outfit}});
    SetOptions(CurrentlyChanging::Phenotype, std::move(options), false);
}

void LookClosetWindow::SetHaircutOptions(std::span<const HaircutPtr> haircuts, PhenotypePtr phenotype, OutfitPtr outfit,
                                         bool setFullbodyActive) {
    std::vector<Option> options;
    for (const HaircutPtr& haircut : haircuts)
        options.push_back({haircut->id, {phenotype, haircut, outfit}, haircut->priceTier});
    SetOptions(CurrentlyChanging::Haircut, std::move(options), setFullbodyActive);
}

void LookClosetWindow::SetOutfitOptions(std::span<const OutfitPtr> outfits, PhenotypePtr phenotype, HaircutPtr haircut,
                                        bool setFullbodyActive) {
    std::vector<Option> options;
    for (const OutfitPtr& outfit : outfits)
        options.push_back({outfit->id, {phenotype, haircut, outfit}, outfit->priceTier});
    SetOptions(CurrentlyChanging::Outfit, std::move(options), setFullbodyActive);
}

void LookClosetWindow::SetOptions(CurrentlyChanging tab, std::vector<Option> options, bool setFullbodyActive) {
    // Set before the loop, because IsBought reads it to know which purchases to ask about.
    currentlyChanging_ = tab;
    options_ = std::move(options);
    selection_.clear();
    fullbodyTemplate.node.SetActive(setFullbodyActive);
    templatePool_.ReleaseAll();
    activeIcons_.clear();
    // Icons are added in the order of the options, one for each, so an index into options_ is also
    // an index into activeIcons_. SelectWithId and CheckPaidButtons rely on this, so skipping an
    // option here would make them point to the wrong icon.
    for (const Option& option : options_) {
        ToggleIconClosetTemplate& icon = templatePool_.GetFirstAvailable();
        icon.node.SetActive(true);
        icon.toggleId = option.id;
        icon.toggle.SetIsOn(false);
        icon.node.SetName(option.id);
        icon.node.Set("isForSale", option.isPremium() && !IsBought(option));
        icon.SetLook(option.look);
        activeIcons_.push_back(icon.node);
    }
    // Only haircuts and outfits are announced as a choice; a face closet stays silent.
    if (tab != CurrentlyChanging::Phenotype)
        facade_.SendNotification(ChoiceShown);
}

const LookClosetWindow::Option* LookClosetWindow::FindOption(std::string_view id) const {
    // The pointer is good only until SetOptions replaces the list.
    return FirstOrDefault(options_, [&](const Option& option) { return option.id == id; });
}

bool LookClosetWindow::IsBought(const Option& option) const {
    const auto bought = GetPremiumContentSaveDataProxy(facade_);
    // Phenotypes take the outfit branch as well. ShowFor looks at the answer only for premium
    // items, so it has no effect on a free option.
    return currentlyChanging_ == CurrentlyChanging::Haircut ? bought->IsHaircutAlreadyBought(option.id)
                                                            : bought->IsOutfitAlreadyBought(option.id);
}

bool LookClosetWindow::IsWorn(const Option& option) const {
    const PlayerOverallDataVO& player = GetPlayerOverallDataProxy(facade_)->playerData();
    // The kind is checked together with the id, so a haircut and an outfit with the same id are
    // not confused. A phenotype does not count as worn.
    return (currentlyChanging_ == CurrentlyChanging::Haircut && player.haircut == option.id) ||
           (currentlyChanging_ == CurrentlyChanging::Outfit && player.outfit == option.id);
}

void LookClosetWindow::OnToggleSelected(const std::string& toggleId) {
    const Option* option = GetWithId(options_, toggleId);
    // An unknown id changes nothing, and repeating the current one does not start the slide again.
    if (!option || toggleId == selection_)
        return;
    selection_ = toggleId;
    // The icons do not switch each other off; this loop keeps exactly the selected one on.
    for (const ToggleIconClosetTemplate* icon : templatePool_.GetActiveTemplates())
        icon->toggle.SetIsOn(icon->toggleId == selection_);
    ShowPremiumParticles(false);

    const bool isPremium = option->isPremium();
    const bool isHair = currentlyChanging_ == CurrentlyChanging::Haircut;
    // Clears the former control and counter before ShowFor picks the new one. For faces the
    // counters disappear without a fade.
    controls.SetAllButtonsInactive(currentlyChanging_ != CurrentlyChanging::Phenotype);
    // For a free outfit she already wears, the player's own closet shows blocked, while a story
    // closet passes false for worn and shows confirm. The price is filled in only when the buy
    // button is showing.
    if (controls.ShowFor(isPremium, IsBought(*option), IsWorn(*option) && !shouldContinueAfterConfirm))
        controls.SetPriceAndIcons(isHair ? ContentType::Hairstyle : ContentType::Outfit, option->priceTier);

    // The look is copied because the slide may change the preview after the options have been
    // replaced.
    const auto putOn = [this, look = option->look, isPremium] {
        fullbodyTemplate.SetLook(look);
        // Has to follow SetLook, which puts on the neutral face.
        fullbodyTemplate.SetPremiumFacialExpression(look.phenotype, isPremium);
    };
    // The particles wait for the end of the slide, so they appear around the new look and not the
    // one leaving.
    animationBehaviour_.SetSomethingWithAnimation(putOn, [this, isPremium] { ShowPremiumParticles(isPremium); });
}

void LookClosetWindow::ScrollToFirstOption() const {
    // The icons have just changed, so they are laid out first; otherwise the scroll would use old
    // positions.
    scrollRect_.LayOutNow();
    scrollRect_.ScrollToStart();
}

void LookClosetWindow::SelectFirstOption() {
    // Reached from SelectWithId when every option is for sale, or when there are none, in which
    // case nothing is selected.
    if (!options_.empty())
        OnToggleSelected(options_.front().id);
    ScrollToFirstOption();
}

const LookClosetWindow::Option* LookClosetWindow::DefaultOption(std::string_view id) const {
    // The worn item comes first, then the named one, then the first that costs nothing more. With
    // A for sale, B free and neither worn, asking for A gives B. An item for sale is chosen here
    // only if she is wearing it.
    const auto isForSale = [this](const Option& option) { return option.isPremium() && !IsBought(option); };
    if (const Option* worn = FirstOrDefault(options_, [this](const Option& option) { return IsWorn(option); }))
        return worn;
    if (const Option* named = FindOption(id); named && !isForSale(*named))
        return named;
    return FirstOrDefault(options_, [&](const Option& option) { return !isForSale(option); });
}

void LookClosetWindow::SelectWithId(const std::string& id) {
    const Option* option = DefaultOption(id);
    if (!option)
        return SelectFirstOption();
    OnToggleSelected(option->id);
    ScrollToFirstOption();
    // The pointer's distance from the start of the list is the index of its icon: the third option
    // gives 2, and so activeIcons_[2].
    scrollRect_.ScrollIntoView(activeIcons_[option - options_.data()]);
}

// Unlike SelectWithId, it has no fallback and does not scroll: if the id is not among the options,
// nothing happens.
void LookClosetWindow::SelectWithIdIfAlreadySelected(const std::string& id) { OnToggleSelected(id); }

void LookClosetWindow::OnConfirm() {
    // Stops a second tap from sending the same choice again.
    SetButtonsRaycastTarget(false);
    // Confirm, buy and already paid all send the same topic. The handler has to find out whether
    // there is something to pay.
    const auto& topic = currentlyChanging_ == CurrentlyChanging::Outfit    ? OutfitSelected
                        : currentlyChanging_ == CurrentlyChanging::Haircut ? HairSelected
                                                                           : PhenotypeSelected;
    facade_.SendNotification(topic, std::string(selection_));
}

void LookClosetWindow::CheckPaidButtons() {
    const Option* option = FindOption(selection_);
    if (!option)
        return;
    // Brings the control and the price mark up to date without a new selection. A premium outfit
    // that is now bought and worn gives blocked, and its icon loses the mark. The counters are
    // left as they are.
    const bool isForSale = controls.ShowFor(option->isPremium(), IsBought(*option), IsWorn(*option));
    activeIcons_[option - options_.data()].Set("isForSale", isForSale);
}

void LookClosetWindow::PlayConfirmEffect(Callback onComplete) {
    // While the effect is running a further call is dropped together with its callback, so the
    // choice is completed once.
    if (confirmEffect_.active())
        return;
    // Only a story closet is left after confirming; the player's own stays open for more.
    isLeaving_ = shouldContinueAfterConfirm;
    particles_.Show(true);
    confirmEffect_ = tween::DelayedCall(this, ConfirmEffectDuration, [this, onComplete = std::move(onComplete)] {
        particles_.Show(false);
        Invoke(onComplete);
    });
}

LookClosetWindowMediator::LookClosetWindowMediator(Facade& facade, std::shared_ptr<LookClosetWindow> view)
    : WindowMediator(facade, Name, std::move(view)) {
    // Either balance changing refreshes both counters. The call at the end of the constructor
    // fills them the first time, as the notifications tell only of later changes.
    Observe(DiamondsQuantityChanged, [this] { SetRemainingCurrencyQuantity(); });
    Observe(EventTicketsAmountChanged, [this] { SetRemainingCurrencyQuantity(); });
    Listen(window->controls.currencyRemainder.clicked(), [this] { MoreDiamonds(); });
    SetRemainingCurrencyQuantity();
}

void LookClosetWindowMediator::MoreDiamonds() { GetUIShopWindowMediator(facade)->Show(); }

void LookClosetWindowMediator::Close(Callback onComplete) {
    // Runs as the closing callback of the window, and undoes what OpenUserClosetCommand faded out:
    // the picture choice if it is active, otherwise the story.
    const auto returnToStory = [this, onComplete = std::move(onComplete)] {
        if (const auto pictures = GetChooseItemWindowMediator(facade); pictures->isCurrentlyActive()) {
            pictures->FadeInAfterTemporarilyFadedOut();
        } else {
            GetUIStoryMediator(facade)->uiStory->FadeInAfterTemporaryFadeOut();
            GetUIStoryMediator(facade)->uiStory->FadeWholeWindow(true, true);
        }
        Invoke(onComplete);
    };
    window->SetActive(false, Guard(returnToStory));
    // This and the top menu do not wait for the window's callback. Once the proxy is gone, the
    // closet button is no longer refused on its account.
    facade.RemoveProxy(UserClosetIsOpenedMetaProxy::Name);
    GetTopMenuPanelMediator(facade)->SetPanelActive(false, true);
}

}  // namespace moonvale
