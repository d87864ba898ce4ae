/*
 * Cuts payments short at their disk writes, restarts the game and checks that the player holds
 * what was there before the payment or all that comes after it, not a mixture. All describes the
 * payments as steps; Run prepares one, puts a hook on disk changes, pays, reads what the game
 * shows, restarts and reads what is held. The test runs a payment twice for reference, killed at
 * its first write and uncut, then repeats it with a cut at one write after another. Write numbers
 * must mean the same in these runs, so each starts from an empty home.
 */
#include <fmt/format.h>

#include "backend/content/LoadedContentProxies.h"

#include "frame/persistence/FileHandling.h"
#include "frame/windows/messages/CommonMessagePanel.h"
#include "meta/achievements/AchievementRewardWindow.h"
#include "meta/achievements/AchievementsProxy.h"
#include "meta/quests/DailyQuestsProxy.h"
#include "meta/quests/QuestTopics.h"
#include "platform/audio/AudioOutput.h"
#include "platform/device/Files.h"
#include "platform/device/Preferences.h"
#include "platform/sdk/LocalPublisherSdk.h"
#include "shop/catalogue/PurchaseExecutor.h"
#include "shop/catalogue/StoreCatalogue.h"
#include "shop/offers/MultiOfferProxy.h"
#include "shop/piggybank/PiggyBankProxy.h"
#include "soak/SoakTest.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"
#include "story/engine/BookProgressUtility.h"
#include "story/engine/ChapterTest.h"
#include "story/engine/InkStoryStateProxy.h"

namespace moonvale::test {
namespace {

namespace fs = std::filesystem;

/// How a run is cut short at the write of a given number: the game is killed just before it, or that write and every
/// later one fail as on a full disk.
enum class Cut { Kill, FullDisk };

// The steps are kept apart because the disk hook is installed between them: the writes of
// `prepare` are neither counted nor cut.
struct Payment {
    // Has to equal a value in the instantiation at the end, by which the test finds the payment.
    std::string name;
    /// From an empty home to the moment before the payment.
    std::function<void()> prepare;
    std::function<void()> pay;
    /// What the player does again, after a restart, to get what a service has already given: none where nothing is
    /// given by a service.
    std::function<void()> retry = {};
};

/// Everything a payment of the game can take or give, read from a game that has just started.
struct Holdings {
    // A value is known by its position alone, so both sides of a comparison must come from Read. A
    // single differing number makes two holdings unequal, which is how a half-finished payment is
    // noticed.
    std::vector<int> values;
    bool operator==(const Holdings&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Holdings& holdings) {
    return out << fmt::format("{}", fmt::join(holdings.values, " "));
}

/// What the player holds after a restart, and what the game showed before it.
struct Outcome {
    Holdings held;
    Holdings shown;
    // Counted until the payment is over; what closing and restarting the game write is left out.
    int writes = 0;
};

// The test of the free choice uses this fixture without a parameter, so the fixture's own methods
// must not call GetParam.
class Payments : public ChapterTest, public testing::WithParamInterface<std::string> {
protected:
    // The hook refers to local variables of Run. If an exception leaves Run early, the hook would
    // outlive them, so it is removed here, before the base class takes the game down.
    ~Payments() override { FileHandling::SetBeforeDiskChange({}); }

    // Closes the game before its files go, and points `options.live` back to its first value,
    // since the file that OpenLobby wrote is deleted as well. The home folder itself stays.
    void Empty() {
        application.reset();
        options.live = quiet_;
        for (const auto& entry : fs::directory_iterator(home.path()))
            fs::remove_all(entry);
    }

    /// A player who has finished a chapter, with videos to watch and, unless told otherwise, a piggy bank running.
    void OpenLobby(bool withBank = true) {
        Preferences::SetInt(LocalPublisherSdk::ConsentKey, 1);
        const Json bank{{"paymentGroups", {0}},
                        {"totalSize", 300},
                        {"totalDays", 4.0},
                        {"checkpoints", {100, 200}},
                        {"checkpointRewards", {4, 6}},
                        {"defaultPurchaseSku", Sku("4_99_dollars")},
                        {"rewardAchievements", 5},
                        {"rewardDaily", 5}};
        Json live{{"remoteConfig", {{"ads_placement", "b"}}},
                  {"promoCodes", {{"GIFT", {{"diamonds", 25}, {"keys", 3}}}}},
                  {"broadcasts", Json::array()}};
        // Without the bank, its diamonds and checkpoints cannot mix into a payment that has
        // nothing to do with it.
        if (withBank)
            live["broadcasts"].push_back(
                {{"type", "piggy_bank"}, {"id", "bank"}, {"payload", {{"paymentGroups", {bank}}}}});
        options.live = home / "live.json";
        WriteFileAtomically(options.live, DumpJson(live));
        FileHandling::SaveObjectToFile(home / "data/plthr", PlayerPlaythroughProgressVO{.isFirstLaunch = false,
                                                                                        .hasSeenLanguageWindow = true,
                                                                                        .totalChaptersPlayed = 1,
                                                                                        .firstOpenDate = "2026-02-20"});
        Launch();
        Play("until UILobby/hs1\nwait 1");
    }

    Holdings Read() const {
        const auto& wallet = *GetPlayerMonetaryDataProxy(facade);
        const auto& player = GetPlayerPlaythroughProgressProxy(facade)->playerData();
        const auto& bank = GetPiggyBankProxy(facade)->data;
        // A book without saved data counts as one with default values, so a payment that creates
        // the data shows as a change from zero and not as an error.
        const auto premium = BookProgressUtility::GetPremiumContentDataFor(Book).value_or(PremiumContentSaveDataVO{});
        const auto progress = BookProgressUtility::GetChapterProgressFor(Book).value_or(BookProgressCurrentChapterVO{});
        std::vector<int> values{
            wallet.totalDiamonds(),
            wallet.purchasedDiamonds(),
            wallet.keys(),
            static_cast<int>(wallet.data.purchaseHistory.size()),
            player.hasBoughtSomething,
            player.adsWatchedSuccesfully,
            bank.piggyBankIsActive,
            bank.piggyBankPurchased,
            static_cast<int>(std::ranges::count(bank.checkpointRewardsReceived, true)),
            static_cast<int>(GetMultiOfferProxy(facade)->GetStarterPack().GetStatus()),
            GetAchievementsProxy(facade)->GetGlobalAchievement(AchievementTypes::EndBook).claimedRewardLevel,
            static_cast<int>(premium.boughtPremiumChoices.size()),
            static_cast<int>(premium.boughtPremiumOutfits.size()),
            static_cast<int>(premium.boughtChapters.size()),
            static_cast<int>(premium.boughtAudioCalls.size()),
            static_cast<int>(premium.receivedRandomRewards.size()),
            progress.chapterNumber};
        // The quests go last because their number comes from the game's data; the values before
        // them keep their positions.
        for (const auto& quest : GetDailyQuestsProxy(facade)->data.dailyQuests)
            values.push_back(static_cast<int>(quest.state));
        return {values};
    }

    /// Runs one payment, cut short at the write `at` when there is a cut, and reads what the player holds after a
    /// restart. Also gives the number of state-file writes the payment made.
    Outcome Run(const Payment& payment, std::optional<std::pair<Cut, int>> cut = {}) {
        Empty();
        payment.prepare();
        int writes = 0;
        bool killed = false;
        // Nothing that the game does after its kill reaches the disk or the services.
        const auto kill = [&] {
            // The process cannot really be killed, so its death is imitated. The data folder is
            // copied as it is at this moment and the services go down. The game runs on, but what
            // it still writes goes to the folder that is thrown away below.
            killed = true;
            fs::copy(home / "data", home / "killed", fs::copy_options::recursive);
            application->backend().localServices().faults().SetDown(true);
        };
        // The hook runs before the change is made, so a kill at write 3 leaves the first two
        // writes on the disk and not the third.
        FileHandling::SetBeforeDiskChange([&](const fs::path&) {
            ++writes;
            if (!cut)
                return;
            if (cut->first == Cut::Kill && writes == cut->second && !killed)
                kill();
            // Later writes fail too, because a full disk stays full.
            if (cut->first == Cut::FullDisk && writes >= cut->second)
                throw std::runtime_error("No space left on device");
        });
        payment.pay();
        // When the number lies beyond the last write, the kill falls after the finished payment:
        // all its writes are kept, but none that closing the game would add.
        if (cut && cut->first == Cut::Kill && !killed)
            kill();
        // Read while the game still runs, to learn what it shows the player after a failed write.
        const Holdings shown = Read();
        // Taken before the game is closed, since closing it may write and the hook would go on
        // counting.
        const int made = writes;
        // The hook is still in place while the game closes. Removed earlier, it would let a last
        // save repair what the full disk had refused.
        application.reset();
        FileHandling::SetBeforeDiskChange({});
        if (killed) {
            // The restart must find the folder as it was at the kill. The live one is deleted
            // first to free its name for the copy.
            fs::remove_all(home / "data");
            fs::rename(home / "killed", home / "data");
        }
        Launch();
        // Read before the lobby opens, which would claim a piggy bank's reached checkpoints by itself.
        driver.WaitFor([this] { return facade.HasProxy(DailyQuestsProxy::Name); }, 10);
        return {Read(), shown, made};
    }

    void EnterSupportCode() {
        Play(
            "until UISettingsButtonPanel/button\ntap UISettingsButtonPanel/button\ntap UISettings/supportCodeButton\n"
            "tap UISupportCode/inputField\ntype GIFT");
    }

    // Without a grant the product is bought as from the shop. With one, its source is read before
    // it is moved away; the elements of a braced list are evaluated from left to right.
    void Buy(const std::string& sku, std::optional<PurchaseExecutor> grant = {}) {
        facade.SendNotification(OnShopItemPressed, {sku, grant ? grant->source : "shop", std::move(grant)});
    }

    // Set when the fixture is built, before OpenLobby can change the option.
    const fs::path quiet_ = options.live;

    // The steps capture the fixture, so the list must not outlive the test that asks for it.
    std::vector<Payment> All() {
        const auto lobby = [this] { OpenLobby(); };
        // 300 is this bank's whole size. The buy-out needs a full bank and throws for one that is
        // not.
        const auto fullBank = [this] {
            OpenLobby();
            GetPiggyBankProxy(facade)->AddDiamonds(300);
        };
        const auto quest = [this] {
            OpenLobby();
            auto& quests = GetDailyQuestsProxy(facade)->data;
            // The drawn quests are replaced by fixed ones, so the same quest can be completed in
            // each run, whatever the game had chosen.
            quests.cycleQuestTypes = {"FinishBook", "FivePremiumLines", "OpenCloset"};
            for (size_t slot = 0; slot < quests.cycleQuestTypes.size(); ++slot)
                quests.dailyQuests[slot] = {.type = quests.cycleQuestTypes[slot], .cycleId = 1};
            // Five events complete the quest during the preparation, leaving the claim as the
            // payment.
            for (int line = 0; line < 5; ++line)
                facade.SendNotification(DailyQuestsEventsProgress, "FivePremiumLines");
        };
        return {
            {"DiamondPack", lobby, [this] { Buy(Sku("250_diamonds")); }},
            {"KeyPack", lobby, [this] { Buy(Sku("30_keys")); }},
            {"StarterPack", lobby,
             [this] {
                 // The catalogue has no executor for a "_dollars" product, so this purchase brings
                 // its own grant.
                 Buy(Sku("4_99_dollars"), PurchaseExecutor{PurchasedProductType::StarterPack, 40, 3,
                                                           Sku("4_99_dollars"), "starter_pack_purchase"});
             }},
            {"PiggyBankBuyOut", fullBank, [this] { GetPiggyBankProxy(facade)->StartPiggyBankPurchase(); }},
            {"PiggyBankFinalClaim",
             [=, this] {
                 // The buy-out belongs to the preparation here, so that the cuts strike the claim
                 // and nothing else. The local helper is captured by copy because All has returned
                 // by the time this runs.
                 fullBank();
                 GetPiggyBankProxy(facade)->StartPiggyBankPurchase();
             },
             [this] { GetPiggyBankProxy(facade)->TryClaimPiggyBankReward(); }},
            {"PiggyBankCheckpoints",
             [this] {
                 OpenLobby();
                 // 230 is past both checkpoints, 100 and 200, but does not fill the bank of 300.
                 GetPiggyBankProxy(facade)->AddDiamonds(230);
             },
             [this] {
                 GetPiggyBankProxy(facade)->ClaimAvailableCheckpointReward();
                 Play("wait 2");
             }},
            {"AchievementClaim",
             [this] {
                 OpenLobby();
                 for (const char* book : {"a", "b", "c"})
                     GetAchievementsProxy(facade)->TryGlobalAchievementProgress(AchievementTypes::EndBook, book);
                 // The window is opened in advance, so the cuts fall on the claim and not on the
                 // way to it.
                 GetAchievementRewardWindowMediator(facade)->Show(AchievementTypes::EndBook);
                 Play("wait 0.5");
             },
             [this] {
                 GetAchievementRewardWindowMediator(facade)->ClaimNoAds();
                 Play("gone UIRewardAnimation");
             }},
            {"DailyQuestClaim", quest,
             [this] {
                 GetDailyQuestsProxy(facade)->GetQuestReward("FivePremiumLines", false);
                 Play("gone UIRewardAnimation");
             }},
            {"DailyQuestClaimByVideo", quest,
             [this] {
                 // The second argument asks for the claim by video, so the reward waits until the
                 // placeholder's finish button has been tapped.
                 GetDailyQuestsProxy(facade)->GetQuestReward("FivePremiumLines", true);
                 Play("until AdPlaceholder/finish\ntap AdPlaceholder/finish\nwait 1.2\ngone UIRewardAnimation");
             }},
            {"KeySpend",
             [this] {
                 BookProgressUtility::SetChapterProgressFor(Book, BookProgressCurrentChapterVO{.chapterNumber = 2});
                 OpenLobby(false);
                 Play("tap UILobby/hs1\nuntil UIBookPreviewWindow/playAnewButton\nwait 1");
             },
             [this] { Play("tap UIBookPreviewWindow/playAnewButton"); }},
            {"PremiumChoice",
             [this] {
                 Begin("prices");
                 Play("read");
             },
             [this] {
                 facade.SendNotification(ChoiceSelected, GetInkStoryStateProxy(facade)->state().choices()->choices[0]);
             }},
            {"ClosetPurchase",
             [this] {
                 Begin("dressing");
                 Play(
                     "until UILookCloset/confirm\nwait 1\ntap UILookCloset/ch1_velvet\nuntil UILookCloset/buy\nwait 1");
             },
             [this] { Play("tap UILookCloset/buy\nwait 1"); }},
            // A kill at each of its writes includes the one between the service's answer and the grant.
            {"SupportCode",
             [this] {
                 OpenLobby(false);
                 EnterSupportCode();
             },
             [this] {
                 // Once killed, the game hears no answer.
                 Play("tap UISupportCode/confirm\nenter");
                 // Waits for a message that can be closed, whatever it says: an uncut run hears
                 // that the code was accepted, a killed one has lost its services and is told
                 // something else.
                 driver.WaitFor([this] { return GetCommonMessagePanelMediator(facade)->CanCloseNow(); }, 120);
             },
             [this] {
                 // The restarted game has forgotten the typed code, so it is entered again. The
                 // service must accept it a second time, as its first gift never reached the
                 // wallet.
                 EnterSupportCode();
                 Play("tap UISupportCode/confirm\nenter\nuntil UICommonMessagePanel/message accepted");
             }},
            {"DiamondPackOffline",
             [this] {
                 OpenLobby();
                 // The server goes down before the purchase, so the grant has to be kept on the
                 // device alone.
                 Play("server down");
             },
             [this] { Buy(Sku("60_diamonds")); }},
            {"AudioCall",
             [this] {
                 Begin("calling");
                 // The silent clip is registered before the story is read on, so it is there when
                 // the call comes.
                 facade.Register<LoadedAudioCallsProxy>()->AddAudioClipName(
                     std::make_shared<AudioClip>("hello", 2, AudioOutput::Frequency,
                                                 std::vector<std::int16_t>(std::size_t{2} * AudioOutput::Frequency)),
                     "hello");
                 Play("read\nwait 1.2");
             },
             [this] { Play("tap UIAudioCallWindow/accept\nwait 0.5"); }},
            {"StoryReward",
             [this] {
                 Begin("things");
                 Play(
                     "until UIShowItemPanel/continue\nwait 0.5\ntap UIShowItemPanel/continue\n"
                     "until UIChoseItemWindow/choice2\nwait 0.5");
             },
             [this] { Play("tap UIChoseItemWindow/choice2\nuntil UIStory/message Lucky."); }},
            {"ChapterEnd",
             [this] {
                 Begin("counting");
                 Play("read\ntap UIStory/choice1\nread");
             },
             [this] { Play("tap UIStory/choice1\nuntil UIGiftBoxPanel/box"); }},
        };
    }
};

TEST_P(Payments, KeepThePriceOrTheThingWhicheverWriteIsTheirLast) {
    const auto payments = All();
    // An iterator into the local list, which must therefore live until the end of the test.
    const auto payment = std::ranges::find(payments, GetParam(), &Payment::name);
    ASSERT_NE(payment, payments.end());
    // Killed before its first write, the payment has not happened.
    const auto before = Run(*payment, std::pair{Cut::Kill, 1}).held;
    // The run without a cut gives the goal and the number of writes, which sets how far the loop
    // below goes.
    const auto [after, shownAfter, writes] = Run(*payment);
    // If both states were equal, the checks below would accept anything that leaves them
    // unchanged. With a single write there would be no middle at which to cut.
    ASSERT_NE(after, before) << "the payment must change what the player holds";
    ASSERT_GT(writes, 1);

    int cuts = 0;
    // One step past the last write stands for a kill after the finished payment.
    for (int at = 1; at <= writes + 1; ++at)
        for (const Cut cut : {Cut::Kill, Cut::FullDisk}) {
            // A kill at write 1 is the `before` run and is not repeated. A full disk past the last
            // write would have nothing to refuse.
            if ((cut == Cut::Kill && at == 1) || (cut == Cut::FullDisk && at > writes))
                continue;
            // The short form kills at every write, and fills the disk at the first two and at every fourth after.
            if (cut == Cut::FullDisk && at > 2 && cuts++ % Soak(4, 1) != 0)
                continue;
            SCOPED_TRACE(fmt::format("{} at write {} of {}", cut == Cut::Kill ? "killed" : "full disk", at, writes));
            const auto [held, shown, made] = Run(*payment, std::pair{cut, at});
            // Two results are right, so this is no plain equality: the payment happened in full or
            // not at all. The price gone without the thing, or the reverse, matches neither.
            EXPECT_TRUE(held == before || held == after)
                << "before " << before << "\nafter  " << after << "\nheld   " << held;
            // A grant that the game went on showing must be on the disk.
            if (cut == Cut::FullDisk)
                EXPECT_TRUE(shown == before || shown == held)
                    << "before " << before << "\nshown  " << shown << "\nheld   " << held;
            // What a service has already given is still the player's to get.
            if (held == before && payment->retry) {
                // Run leaves the restarted game open, and the retry goes on in it. The result must
                // equal an uncut payment, so the gift arrives once and not twice.
                payment->retry();
                EXPECT_EQ(Read(), after) << "before " << before;
            }
        }
}

// The choice is free but still makes writes, so there is something to cut. It is made twice in a
// run, and neither time may change what the player holds.
TEST_F(Payments, AChoiceOfTierZeroTakesNothingWhereverItIsCut) {
    const Payment choice{"FreeChoice",
                         [this] {
                             Begin("free_price");
                             Play("read");
                         },
                         [this] { Play("tap UIStory/choice1\nread Again.\nread\ntap UIStory/choice1\nread Again."); }};
    const auto before = Run(choice, std::pair{Cut::Kill, 1}).held;
    const auto [after, shown, writes] = Run(choice);
    // Unlike the payments above, the finished run must equal the one cut at the start, which
    // leaves a single right answer for each cut below.
    EXPECT_EQ(after, before);
    ASSERT_GT(writes, 1);
    for (int at = 2; at <= writes; ++at)
        for (const Cut cut : {Cut::Kill, Cut::FullDisk}) {
            SCOPED_TRACE(fmt::format("{} at write {} of {}", cut == Cut::Kill ? "killed" : "full disk", at, writes));
            EXPECT_EQ(Run(choice, std::pair{cut, at}).held, before);
        }
}

// A payment listed in All but not here is not run, and a name here that All lacks fails at the
// lookup. The names become part of the test names, so they have to be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(EveryPayment, Payments,
                         testing::Values("DiamondPack", "KeyPack", "StarterPack", "PiggyBankBuyOut",
                                         "PiggyBankFinalClaim", "PiggyBankCheckpoints", "AchievementClaim",
                                         "DailyQuestClaim", "DailyQuestClaimByVideo", "KeySpend", "PremiumChoice",
                                         "ClosetPurchase", "SupportCode", "DiamondPackOffline", "AudioCall",
                                         "StoryReward", "ChapterEnd"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace moonvale::test
