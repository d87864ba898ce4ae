/*
 * Checks how the hub delivers notifications to commands and mediators, and two users of it, the
 * game state and the story block. Most tests register observers that each append one letter to a
 * shared string; Send delivers one Ping and hands that string back, so its letters show who was
 * called and in which order. Mistakes are checked through the exceptions thrown and the error log
 * that TakeLog returns.
 */
#include "frame/hub/CurrentGameStateProxy.h"
#include "frame/hub/Holders.h"
#include "frame/hub/StoryBlocking.h"
#include "support/FrameTest.h"

namespace moonvale::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Topic<int> Ping{"Ping"};
using Action = std::function<void()>;

struct Listener : Mediator {
    Listener(Facade& facade, std::string_view name, Action action) : Mediator(facade, name) { Observe(Ping, action); }
};

struct PingCommand : Command<Ping> {
    PingCommand(Facade& facade, Action action) : Command(facade), action(action) {}
    void Execute(const Notification&) override { action(); }
    Action action;
};

struct Hub : FrameTest {
    Action Note(char mark) {
        return [this, mark] { calls += mark; };
    }
    std::string Send() {
        facade.SendNotification(Ping, 1);
        // Empties the string for the next delivery. When an observer throws, this line is not
        // reached and calls keeps what was noted until then.
        return std::exchange(calls, {});
    }
    std::string calls;
};

TEST_F(Hub, DeliversInRegistrationOrderAndAReplacedCommandKeepsItsPlace) {
    facade.Register<PingCommand>(Note('c'));
    facade.Register<Listener>("m", Note('m'));
    EXPECT_EQ(Send(), "cm");
    const auto replacement = facade.Register<PingCommand>(Note('d'));
    EXPECT_EQ(Send(), "dm");
    // Registering over a command keeps its place, as dm showed, but removing it first gives the
    // place up: the same command now comes after the mediator.
    facade.RemoveCommand(*replacement);
    facade.RegisterCommand(replacement);
    EXPECT_EQ(Send(), "md");
}

TEST_F(Hub, ChangesDuringADeliveryCountFromTheNextOne) {
    Commands commands(facade);
    // The action removes its own mediator and then still writes to calls, so the hub has to keep a
    // running action alive until it returns.
    facade.Register<Listener>("first", [&] {
        facade.RemoveMediator("first");
        facade.RemoveMediator("second");
        commands.UnregisterAllAndClear();
        facade.Register<Listener>("late", Note('l'));
        calls += '1';
    });
    facade.Register<Listener>("second", Note('2'));
    commands.AddAndRegister<PingCommand>(Note('c'));
    // The second listener is still called although the first has removed it, while the
    // unregistered command is not. The late listener, added in mid-delivery, waits for the next
    // Send.
    EXPECT_EQ(Send(), "12");
    EXPECT_EQ(Send(), "l");
}

TEST_F(Hub, AFailingObserverEndsTheDelivery) {
    facade.Register<Listener>("failing", [] { throw std::runtime_error("no"); });
    facade.Register<Listener>("later", Note('l'));
    // The exception comes out through SendNotification to the sender, and the later listener is
    // not called.
    EXPECT_THROW(Send(), std::runtime_error);
    EXPECT_EQ(calls, "");
}

TEST_F(Hub, ReportsMistakes) {
    facade.Register<Listener>("m", Note('1'));
    facade.Register<Listener>("m", Note('2'));
    // The second mediator of the same name is turned down with a logged error, and the first stays
    // in service.
    EXPECT_EQ(Send(), "1");
    EXPECT_THROW((void)GetSomethingIsBlockingFurtherProgressProxy(facade)->data, MissingObject);
    EXPECT_EQ(GetStoryBlockedReasonOrNull(facade), std::nullopt);
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("View already contains mediator: m"),
                                                      HasSubstr("SomethingIsBlockingFurtherProgress not found")));
    Record(Ping);
    // The hub finds observers by name, so this topic reaches those of Ping, and the bool in place
    // of an int is noticed only at delivery.
    EXPECT_THROW(facade.SendNotification(Topic<bool>{"Ping"}, true), std::invalid_argument);
}

TEST_F(Hub, TheGameStateIsOneOfThreeTextsAndAnyOtherIsReported) {
    const auto state = facade.Register<CurrentGameStateProxy>();
    // A reference, so it goes on counting during the loop. Four calls give 3 because setting Lobby
    // a second time changes nothing and is not announced.
    const int& changes = Count(GameStateChanged);
    for (const auto [set, analytics] : {std::pair{GameState::Lobby, "lobby"},
                                        {GameState::Lobby, "lobby"},
                                        {GameState::Chapter, "story"},
                                        {GameState::Loading, "loading"}})
        EXPECT_EQ((state->SetState(set), state->GetAnalyticsState()), analytics) << set;
    EXPECT_EQ(changes, 3);
    state->SetState("Elsewhere");
    EXPECT_EQ(state->GetAnalyticsState(), "");
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("Game state not determined")));
}

TEST(Notification, ItsTextShowsTheBodysText) {
    struct Plain {};
    const std::string words = "moon";
    EXPECT_EQ(Notification(Ping, 7, "kind").ToString(), "Notification Name: Ping\nBody:7\nType:kind");
    EXPECT_EQ(Notification(Topic<std::string>{"Said"}, words).ToString(),
              "Notification Name: Said\nBody:moon\nType:null");
    // Plain has no text form, so its type name stands in. Only the start is compared, since
    // compilers spell the rest of a local type's name differently.
    EXPECT_THAT(Notification(Topic<Plain>{"Plain"}, Plain{}).ToString(), HasSubstr("Body:moonvale::test::"));
    // An empty optional reads the same as having no body at all.
    EXPECT_EQ(Notification(Topic<std::optional<int>>{"Maybe"}, std::nullopt).ToString(),
              "Notification Name: Maybe\nBody:null\nType:null");
    EXPECT_EQ(Notification(Topic<>{"Bare"}).ToString(), "Notification Name: Bare\nBody:null\nType:null");
}

}  // namespace
}  // namespace moonvale::test
