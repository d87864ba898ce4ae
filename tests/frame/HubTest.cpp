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
    facade.RemoveCommand(*replacement);
    facade.RegisterCommand(replacement);
    EXPECT_EQ(Send(), "md");
}

TEST_F(Hub, ChangesDuringADeliveryCountFromTheNextOne) {
    Commands commands(facade);
    facade.Register<Listener>("first", [&] {
        facade.RemoveMediator("first");
        facade.RemoveMediator("second");
        commands.UnregisterAllAndClear();
        facade.Register<Listener>("late", Note('l'));
        calls += '1';
    });
    facade.Register<Listener>("second", Note('2'));
    commands.AddAndRegister<PingCommand>(Note('c'));
    EXPECT_EQ(Send(), "12");
    EXPECT_EQ(Send(), "l");
}

TEST_F(Hub, AFailingObserverEndsTheDelivery) {
    facade.Register<Listener>("failing", [] { throw std::runtime_error("no"); });
    facade.Register<Listener>("later", Note('l'));
    EXPECT_THROW(Send(), std::runtime_error);
    EXPECT_EQ(calls, "");
}

TEST_F(Hub, ReportsMistakes) {
    facade.Register<Listener>("m", Note('1'));
    facade.Register<Listener>("m", Note('2'));
    EXPECT_EQ(Send(), "1");
    EXPECT_THROW((void)GetSomethingIsBlockingFurtherProgressProxy(facade)->data, MissingObject);
    EXPECT_EQ(GetStoryBlockedReasonOrNull(facade), std::nullopt);
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("View already contains mediator: m"),
                                                      HasSubstr("SomethingIsBlockingFurtherProgress not found")));
    Record(Ping);
    EXPECT_THROW(facade.SendNotification(Topic<bool>{"Ping"}, true), std::invalid_argument);
}

}  // namespace
}  // namespace moonvale::test
