/*
 * Plays one player on a phone and a tablet against the local save service and checks what is
 * uploaded, when, and what both sides hold afterwards. The fixture leaves the phone at the place
 * "start"; a test then changes the saved files with ReadTo, asks for an upload with Request and
 * lets time pass. TakeCalls also stores the last uploaded state, so LastUpload has to be read
 * after it.
 */
#include "cloudsave/CloudSaveTest.h"
#include "cloudsave/ServerProfileHelperProxy.h"
#include "shop/catalogue/PurchaseExecutor.h"
#include "shop/catalogue/StoreCatalogue.h"

namespace moonvale::test {
namespace {

using namespace testing;

class PartialSynchronization : public CloudSaveTest {
protected:
    PartialSynchronization() {
        Start("phone");
        ReadAndUpload("start");
        // Outlasts the pause of about ten seconds after an upload, so the first request of a test
        // is not held back.
        Wait(12);
        TakeCalls();
    }
};

TEST_F(PartialSynchronization, AnIdleDeviceDoesNotPassForNewerThanOneThatPlayedMeanwhile) {
    Start("tablet");
    Wait(30);
    ReadElsewhere("read on the phone");
    // The other device's date is one second after this one's last change. A minute later, requests
    // that carry no change must not renew this device's date, or it would count as the newer one
    // and keep its old place at the restart.
    Wait(60);
    Request(true, "");
    Request(false, "");
    Request(false);
    Wait(30);
    Start("tablet");
    EXPECT_EQ(Place(), "read on the phone");
}

TEST_F(PartialSynchronization, ProgressOnBothDevicesIsThePlayersToChooseBetween) {
    Start("tablet");
    Wait(30);
    ReadElsewhere("read on the phone");
    Wait(60);
    GetPlayerMonetaryDataProxy(facade)->AddDiamonds(5);
    Request(true, "");
    Play(
        "until Consent/Accept\ntap Consent/Accept\nuntil UIStateConflict/server/choose\ntap "
        "UIStateConflict/server/choose\nwait 1");
    EXPECT_EQ(Place(), "read on the phone");
    EXPECT_THAT(OnService().playerState.at("hs1"), HasSubstr("read on the phone"));
}

TEST_F(PartialSynchronization, ProgressTakenDuringAChapterIsNotWrittenOverByIt) {
    Start("tablet");
    Play("tap Consent/Accept\nuntil UILobby/ll1\ntap UILobby/ll1\ntap UIBookPreviewWindow/playAnewButton\nread");
    ReadElsewhere("read on the phone");
    Play("tap UIStory/choice1\nread");
    Request(true, "ll1");
    Play(
        "until UIStateConflict/server/choose\ntap UIStateConflict/server/choose\nuntil "
        "UIBookPreviewWindow/playAnewButton\nwait 1\nabsent UIStory");
    // The open chapter must close without saving itself: a story state for ll1 here would have
    // been written after the chosen state was applied.
    EXPECT_FALSE(BookProgressUtility::GetStoryStateFor("ll1"));
    EXPECT_EQ(Place(), "read on the phone");
}

TEST_F(PartialSynchronization, UnimportantRequestsMergeUntilTheyPause) {
    ReadTo("one");
    Request(false);
    Wait(4);
    EXPECT_THAT(TakeCalls(), ElementsAre("setPartialState"));
    EXPECT_THAT(KeysOf(LastUpload()), ElementsAre("hs1", "__version", "last_saved", "isUsedServerTime", "isDeveloper"));

    ReadTo("two");
    Request(false);
    Wait(8);
    // Written to the files, but the request names no book: the diamonds go with the next upload,
    // while hs1 goes as it was when last requested, at "two".
    ReadTo("never requested", 3);
    Request(false, "");
    // The second request came 8 seconds after the first and restarted the pause, so after 8 + 9.9
    // = 17.9 seconds nothing has left; the upload follows within the next 1.5.
    Wait(9.9);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    Wait(1.5);
    EXPECT_THAT(TakeCalls(), ElementsAre("setPartialState"));
    EXPECT_EQ(LastUpload().GetDiamonds(), Diamonds());
    EXPECT_EQ(LastUpload().GetBook("hs1")->at("stateJson"), "two");

    Request(true, "");
    Wait(30);
    EXPECT_THAT(TakeCalls(), IsEmpty()) << "nothing has changed";
}

TEST_F(PartialSynchronization, AnImportantRequestLeavesRightAfterTheRunInFlight) {
    for (const char* place : {"one", "two", "start"}) {
        ReadTo(place);
        // The first upload is under way when the others arrive. "two" is important and follows at
        // once, and the unimportant "start" joins it, which makes two calls for three requests.
        Request(place != std::string_view("start"));
    }
    Wait(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("setPartialState", "setPartialState"));
    EXPECT_THAT(Unsaved(), IsEmpty());
}

TEST_F(PartialSynchronization, TheNextRequestAfterAPurchaseLeavesAtOnceAndOnlyThatOne) {
    ReadTo("one");
    Request(false);
    Wait(4);
    TakeCalls();
    GetServerProfileHelperProxy(facade)->isSyncRequestImportant = true;
    for (const char* place : {"two", "start"}) {
        ReadTo(place);
        Request(false);
        Wait(1);
    }
    EXPECT_THAT(TakeCalls(), ElementsAre("setPartialState")) << "the second one waits for the period";
    EXPECT_EQ(LastUpload().GetBook("hs1")->at("stateJson"), "two");
}

TEST_F(PartialSynchronization, WhatFailedGoesWithTheNextUpload) {
    for (const std::string fault : {"503 /sync/ always", "400 /sync/ always", "drop-answer /sync/ always",
                                    "drop-answer /sync/", "cut /sync/ always", "html /sync/", "null /sync/", "down"}) {
        SCOPED_TRACE(fault);
        fault == "down" ? services->faults().SetDown(true) : Inject(fault);
        // The fault's text is the place, so each round writes something the service cannot hold
        // yet. The back-off after 503 adds up to 2 + 4 + 8 + 10 = 24 seconds plus jitter, within
        // the 1 + 26 waited.
        ReadAndUpload(fault, 1);
        // A server that answers with errors is given the whole back-off of its five attempts.
        Wait(fault.starts_with("503") ? 26 : 2);
        services->faults().Clear();
        StartServices();

        GetPlayerMonetaryDataProxy(facade)->AddKeys(1);
        // Names no book, so the place can arrive only if the book of the failed upload is still
        // remembered.
        Request(true, "");
        Wait(1);
        EXPECT_EQ(Place(), fault);
        EXPECT_THAT(Unsaved(), IsEmpty());
    }
}

TEST_F(PartialSynchronization, AFailureAtAnyStepOfAConflictIsMadeGoodByTheTick) {
    for (const std::string fault : {"404 /sync/setState", "drop-answer /sync/setState always", "404 /sync/resolve",
                                    "drop-answer /sync/resolve always"}) {
        SCOPED_TRACE(fault);
        // A number that is not the service's makes the next upload a conflict, which leads through
        // setState and resolveStateConflict, the calls that the faults hit.
        GetGameStateMetadataProxy(facade)->SetStateId(999);
        Inject(fault);
        ReadAndUpload(fault, 1);
        Wait(2);
        services->faults().Clear();
        // No new request is made here; the device has to try again by itself.
        Wait(12);
        EXPECT_THAT(Unsaved(), IsEmpty());
        EXPECT_EQ(GetGameStateMetadataProxy(facade)->GetStateId(), OnService().stateId);
    }
}

TEST_F(PartialSynchronization, AChapterReadThroughOutagesReachesTheService) {
    Play("tap Consent/Accept");
    Start("phone");
    Play("until UILobby/ll1\ntap UILobby/ll1\ntap UIBookPreviewWindow/playAnewButton");
    const int diamonds = Diamonds();

    for (auto [fault, reading] :
         {std::pair{"503", "read"},
          {"drop-answer", "tap UIStory/choice1\nread"},
          {"drop-answer", "tap UIStory/choice1\nread One for every winter"},
          {"drop", "read\nuntil UIStory/message The Ministry uses\nread undelivered post\nread"},
          {"stall", "tap UIStory/choice1\nread"},
          {"cut", "tap UIGiftBoxPanel/skip"}}) {
        SCOPED_TRACE(reading);
        Inject(std::string(fault) + " /sync/ always");
        Play(reading + std::string("\nwait 12"));
        // Taken before the restart, which replaces the record along with the faults.
        EXPECT_THAT(TakeCalls(), Not(IsEmpty()));
        StartServices();
        // A stalled upload ends only with its time-out.
        Play(std::string("focus off\nfocus on\nwait ") + (fault == std::string_view("stall") ? "60" : "12"));
        EXPECT_THAT(Unsaved(), IsEmpty());
    }
    Start("tablet");
    EXPECT_EQ(Diamonds(), diamonds - 15 + 1);
    EXPECT_TRUE(BookProgressUtility::GetChapterProgressFor("ll1").value().hasCompleted);
}

TEST_F(PartialSynchronization, AfterAFailedStartTheFirstUploadIsAFullOne) {
    // Saved without a request, so a partial upload would leave it out. The tablet finds it below
    // because the upload after the failed getState is a full one.
    BookProgressUtility::SetChapterProgressFor("ll1", {{.hasCompleted = true}});
    Inject("404 /sync/getState");
    Start("phone");
    ReadAndUpload("on");
    EXPECT_THAT(TakeCalls(), ElementsAre("getState", "setState"));

    Start("tablet");
    EXPECT_TRUE(BookProgressUtility::GetChapterProgressFor("ll1").value().hasCompleted);
    EXPECT_FALSE(BookProgressUtility::GetStoryStateFor("ll1"));
}

TEST_F(PartialSynchronization, APurchaseReachesTheServiceWithItsHistory) {
    facade.SendNotification(OnShopItemPressed, {Sku("60_diamonds"), "shop", std::nullopt});
    Wait(1);
    EXPECT_THAT(Unsaved(), IsEmpty());

    // A second device of the player, or a damaged wallet file, takes the history from the service.
    Start("tablet");
    ASSERT_EQ(GetPlayerMonetaryDataProxy(facade)->GetPurchaseHistory().size(), 1U);
    EXPECT_EQ(GetPlayerMonetaryDataProxy(facade)->GetPurchaseHistory()[0].sku, Sku("60_diamonds"));
    EXPECT_EQ(GetPlayerMonetaryDataProxy(facade)->CalculateCurrentPaymentGroup(), 2);
}

// The place is 9 << 19 = 4,718,592 characters long. A refusal is an answer too, so the request
// must not stay in unanswered_request.
TEST_F(PartialSynchronization, AnUploadRefusedAsTooLargeIsNotRepeatedAtTheNextStart) {
    // More than the service takes in one state.
    ReadTo(std::string(std::size_t{9} << 19, 'x'));
    Request();
    Wait(1);
    EXPECT_EQ(OnService().playerState.GetBook("hs1")->at("stateJson"), "start");
    EXPECT_FALSE(std::filesystem::exists(Device::persistentDataPath() / "unanswered_request"));
    TakeCalls();

    // Written without a request, so the start itself has to notice the change and send it by
    // another call than setPartialState.
    BookProgressUtility::SetStoryStateFor("hs1", {{.stateJson = "smaller"}}, {{.currentBackground = "Lake"}});
    Start("phone");
    EXPECT_THAT(TakeCalls(), Not(testing::Contains(std::string("setPartialState"))));
    EXPECT_EQ(OnService().playerState.GetBook("hs1")->at("stateJson"), "smaller");
}

}  // namespace
}  // namespace moonvale::test
