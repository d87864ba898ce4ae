/*
 * Steps frames by hand and counts one-second ticks while another observer of the same notification
 * throws.
 */
#include "app/AppCommands.h"
#include "frame/hub/RoutineRunnerMediator.h"
#include "support/FrameTest.h"

namespace moonvale::test {
namespace {

using Ticker = FrameTest;

TEST_F(Ticker, TicksAfterEachFullSecondOfRealTimeAndOutlivesAFailingObserver) {
    facade.Register<RoutineRunnerMediator>();
    facade.Register<TickerCommand>();
    const auto& ticks = Count(OneSecondHasPassed);
    facade.view().RegisterObserver(OneSecondHasPassed.name,
                                   {[](const Notification&) { throw std::runtime_error("broken"); }, this});
    // With scaled time stopped, ticks can come from real time alone.
    FrameLoop::SetTimeScale(0);
    facade.SendNotification(InitializeCoroutineTicker);

    // A tick comes at 1.25 s, and the ten-second frame gives one tick, not ten.
    for (auto [frame, expected] : {std::pair{0.5, 0}, {0.5, 0}, {0.25, 1}, {1.0, 1}, {10.0, 2}, {0.5, 2}}) {
        FrameLoop::Step(frame);
        EXPECT_EQ(ticks, expected);
    }
    EXPECT_THAT(TakeLog(LogLevel::Exception), testing::ElementsAre("broken", "broken"));
}

}  // namespace
}  // namespace moonvale::test
