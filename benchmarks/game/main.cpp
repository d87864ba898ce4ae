// Plays a driver script as a window would: in real time, drawing in software whenever something has changed.
//
//   moonvale-measure [driver options] -      the game
//   moonvale-measure --bare                  the baseline: a window with nothing in it
//
// Two more lines: `pace real|fast`, and `mark [NAME]`, which prints what happened since the mark before it. The first
// stretch begins at $STARTED, the moment in nanoseconds at which the caller started the process.

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <thread>

#include "app/Application.h"
#include "driver/Driver.h"
#include "driver/GameVerbs.h"
#include "platform/async/EventLoop.h"

namespace moonvale {
namespace {

using Clock = std::chrono::system_clock;

double Seconds(Clock::duration span) { return std::chrono::duration<double>(span).count(); }

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes)
            return kilobytes / 1024;
    return 0;
}

class Meter {
public:
    explicit Meter(HeadlessWindow& window) : window_(window) {
        if (const char* started = std::getenv("STARTED"))
            began_ = Clock::time_point(std::chrono::nanoseconds(std::stoll(started)));
    }

    void SetRealTime(bool isRealTime) { isRealTime_ = isRealTime; }

    void RunFrame() {
        const std::chrono::duration<double> frameTime(HeadlessWindow::FrameTime);
        if (isRealTime_)
            std::this_thread::sleep_until(lastFrame_ + frameTime);
        else
            EventLoop::WaitForOutsideWork();
        const auto now = Clock::now();
        const double elapsed = Seconds(now - std::exchange(lastFrame_, now));
        window_.Step(isRealTime_ ? elapsed : frameTime.count());
        if (window_.needsDrawing()) {
            window_.Draw();
            ++drawn_;
        }
        frames_.push_back(1000 * (Seconds(Clock::now() - now) + window_.TakeInputTime()));
    }

    void Mark(const std::string& name) {
        const double seconds = Seconds(Clock::now() - began_);
        const double processor = static_cast<double>(std::clock() - processorAtMark_) / CLOCKS_PER_SEC;
        std::ranges::sort(frames_);
        if (!name.empty() && !frames_.empty())
            fmt::print("{:<34}{:>8.2f}{:>8}{:>8}{:>9.1f}{:>9.1f}{:>9.1f}{:>7.1f}{:>9.0f}\n", name, seconds,
                       frames_.size(), drawn_, frames_[frames_.size() / 2], frames_[frames_.size() * 99 / 100],
                       frames_.back(), 100 * processor / seconds, PeakMegabytes());
        frames_.clear();
        drawn_ = 0;
        began_ = Clock::now();
        processorAtMark_ = std::clock();
    }

private:
    HeadlessWindow& window_;
    bool isRealTime_ = true;
    Clock::time_point began_ = Clock::now();
    Clock::time_point lastFrame_ = Clock::now();
    std::clock_t processorAtMark_ = 0;
    std::vector<double> frames_;
    int drawn_ = 0;
};

}  // namespace
}  // namespace moonvale

int main(int argc, char** argv) try {
    using namespace moonvale;
    HeadlessWindow window;
    Meter meter(window);
    if (argc == 2 && std::string_view(argv[1]) == "--bare") {
        meter.SetRealTime(false);
        meter.RunFrame();
        meter.Mark("bare window, first frame");
        return 0;
    }

    Driver driver(window);
    Application application(LaunchOptions::Parse({argv, argv + argc}, true));
    AddGameVerbs(driver, [&]() -> Application& { return application; });
    driver.SetStepper([&] { meter.RunFrame(); });
    driver.AddVerb("pace real|fast", "", [&](auto& pace) { meter.SetRealTime(pace == "real"); });
    driver.AddVerb("mark [NAME]", "", [&](auto& name) { meter.Mark(name); });
    driver.Run(std::cin);
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
