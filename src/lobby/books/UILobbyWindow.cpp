/*
 * Shows the shelf of book covers and ties it to the rest of the lobby. The window keeps its covers
 * in a map by full book id, which AddBook fills and the mediator's BookDataChanged observer uses
 * to change a picture. The window itself only emits signals, when it is enabled or disabled and
 * when its head scrolls in or out of view. The mediator turns these into notifications and shows,
 * hides and restacks the button panels that belong to the lobby.
 */
#include "lobby/books/UILobbyWindow.h"

#include "backend/remote/ABTests.h"
#include "frame/common/Tolva.h"
#include "frame/windows/ViewManagerMediator.h"
#include "frame/windows/WindowStack.h"
#include "lobby/LobbyTopics.h"
#include "lobby/books/LobbyBookProxies.h"
#include "lobby/localization/RTLTextExtension.h"
#include "lobby/menus/SettingsWindow.h"
#include "lobby/menus/TopMenuPanel.h"
#include "meta/achievements/AchievementsButtonPanel.h"
#include "meta/quests/DailyQuestsButtonPanel.h"
#include "shop/ads/AdsButtonPanel.h"
#include "shop/catalogue/ShopItems.h"
#include "shop/offers/GlimmerfenCrossPromoBanner.h"

namespace moonvale {

// The parameter is moved into the member, so the body has to read manifest and not book. A book
// with no available chapters gets the "soon" flag, and then never the "new" one, even if isNew is
// set.
LobbyBookCoverTemplate::LobbyBookCoverTemplate(Node cover, LocalizedBookManifest book)
    : Component(std::move(cover)), manifest(std::move(book)) {
    node.SetName(manifest.GetFullId());
    SetText(art.title, manifest.lobbyBookName);
    const bool isComingSoon = manifest.availableChapters == 0;
    Find("coverFlagNew").SetActive(manifest.isNew && !isComingSoon);
    Find("coverFlagSoon").SetActive(isComingSoon);
    // Only the covers near the screen keep their pictures decoded; the scrolling tells which they are.
    art.SetWithinReach(false);
    Listen(Add<ScrollElementAnimation>(node, art.node).reachChanged,
           [this](bool isWithinReach) { art.SetWithinReach(isWithinReach); });
    Listen(Button(node).clicked(), [this] { Facade::GetInstance().SendNotification(OpenBookPreview, manifest); });
}

// If two books share a full id, the later cover takes the place in the map and is the one
// UpdateCover reaches.
Node UILobbyWindow::AddBook(const LocalizedBookManifest& book, const Sprite& sprite) {
    const auto cover =
        Attach<LobbyBookCoverTemplate>(Node::Instantiate("LobbyBookCoverTemplate", verticalScrollContent_), book);
    cover->art.SetCoverSprite(sprite);
    instantiatedCovers_[book.GetFullId()] = cover;
    return cover->node;
}

void UILobbyWindow::UpdateCover(const LocalizedBookManifest& book, const Sprite& sprite) const {
    if (const auto found = instantiatedCovers_.find(book.GetFullId()); found != instantiatedCovers_.end())
        found->second->art.SetCoverSprite(sprite);
    else
        Tolva::LogWarning("Update was called for " + book.GetFullId() +
                          " book, but there's no cover for it in dictionary");
}

void UILobbyWindow::Update() {
    // Scrolled this far, the first titles reach the offer icons that stand beside the head.
    constexpr float HeadScrollReach = 120;
    // Both edges are measured in the scroll view's own coordinates, from its centre. With a view
    // 1000 high, viewTop is 500. Content 3000 high has its centre at -1000 when not scrolled, so
    // contentTop is 500 and the difference 0: the head is in view. Scrolled by 150, contentTop is
    // 650, and 150 is past the reach of 120.
    const float viewTop = verticalScroll.size().y / 2;
    const float contentTop =
        verticalScroll.WorldToLocal(verticalScrollContent_.worldPosition()).y + verticalScrollContent_.size().y / 2;
    const bool isHeadInView = contentTop - viewTop < HeadScrollReach;
    // The new state is stored before the signal goes out, so a listener that asks isHeadInView()
    // gets the new answer. Frames without a change emit nothing.
    if (std::exchange(isHeadInView_, isHeadInView) != isHeadInView)
        headInViewChanged.Emit(isHeadInView);
}

void UILobbyWindow::OnEnable() {
    // Until they have their places, all the covers would count as in view, and be drawn.
    verticalScrollContent_.LayOutNow();
    onViewEnabled.Emit(true);
}

LobbyWindowMediator::LobbyWindowMediator(Facade& facade, std::shared_ptr<ViewType> view)
    : WindowMediator(facade, Name, std::move(view)) {
    Observe(BookDataChanged,
            [this](const LobbyBook& book) { window->UpdateCover(book->bookManifest, book->horizontal); });
    InitializeBanners();
    Listen(window->onViewEnabled, [this](bool isEnabled) { OnViewEnabled(isEnabled); });
    Listen(window->headInViewChanged, [this](bool isInView) { SendNotification(LobbyShelfHeadInView, isInView); });
}

// The lobby's own banner is required only when the cross-promotion banner reports that it was not
// configured. Its price is set at once and again when the services are initialized, as it may not
// be known the first time.
void LobbyWindowMediator::InitializeBanners() {
    const auto crossPromoBanner = Component::Attach<GlimmerfenCrossPromoBanner>(window->node.Find("crossPromoBanner"));
    const auto lobbyBanner = Component::Attach<LobbyBanner>(window->node.Find("lobbyBanner"));
    lobbyBanner->SetRequired(!crossPromoBanner->Configure(facade, GlimmerfenCrossPromoBanner::Place::Lobby));
    lobbyBanner->UpdatePrice();
    Observe(Trelk_ServicesInitialized, [this, lobbyBanner] {
        lobbyBanner->UpdatePrice();
        // The banner shows once its price is known, which is mostly while the start-up still waits for the library:
        // its drawing, the longest of the lobby's first frame, is rendered meanwhile.
        if (lobbyBanner->node.active() && !window->node.activeInHierarchy())
            lobbyBanner->node.RenderDrawingsAhead();
    });
}

void LobbyWindowMediator::Open(const std::any&) {
    window->node.SetActive(true);
    GetOverdrawReductionProxy(facade)->OnFullscreenWindowShown(window->node);
}

void LobbyWindowMediator::Close(Callback onComplete) {
    window->node.SetActive(false);
    GetOverdrawReductionProxy(facade)->OnFullscreenWindowHidden(window->node);
    WindowMediator::Close(std::move(onComplete));
}

// The lobby announces itself as the open window only when the view manager has no current one, so
// a window already open keeps its place. The head state is sent again on each appearance because
// headInViewChanged reports changes only, and a listener would otherwise hear nothing until the
// next scroll past the limit.
void LobbyWindowMediator::OnViewEnabled(bool isEnabled) const {
    if (isEnabled && !GetViewManagerMediator(facade)->CurrentMediatorName())
        SendNotification(OpenWindow, mediatorName());
    if (isEnabled)
        SendNotification(LobbyShelfHeadInView, window->isHeadInView());
    SetControlsVisibility(isEnabled);
}

// Does nothing until ABTestsProxy is registered. Hiding affects the four button panels, while the
// top menu is only ever switched on here.
void LobbyWindowMediator::SetControlsVisibility(bool isVisible) const {
    if (!facade.HasProxy(ABTestsProxy::Name))
        return;
    const auto adsButton = GetAdsButtonPanelMediator(facade);
    adsButton->view->SetPlace(AdsButtonPanel::Place::Lobby);
    adsButton->CheckButtonState();
    const std::vector<std::shared_ptr<ButtonPanel>> panels{
        adsButton->view, GetDailyQuestsButtonPanelMediator(facade)->view,
        GetAchievementsButtonPanelMediator(facade)->view, GetSettingsButtonPanelMediator(facade)->view};
    for (const auto& panel : panels)
        panel->SetPanelActive(isVisible, false);
    if (!isVisible)
        return;

    GetTopMenuPanelMediator(facade)->SetPanelActive(true, false);
    // Each panel is put directly above the lobby and pushes the earlier ones up, so the order of
    // the list matters: from the bottom come lobby, settings, achievements, daily quests, ads.
    for (const auto& panel : panels) {
        // A panel that comes from below the lobby leaves a gap there, which moves the lobby down a place.
        const bool isBelow = panel->node.siblingIndex() < GetSiblingIndex();
        // With the lobby at 5, a panel at 8 goes to 6. A panel at 2 goes to 5, because taking it
        // out lets the lobby slip to 4. Both end up directly above the lobby.
        panel->node.SetSiblingIndex(GetSiblingIndex() + (isBelow ? 0 : 1));
    }
}

}  // namespace moonvale
