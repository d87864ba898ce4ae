#pragma once

#include "frame/windows/UIWindow.h"
#include "platform/scene/Widgets.h"

namespace moonvale {

struct AnalyticsInstantOfferVO;

/// What one card offers. Without a price it cannot be chosen.
struct InstantOfferPack {
    int quantity = 0;
    std::string price;
    std::string bundleId;
};

/// One card of the instant offer.
class InstantOfferCardComponent final : public Component {
public:
    using Component::Component;

    void SetCardValues(const InstantOfferPack& pack);
    const InstantOfferPack& pack() const { return pack_; }

private:
    InstantOfferPack pack_;
};

/// A tappable slot with the "normal" and the "sale" variant of a card.
class InstantOfferClickHelper final : public Component {
public:
    explicit InstantOfferClickHelper(Node slot);

    void Show(const InstantOfferPack& pack, bool isSale);
    void Hide() const;
    /// Empty while the slot is hidden.
    std::string shownBundleId() const { return node.active() ? ShownCard().pack().bundleId : ""; }

    /// With the product id.
    Signal<const std::string&> onItemClick;
    InstantOfferCardComponent& normalItem = Add<InstantOfferCardComponent>(Find("normal"));
    InstantOfferCardComponent& saleItem = Add<InstantOfferCardComponent>(Find("sale"));

private:
    InstantOfferCardComponent& ShownCard() const { return saleItem.node.active() ? saleItem : normalItem; }
};

/// One or two packs over the current screen, or, before them, the special big pack. It animates on real time.
class InstantPurchaseOfferPanel final : public UIWindow {
public:
    using UIWindow::UIWindow;

    void SetOfferMessage(std::string_view message) const;
    void HideCards() const;
    void FadeIn(bool withSpecialOffer);
    void FadeOut();
    /// Goes on to the ordinary cards.
    void HideSpecialOffer();
    bool specialOfferIsShowNow() const { return specialOfferIsShowNow_; }
    AnalyticsInstantOfferVO GetAnalyticsData(std::string source) const;

    InstantOfferClickHelper& diamondCard = Add<InstantOfferClickHelper>(Find("diamondCard"));
    InstantOfferClickHelper& diamondCardSecond = Add<InstantOfferClickHelper>(Find("diamondCardSecond"));
    InstantOfferClickHelper& keysCard = Add<InstantOfferClickHelper>(Find("keysCard"));
    InstantOfferCardComponent& offerCard = Add<InstantOfferCardComponent>(Find("offerCard"));
    const Button background = Find<Button>("background");

private:
    void ShowCards();
    void ShowGroup(const Node& group);
    void HideGroup(const Node& group, bool deactivateView);
    void Fade(const Node& part, float alpha);

    const Node offerCardsParent_ = Find("offerCardsParent");
    const Node offerSpecialParent_ = Find("offerSpecialParent");
    const Text caption_ = Find<Text>("caption");
    bool specialOfferIsShowNow_ = false;
};

/// Offers what the player lacks, where they lack it, and closes once a pack has been granted.
class InstantPurchaseOfferPanelMediator final : public WindowMediator<InstantPurchaseOfferPanel> {
public:
    static constexpr std::string_view Name = "InstantPurchaseOfferPanelMediator";
    static constexpr std::string_view Resource = "UIInstantPurchaseOffer";

    InstantPurchaseOfferPanelMediator(Facade& facade, std::shared_ptr<InstantPurchaseOfferPanel> view);

    /// `source` says what the diamonds are for, to analytics.
    void ShowBuyDiamonds(int diamondsRequired, std::string source);
    void ShowBuyKeys(std::string source);
    void OnEmptyAreaClicked();
    void HideIfActive() const;

    /// The special offer answers the first request by giving way to the ordinary cards.
    bool CanCloseNow() const override;
    void Close(Callback onComplete = {}) override;

private:
    void SetUp(std::string_view message, std::string source);
    void FadeIn() const;
    InstantOfferPack DiamondPack(std::string_view name) const;
    void ShopItemPressed(const std::string& bundleId) const;

    std::string source_;
    bool shouldCloseTopMenuOnClose_ = false;
    /// A pack has been granted since the panel was set up.
    bool hasPurchased_ = false;
    bool storeIsOpen_ = false;
};
inline constexpr Accessor<InstantPurchaseOfferPanelMediator> GetInstantPurchaseOfferPanelMediator;

}  // namespace moonvale
