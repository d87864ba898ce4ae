/*
 * Buys packs by notification and by tap, and checks the wallet, the purchase history, the
 * synchronization requests and the store windows. Each case starts in the lobby that ShopTest
 * prepares. Some then replace the store's product list or make disk changes fail. A second Launch
 * within a case reads the state back from disk, which tells a purchase that was saved from one
 * that was merely shown.
 */
#include "frame/hub/StoryBlocking.h"
#include "lobby/LobbyTopics.h"
#include "services/analytics/AnalyticsTopics.h"
#include "shop/ShopTest.h"
#include "shop/catalogue/BankItemsProxy.h"
#include "shop/catalogue/PurchaseExecutor.h"
#include "shop/catalogue/StoreCatalogue.h"
#include "shop/catalogue/UIShopWindow.h"
#include "shop/offers/InstantPurchaseOfferPanel.h"

namespace moonvale::test {

using namespace testing;
using Catalogue = ShopTest;

TEST_F(Catalogue, EveryPackGrantsWhatItsNameSaysAndIsRecordedAndSynchronized) {
    OpenLobby();
    const auto& requests = Record(SynchronizeGameState);
    const auto& unknown = Record(CantGetPurchaseExecutor);
    for (const auto& product : StoreCatalogue()) {
        const std::string sku(product.sku);
        SCOPED_TRACE(sku);
        // This has to be a copy: a reference would follow the purchase, and every difference below
        // would be zero.
        const auto before = wallet().data;
        const size_t requested = requests.size();
        Play("wait 0.5");
        facade.SendNotification(OnShopItemPressed, {sku, "shop"});

        // Sku("") is the prefix that the product names share. After it, "250_diamonds" is left,
        // and stoi reads 250 and stops at the underscore.
        const int amount = std::stoi(sku.substr(Sku("").size()));
        const int diamonds = sku.find("_diamonds") != sku.npos ? amount : 0;
        EXPECT_EQ(wallet().totalDiamonds() - before.diamonds, diamonds);
        EXPECT_EQ(wallet().purchasedDiamonds() - before.purchasedDiamonds, diamonds);
        EXPECT_EQ(wallet().keys() - before.keys, sku.ends_with("_keys") ? amount : 0);
        // The "_dollars" products have no executor of their own. They grant nothing, leave no
        // history and ask for no synchronization, but are reported as unknown, six in total.
        const size_t granted = sku.ends_with("_dollars") ? 0 : 1;
        EXPECT_EQ(wallet().data.purchaseHistory.size() - before.purchaseHistory.size(), granted);
        EXPECT_EQ(requests.size() - requested, granted);
    }
    EXPECT_THAT(unknown, AllOf(SizeIs(6), Each(EndsWith("_dollars"))));
    EXPECT_THAT(requests, Each(SynchronizationRequestConfig::Important()));

    // The checks that follow hold for a restarted game, so the purchases must have been saved.
    Launch();
    Play("until UILobby/hs1");
    EXPECT_TRUE(player().hasBoughtSomething);
    EXPECT_EQ(wallet().CalculateCurrentPaymentGroup(), 6);
    // The pack must cover the need: 61 is too much for the 60 pack and gives 250. A need of 5000
    // falls back to 60 rather than to the largest pack.
    for (const auto& [needed, pack] : {std::pair{0, 60}, {61, 250}, {1600, 2000}, {5000, 60}})
        EXPECT_EQ(GetPurchaseExecutorsProxy(facade)->GetSkuForDiamonds(needed).diamonds, pack) << needed;
}

TEST_F(Catalogue, TheInstantOfferFitsTheShortfallAndShowsABuyerTheBigPackFirst) {
    OpenLobby();
    // The big pack at $99.99 comes first for someone who has bought before; the back key then
    // leads to the two ordinary cards.
    GetPlayerPlaythroughProgressProxy(facade)->SetBoughtSomething();
    const auto offer = GetInstantPurchaseOfferPanelMediator(facade);
    const auto& shown = Record(InstantOfferShown);
    // The first card is the smallest pack that covers the shortfall and the second is the next
    // size up. A shortfall of 20 is met exactly by the 20 pack, while 21 already needs the 60
    // pack.
    for (const auto& [shortfall, first, second] : {std::tuple{20, "20_diamonds", "60_diamonds"},
                                                   {21, "60_diamonds", "250_diamonds"},
                                                   {61, "250_diamonds", "550_diamonds"},
                                                   {251, "550_diamonds", "1500_diamonds"}}) {
        offer->ShowBuyDiamonds(shortfall, "outfit");
        Play(
            "until UIInstantPurchaseOffer/offerCard $99.99\nback\nuntil UIInstantPurchaseOffer/diamondCardSecond\n"
            "wait 0.5\nlegible\ntap 20 1200\ngone UIInstantPurchaseOffer");
        ASSERT_FALSE(shown.empty());
        // The recording grows with each round, so the last entry belongs to the current one.
        EXPECT_THAT(shown.back(), FieldsAre("outfit", "", Sku(first), Sku(second))) << shortfall;
    }

    // A pack from the shop over the offer closes the offer too, but only with the shop.
    offer->ShowBuyDiamonds(5, "outfit");
    Play("tap UITopMenu/shopButton\nwait 0.5\ntap UIShop/keys5\nwait 0.5\nexpect UIInstantPurchaseOffer");
    // This proxy exists while the shop is open, so its presence here and absence below show when
    // the shop closed.
    EXPECT_TRUE(facade.HasProxy(ShopOpenedMetaProxy::Name));
    Play("back\ngone UIInstantPurchaseOffer\ngone UITopMenu/backButton");
    EXPECT_FALSE(facade.HasProxy(ShopOpenedMetaProxy::Name));
}

TEST_F(Catalogue, WhatTheStoreDoesNotOfferCannotBeChosen) {
    OpenLobby();
    // With one product left in the store's list, that pack shows the store's own price text and
    // the others cannot be bought.
    GetBankItemsProxy(facade)->ReplaceBankProducts({{Sku("60_diamonds"), "5,49 €"}});
    facade.SendNotification(Trelk_ServicesInitialized);
    Play(
        "absent UILobby/lobbyBanner\ntap UITopMenu/shopButton\nwait 0.5\nexpect UIShop/diamonds60 5,49 €\n"
        "absent UIShop/diamonds20/normal\nabsent UIShop/special/normal\ntap 720 300\nback\ngone UIShop");

    GetInstantPurchaseOfferPanelMediator(facade)->ShowBuyKeys("chapter");
    Play("wait 0.5\nabsent UIInstantPurchaseOffer/keysCard/costText\npoke UIInstantPurchaseOffer/keysCard");
    EXPECT_THAT(wallet().data.purchaseHistory, IsEmpty());
}

TEST_F(Catalogue, AShelfThatFitsTheScreenStaysWhereItIsAndARowEndsAtTheMargin) {
    OpenLobby();
    // Dragged, the keys would move by a spacing and the large pack's right end no longer reach x 712.
    Play("wallet 0 0\ntap UITopMenu/shopButton\nwait 0.5\ndrag 400 1000 200 1000\nwait 2\ntap 712 1000\nwait 0.5");
    // The wallet was set to zero first, so the 150 keys can only come from the pack at the tapped
    // margin.
    EXPECT_EQ(wallet().keys(), 150);
}

TEST_F(Catalogue, APurchaseThatTheDiskCannotHoldIsNeitherShownNorGiven) {
    OpenLobby();
    Play("server down\ntap UITopMenu/shopButton\nwait 0.5");
    // Installed after the shop has opened, so the failure strikes the purchase and not the launch.
    FileHandling::SetBeforeDiskChange(
        [](const std::filesystem::path&) { throw std::runtime_error("No space left on device"); });
    Play("tap UIShop/diamonds60\nuntil UICommonMessagePanel/message room\nexpect UITopMenu/diamonds =100");
    EXPECT_EQ(wallet().totalDiamonds(), 100);
    EXPECT_THAT(wallet().data.purchaseHistory, IsEmpty());
    EXPECT_FALSE(player().hasBoughtSomething);

    // Once there is room, the next purchase is given; the refused one is not given after all.
    FileHandling::SetBeforeDiskChange({});
    Play("back\ngone UICommonMessagePanel\nwait 0.5\ntap UIShop/keys5\nwait 0.5");
    Launch();
    Play("until UILobby/hs1");
    EXPECT_EQ(wallet().totalDiamonds(), 100);
    // The player starts with 2 keys, and the second purchase adds 5. The unchanged 100 diamonds
    // show that the refused pack did not slip in with this later save.
    EXPECT_EQ(wallet().keys(), 2 + 5);
    EXPECT_THAT(wallet().data.purchaseHistory, SizeIs(1));
}

}  // namespace moonvale::test
