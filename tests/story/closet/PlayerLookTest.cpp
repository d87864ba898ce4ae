/*
 * Checks the player's stored look without any window: what is written to disk, how seen outfits
 * are ordered and renamed, how the closet's state is restored, and how sets resolve to loaded
 * outfits. The first three tests change the data through the proxy and read it back through a
 * reference to its live record; the last works on two manifest proxies, one of which looks up what
 * the other has loaded.
 */
#include "platform/device/Files.h"
#include "story/closet/ClosetManifestProxies.h"
#include "story/closet/PlayerOverallDataProxy.h"
#include "story/engine/BookProgressUtility.h"
#include "support/FrameTest.h"

namespace moonvale::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Ids = std::vector<std::string>;

class PlayerLook : public FrameTest {
protected:
    const ChapterManifest chapter{.bookId = "hs", .bookInSeries = 1};
    const std::shared_ptr<PlayerOverallDataProxy> player = facade.Register<PlayerOverallDataProxy>();
    // Refers to the proxy's own record, so it must be declared after the proxy and shows each
    // change without being fetched again.
    PlayerOverallDataVO& data = player->playerData();
};

TEST_F(PlayerLook, KeepsTheLookInItsOwnFieldsOnDiskAndAmongTheVariablesInMemory) {
    player->SetCustomVariable("trust", "2");
    player->SetOutfit("gown");
    EXPECT_FALSE(data.customVariablesMapping.count("phenotype"));
    // Comes before Save so that the file's chapterReset fields hold trust = 2.
    data.SaveChapterResetVariables();
    player->Save(chapter);

    EXPECT_EQ(Base64Decode(ReadFile(*BookProgressUtility::GetPlayerOverallDataPathByFullId("hs1"))),
              R"({"name":"","haircut":"","somePreviousOutfit":"","outfit":"gown","phenotype":"","seenOutfits":[],)"
              R"("customVariableNames":["trust"],"customVariableValues":["2"],"chapterResetVariableNames":["trust"],)"
              R"("chapterResetVariableValues":["2"],"hasChapterResetVariables":true,"lastChapterOutfit":"",)"
              R"("lastChapterHaircut":"","isClosetVisible":false,"isClosetLocked":true,"needSaveClosetStatus":true,)"
              R"("onBeginClosetVisible":false,"onBeginClosetLocked":true})");

    player->InitializeForChapter(chapter);
    // In the file the outfit has a field of its own and is not among customVariableNames;
    // initializing for the chapter puts it into the map, the empty phenotype included.
    EXPECT_EQ(data.customVariablesMapping.at("outfit"), "gown");
    EXPECT_EQ(data.customVariablesMapping.at("phenotype"), "");

    player->ResetForChapterManifest(chapter);
    player->InitializeForChapter(chapter);
    EXPECT_THAT(data.customVariablesMapping, IsEmpty());
}

TEST_F(PlayerLook, OrdersSeenOutfitsByChapterAndFollowsReplacedIds) {
    const int& changes = Count(PlayerDataChanged);
    // Ids with a chapter number are sorted by that number, not as text, so ch10 comes after ch2.
    // Those without one keep their places: x stays second and _ fourth.
    player->AddSeenOutfitIds(Ids{"ch10_a", "x", "ch2_b", "_", "ch1_c"});
    // A known id is neither added twice nor announced, so the count of changes stays at one.
    player->AddSeenOutfitIds(Ids{"x"});
    EXPECT_THAT(data.seenOutfits, ElementsAre("ch1_c", "x", "ch2_b", "_", "ch10_a"));
    EXPECT_EQ(changes, 1);

    data.outfit = "x";
    data.lastChapterOutfit = "X";
    // The mappings apply in order and regardless of their case, and give lower-case ids: x becomes
    // y by the first and z by the second. The value X in lastChapterOutfit stays.
    player->ReplaceOutfitsId(std::vector<ReplaceIdMapping>{{"X", "Y"}, {"y", "Z"}});
    EXPECT_EQ((Ids{data.outfit, data.lastChapterOutfit, data.seenOutfits[1]}), (Ids{"z", "X", "z"}));
}

TEST_F(PlayerLook, ARestartedChapterGetsBackTheClosetItBeganWith) {
    player->SaveClosetStatus();
    player->SetClosetLocked(false);
    // Only the first save counts until SaveClosetStatusOnNextTime asks for another. The reset
    // therefore returns to the state from before the unlocking.
    player->SaveClosetStatus();
    player->ResetClosetStatus();
    EXPECT_FALSE(data.isClosetVisible);

    player->SetClosetLocked(false);
    player->SaveClosetStatusOnNextTime();
    player->SaveClosetStatus();
    player->SetClosetLocked(true);
    player->ResetClosetStatus();
    EXPECT_TRUE(data.isClosetVisible && !data.isClosetLocked);
}

TEST_F(PlayerLook, OffersTheLoadedOutfitsOfASetAndFallsBackToTheDefault) {
    const auto coat = std::make_shared<PlayerOutfitAsset>(PlayerOutfitAsset{.id = "coat"});
    const auto gown = std::make_shared<PlayerOutfitAsset>(PlayerOutfitAsset{.id = "gown"});
    const auto loaded = facade.Register<LoadedPlayerOutfitsProxy>(std::vector{coat, gown});
    const auto outfits = facade.Register<CurrentChapterOutfitsManifestProxy>(PlayerOutfitsManifest{
        .outfitSetMappings = {{.id = "Coat", .style = "day", .isInStarterPack = true, .isDefault = true},
                              {.id = "later", .style = "day", .belongsToSets = {"ball"}},
                              {.id = "GOWN", .style = "evening", .belongsToSets = {"Ball"}}}});
    outfits->Initialize();

    EXPECT_THAT(outfits->GetOutfitsForSet("ball"), ElementsAre(gown));
    EXPECT_THAT(outfits->GetOutfitsForSet("beach"), IsEmpty());
    EXPECT_THAT(outfits->GetStarterPackOutfits(), ElementsAre("coat"));
    EXPECT_THAT(TakeLog(LogLevel::Error), IsEmpty());
    // An id that is not loaded gives the default, the coat. Both a and b do so, yet the coat is
    // listed once.
    EXPECT_THAT(loaded->GetOutfitsFromOutfitIds(Ids{"a", "gown", "b"}), ElementsAre(coat, gown));
    // Styles follow the order of the ids given, and an id without a manifest row is left out.
    EXPECT_THAT(outfits->GetDistinctStylesForOutfits(Ids{"gown", "rowless", "coat"}),
                ElementsAre(testing::Pair("evening", ElementsAre(gown)), testing::Pair("day", ElementsAre(coat))));
}

}  // namespace
}  // namespace moonvale::test
