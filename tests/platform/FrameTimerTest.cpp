#include "platform/async/FrameTimer.h"

#include <httplib.h>

#include <QCoreApplication>
#include <QTimer>
#include <thread>

#include "platform/async/FrameLoop.h"
#include "platform/http/HttpRequest.h"
#include "support/FrameTest.h"
#include "support/HostileServer.h"

namespace moonvale::test {
namespace {

/// Frames stepped in real time by the window's timer, as in the game, beside a count of its ticks that runs a hair
/// ahead of it.
class RealTimeFrames : public FrameTest {
protected:
    static constexpr int FramesPerSecond = 2;

    RealTimeFrames() {
        QObject::connect(&tick_, &QTimer::timeout, [this] { ++ticks_; });
        tick_.setTimerType(Qt::PreciseTimer);
        tick_.start(1000 / FramesPerSecond);
    }

    /// Runs the toolkit's event loop until `task` is done or `ticks` have passed; answers the ticks.
    template <class T>
    int TicksUntil(const Task<T>& task, int ticks) {
        while (!task.done() && ticks_ < ticks)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return ticks_;
    }

private:
    QTimer tick_;
    int ticks_ = 0;
};

/// Each round asks only once the one before has its answer, as the start-up does.
Task<int> AskInTurn(std::string url, int rounds) {
    int answered = 0;
    for (int round = 0; round < rounds; ++round) {
        HttpRequest request(HttpRequest::Method::Get, url);
        co_await request.Send(10);
        answered += request.state().isSuccess() ? 1 : 0;
    }
    co_return answered;
}

Task<int> WorkInTurn(int rounds) {
    int done = 0;
    for (int round = 0; round < rounds; ++round)
        done += co_await RunInBackground([] { return 1; });
    co_return done;
}

TEST_F(RealTimeFrames, AChainOfRequestsGoesOnAsEachAnswerArrivesAndNotAtTheNextTick) {
    constexpr int Rounds = 6;
    HostileServer server;
    // Closed after each answer, so that the server need not wait for the connection to idle out when it stops.
    server.Answer("/round", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("Connection", "close");
        response.set_content("{}", "application/json");
    });
    const FrameTimer frames(FramesPerSecond);
    const auto chain = AskInTurn(server.url() + "/round", Rounds);
    EXPECT_LE(TicksUntil(chain, Rounds), 1);
    ASSERT_TRUE(chain.done());
    EXPECT_EQ(chain.Result(), Rounds);
    EXPECT_EQ(server.Hits("/round"), Rounds);
}

TEST_F(RealTimeFrames, AChainOfJobsOnAnotherThreadGoesOnAsEachEnds) {
    constexpr int Rounds = 6;
    const FrameTimer frames(FramesPerSecond);
    const auto chain = WorkInTurn(Rounds);
    EXPECT_LE(TicksUntil(chain, Rounds), 1);
    ASSERT_TRUE(chain.done());
    EXPECT_EQ(chain.Result(), Rounds);
}

TEST_F(RealTimeFrames, WorkPostedFromAnotherThreadRunsBeforeTheNextTick) {
    const FrameTimer frames(FramesPerSecond);
    const CompletionSource<> ran;
    const std::jthread poster([ran] { FrameLoop::Post([ran] { ran.TrySetResult(); }); });
    EXPECT_EQ(TicksUntil(ran.task(), 2), 0);
}

/// Waits in real time, begun in a frame as a routine's next step would be.
Task<int> WaitsInTurn(double seconds, int rounds) {
    co_await NextFrame();
    for (int round = 0; round < rounds; ++round)
        co_await DelayRealtime(seconds);
    co_return static_cast<int>(FrameLoop::frameCount());
}

TEST_F(RealTimeFrames, AWaitOfRealTimeEndsAsItsTimeIsUpAndNotAtTheNextTick) {
    const FrameTimer frames(FramesPerSecond);
    FrameLoop::Post([] {});
    const auto waits = WaitsInTurn(0.05, 3);
    EXPECT_EQ(TicksUntil(waits, 2), 0);
    ASSERT_TRUE(waits.done());
    // A frame for the post, and one as each wait ends.
    EXPECT_EQ(waits.Result(), 4);
}

TEST_F(RealTimeFrames, AWaitOfRealTimeBeyondTheNextTickEndsBetweenTheTicksAfter) {
    const FrameTimer frames(FramesPerSecond);
    FrameLoop::Post([] {});
    const auto wait = WaitsInTurn(0.6, 1);
    EXPECT_EQ(TicksUntil(wait, 3), 1);
    ASSERT_TRUE(wait.done());
}

TEST_F(RealTimeFrames, AWaitOfRealTimeThatNobodyAwaitsAnyMoreRunsNoFrameOfItsOwn) {
    const FrameTimer frames(FramesPerSecond);
    const CompletionSource<> posted;
    FrameLoop::Post([posted] {
        // Let go of at once, as a poll's interval is once what it polled for has come.
        static_cast<void>(DelayRealtime(0.05));
        posted.TrySetResult();
    });
    TicksUntil(posted.task(), 1);
    const auto next = NextFrame();
    EXPECT_EQ(TicksUntil(next, 2), 1);
}

}  // namespace
}  // namespace moonvale::test
