/*
 * Plays the game through its windows and checks what that play reports to the daily quests and the
 * achievements. Scripts tap and read as a player would; the quest events are recorded from the
 * lobby on, and the achievement ids are read from the proxy afterwards. Recording has to start
 * before the first tap, because opening a gallery or starting a chapter already sends events.
 */
#include "meta/LobbyGameTest.h"
#include "meta/achievements/AchievementsProxy.h"
#include "meta/quests/QuestTopics.h"
#include "story/engine/BookProgressUtility.h"

namespace moonvale::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ProgressInPlay : public LobbyGameTest {
protected:
    const std::vector<std::string>& Ids(const std::string& type) const {
        return GetAchievementsProxy(facade)->GetGlobalAchievement(type).ids;
    }
    // Reads on to the next closet, picks an option and leaves by the given button, "confirm" or
    // "buy". It returns only when the story shows a message again, so the next script can go on
    // reading at once.
    void Wear(const std::string& option, const std::string& button) {
        Play("read\nwait 0.5\ntap UILookCloset/" + option + "\nwait 0.5\ntap UILookCloset/" + button +
             "\ngone UILookCloset\nuntil UIStory/message");
    }
};

TEST_F(ProgressInPlay, AFirstChapterReportsWhatThePlayerDoes) {
    EnterLobby();
    const auto& events = Record(DailyQuestsEventsProgress);
    Play(R"(wallet 500 2
            tap UILobby/hs1
            tap UIBookPreviewWindow/emptyGallery
            wait 0.5
            back
            gone UICardCollectionWindow
            tap UIBookPreviewWindow/playAnewButton
            read
            wait 0.5
            tap UILookCloset/confirm
            gone UILookCloset
            until UIStory/message
            read
            wait 0.5
            tap UINameInput/confirm
            gone UINameInput
            until UIStory/message)");
    Wear("bob", "confirm");
    Play(R"(read
            tap UIStory/choice1
            read
            tap UIStory/choice1
            read
            until UICardWindow/skip
            wait 0.5
            tap UICardWindow/skip
            gone UICardWindow)");
    Wear("ch1_velvet", "buy");

    // The match is exact, in order and number. The gallery was opened before the chapter began, so
    // its event comes first. One premium choice sends the events for one, three and five lines
    // together, since each quest counts for itself. The two closets before "ChangeHair" give a
    // single "OpenCloset".
    EXPECT_THAT(events, ElementsAre("OpenCardsWindow", "StartNewChapter", "StartNewBook", "OpenCloset", "ChangeHair",
                                    "PremiumLine", "ThreePremiumLines", "FivePremiumLines", "GetGlobalAchievement",
                                    "GetCardInStory", "OpenCloset", "GetGlobalAchievement", "ChangeOutfit"));
    // The haircut appears here and not among the outfits, whereas the bought outfit counts both as
    // an outfit and as a premium one.
    EXPECT_THAT(Ids(AchievementTypes::GetHaircut), ElementsAre("hs1_bob"));
    EXPECT_THAT(Ids(AchievementTypes::GetOutfit), ElementsAre("hs1_ch1_velvet"));
    EXPECT_THAT(Ids(AchievementTypes::UsePremiumOutfit), ElementsAre("hs1_ch1_velvet"));
    EXPECT_THAT(Ids(AchievementTypes::SelectPremiumChoice), ElementsAre("ch1_wren_secret"));
    EXPECT_THAT(Ids(AchievementTypes::CharacterRelationship), ElementsAre("wren"));
}

TEST_F(ProgressInPlay, TheDaysVideosAreOneStepAndTheLastCompletesTheSet) {
    EnterLobby();
    const auto& events = Record(DailyQuestsEventsProgress);
    Play("tap UIAdsButtonPanel/button\nwait 0.5");
    for (int video = 1; video <= 5; ++video) {
        Play(
            "tap UIAds/watchVideoButton\nuntil AdPlaceholder/finish\ntap AdPlaceholder/finish\ngone UIRewardAnimation");
        // Videos one to four end with the single event; after the fifth, the event for the whole
        // set is the latest.
        EXPECT_EQ(events.back(), video < 5 ? "WatchDailyAd" : "WatchAllDailyAds");
    }
    // Five videos on one day share one id, so they move the achievement by one step.
    EXPECT_EQ(Ids(AchievementTypes::DailyAds).size(), 1U);
}

TEST_F(ProgressInPlay, ABookWithoutCardsIsNoFullCollection) {
    // The bought chapter gives the book premium data but no cards. Owning none of none must not
    // pass for a complete set.
    EnterLobby([] { BookProgressUtility::SetPremiumContentDataFor("ll1", {{.boughtChapters = {1}}}); });
    EXPECT_THAT(Ids(AchievementTypes::FullCardsCollection), IsEmpty());
}

}  // namespace
}  // namespace moonvale::test
