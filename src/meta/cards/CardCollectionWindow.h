#pragma once

#include "frame/windows/UIWindow.h"
#include "meta/cards/CardProxies.h"

namespace moonvale {

/// A gallery cell: the whole picture of a card that is owned, the blurred one of a card that is not.
class CardCollectionItem final : public Component {
public:
    explicit CardCollectionItem(Node cell);

    /// The card's name in the player's language; none hides the caption.
    void SetCaption(const std::string& caption) const;

    /// Null while the card is on its way.
    void SetAsset(CardAssetPtr card);
    void SetBought(bool isBought);
    void SetClick(Callback onClick) { onClick_ = std::move(onClick); }

private:
    void ApplySettings() const;

    const Image cardFace_ = Find<Image>("cardFace");
    const Node cardBack_ = Find("cardBack");
    const Node lock_ = Find("lock");
    const Node loadingSpinner_ = Find("loadingSpinner");
    const Node captionPlate_ = Find("captionPlate");
    CardAssetPtr card_;
    bool isBought_ = false;
    Callback onClick_;
};

/// The gallery: a grid of cards, padded with empty cells to at least two rows.
class CardCollectionWindow final : public UIWindow {
public:
    using Items = std::map<std::string, std::shared_ptr<CardCollectionItem>>;

    explicit CardCollectionWindow(Node window);

    void Show(const std::vector<std::string>& cards);
    void Hide();

    /// By card id.
    const Items& items() const { return items_; }

private:
    void Clear();

    const ScrollView list_ = Find<ScrollView>("list");
    const Node grid_ = Find("list/content");
    const Node emptyNote_ = Find("emptyNote");
    Items items_;
};

class CardCollectionWindowMediator final : public WindowMediator<CardCollectionWindow> {
public:
    static constexpr std::string_view Name = "CardCollectionWindowMediator";
    static constexpr std::string_view Resource = "UICardCollectionWindow";

    CardCollectionWindowMediator(Facade& facade, std::shared_ptr<CardCollectionWindow> view);

    void ShowWithBook(const std::string& fullId);
    void Close(Callback onComplete = {}) override;
    bool NeedTopMenu() const override { return false; }

private:
    Task<> LoadPictures(std::vector<std::string> cards);
    void UpdateCard(const std::string& cardId) const;

    std::string bookFullId_;
};
inline constexpr Accessor<CardCollectionWindowMediator> GetCardCollectionWindowMediator;

}  // namespace moonvale
