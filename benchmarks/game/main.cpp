// Plays a driver script as a window would: in real time, drawing whenever something has changed, in software or, with
// `--draw display`, in a window on the display.
//
//   moonvale-measure [driver options] -                 the game
//   moonvale-measure --bare [ANIMATION] [--draw ...]    the baseline: a window with nothing in it, or with nothing but
//                                                       one of the game's looping animations for 4 s: ring, aura,
//                                                       tutorial (the tutorial's highlight with its bobbing hint),
//                                                       pulse (the tutorial's pulsing highlight)
//
// Two more lines: `pace real|fast`, and `mark [NAME]`, which prints what happened since the mark before it. The first
// stretch begins at $STARTED, the moment in nanoseconds at which the caller started the process.

#include <fmt/format.h>

#include <atomic>
#include <fstream>
#include <iostream>
#include <numbers>
#include <thread>

#include "app/Application.h"
#include "driver/Driver.h"
#include "driver/GameVerbs.h"
#include "platform/async/EventLoop.h"
#include "platform/async/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace moonvale {
namespace {

using Clock = std::chrono::system_clock;

double Seconds(Clock::duration span) { return std::chrono::duration<double>(span).count(); }

/// `VmRSS:` for the resident memory now, `VmHWM:` for its peak so far.
double Megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (double kilobytes = 0; word == field && status >> kilobytes)
            return kilobytes / 1024;
    return 0;
}

class Meter {
public:
    explicit Meter(HeadlessWindow& window) : window_(window) {
        if (const char* started = std::getenv("STARTED"))
            began_ = Clock::time_point(std::chrono::nanoseconds(std::stoll(started)));
        // As the game's window does, a frame runs as soon as the loop is woken, besides at every tick.
        FrameLoop::SetWake([this] { isWoken_ = true; });
    }

    ~Meter() { FrameLoop::SetWake({}); }

    void SetRealTime(bool isRealTime) { isRealTime_ = isRealTime; }

    /// One tick of the display, and before it every frame that the loop was woken for meanwhile, as in the game's
    /// window. The driver's waits count ticks, so a wake takes no time from them.
    void RunFrame() {
        const std::chrono::duration<double> frameTime(HeadlessWindow::FrameTime);
        if (!isRealTime_) {
            EventLoop::WaitForOutsideWork();
            StepFrame(frameTime.count());
            return;
        }
        while (WaitForTickOrWake(std::chrono::time_point_cast<Clock::duration>(lastTick_ + frameTime)))
            StepFrame();
        lastTick_ = Clock::now();
        StepFrame();
    }

    void Mark(const std::string& name) {
        const double seconds = Seconds(Clock::now() - began_);
        const double processor = static_cast<double>(std::clock() - processorAtMark_) / CLOCKS_PER_SEC;
        std::ranges::sort(frames_);
        if (!name.empty() && !frames_.empty())
            fmt::print("{:<34}{:>8.2f}{:>8}{:>8}{:>9.1f}{:>9.1f}{:>9.1f}{:>7.1f}{:>8.0f}{:>8.0f}\n", name, seconds,
                       frames_.size(), window_.drawnFrames() - drawnAtMark_, frames_[frames_.size() / 2],
                       frames_[frames_.size() * 99 / 100], frames_.back(), 100 * processor / seconds,
                       Megabytes("VmRSS:"), Megabytes("VmHWM:"));
        std::fflush(stdout);
        frames_.clear();
        drawnAtMark_ = window_.drawnFrames();
        began_ = Clock::now();
        processorAtMark_ = std::clock();
    }

private:
    void StepFrame(std::optional<double> seconds = {}) {
        isWoken_ = false;
        const auto now = Clock::now();
        const double elapsed = Seconds(now - std::exchange(lastFrame_, now));
        window_.Step(seconds.value_or(elapsed));
        if (window_.needsDrawing())
            window_.Draw();
        frames_.push_back(1000 * (Seconds(Clock::now() - now) + window_.TakeInputTime()));
    }

    /// Answers whether the loop was woken before the tick. Answers from other threads are taken meanwhile, as the
    /// game's window takes them on arrival; with nothing outside to wait for, it sleeps. A wait of real time that ends
    /// before the tick wakes it as it ends, as in the game's window.
    bool WaitForTickOrWake(Clock::time_point tick) {
        auto until = tick;
        if (const auto waitEnds = FrameLoop::untilRealTimeWaitEnds())
            until = std::min(until,
                             lastFrame_ + std::chrono::ceil<Clock::duration>(std::chrono::duration<double>(*waitEnds)));
        if (!isWoken_ && FrameLoop::hasOutsideWork())
            EventLoop::TakeAnswersFor(Seconds(until - Clock::now()), [this] { return isWoken_.load(); });
        if (!isWoken_)
            std::this_thread::sleep_until(until);
        return isWoken_ || until < tick;
    }

    HeadlessWindow& window_;
    bool isRealTime_ = true;
    std::atomic<bool> isWoken_ = false;
    Clock::time_point began_ = Clock::now();
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point lastTick_ = Clock::now();
    std::clock_t processorAtMark_ = 0;
    std::vector<double> frames_;
    int drawnAtMark_ = 0;
};

/// One of the game's looping animations alone, as the stage runs it.
void StartBareAnimation(std::string_view name) {
    if (name == "ring") {
        const auto ring = Node::Instantiate("CountdownRing", Scene::interface());
        ring.SetActive(true);
        const auto progress = ring.Find<Node>("progress");
        tween::Property(progress, "value", 0, 10);
        tween::Property(progress, "color", Color::Rgb(0xffdc94), 10);
        tween::Scale(ring, 1.1f, 0.5f).SetLoops(Tween::Forever, LoopType::Yoyo);
    } else if (name == "aura") {
        const auto backgrounds = Node::Instantiate("BackgroundsManager", Scene::world());
        backgrounds.Find<Node>("shade").SetActive(false);
        backgrounds.Find<Node>("aura").SetActive(true);
        const auto glow = backgrounds.Find<Node>("auraGlow");
        const auto ring = backgrounds.Find<Node>("auraRing");
        tween::Value(glow, 0, 1, 2.5f, [glow, ring](float t) {
            const float swell = std::sin(t * std::numbers::pi_v<float>);
            glow.SetAlpha(swell);
            ring.SetScale(Lerp(0.6f, 1.25f, t * (2 - t)));
            ring.SetAlpha(swell * swell);
        }).SetLoops(Tween::Forever);
    } else if (name == "tutorial" || name == "pulse") {
        // The first cover's step, where the hole stands and the hint bobs, or the play button's, where the hole pulses.
        const bool pulses = name == "pulse";
        const auto tutorial = Node::Instantiate("UITutorial", Scene::interface());
        tutorial.Find<Node>("layerAdvisor").SetActive(false);
        const auto cutout = tutorial.Find<Node>("cutoutRoot");
        // The pulse's hole is the play button's, 1.1 by 2.2 times its 546 by 64, and round at its ends as a pill.
        const Vec2 hole = pulses ? Vec2{546 * 1.1f, 64 * 2.2f} : Vec2{260, 390};
        cutout.SetSize(hole);
        cutout.SetWorldPosition(pulses ? Vec2{0, -555} : Vec2{-180, 120});
        cutout.Set("radius", pulses ? hole.length() : 24);
        const auto hint = tutorial.Find<Node>("hint");
        hint.Find<Node>("header").Set("text", std::string("Tap the cover"));
        hint.Find<Node>("description").Set("text", std::string("Your first story begins here."));
        hint.LayOutNow();
        hint.SetWorldPosition({80, -180});
        if (pulses)
            tween::Scale(cutout, 1.2f, 1.5f).SetEase(Ease::InOutQuad).SetLoops(Tween::Forever, LoopType::Yoyo);
        else
            tween::Offset(hint.Find<Node>("body"), {0, -12}, 1.5f)
                .SetEase(Ease::InOutQuad)
                .SetLoops(Tween::Forever, LoopType::Yoyo);
    } else if (!name.empty()) {
        throw std::invalid_argument(fmt::format("no animation {}", name));
    }
}

}  // namespace
}  // namespace moonvale

int main(int argc, char** argv) try {
    using namespace moonvale;
    std::vector<char*> arguments(argv, argv + argc);
    const bool isBare = argc > 1 && std::string_view(argv[1]) == "--bare";
    if (isBare)
        arguments.erase(arguments.begin() + 1);
    const auto options = LaunchOptions::Parse(arguments, true);
    if (options.isOnDisplay)
        Application::PrepareWindow(options);
    HeadlessWindow window(options.width, options.height,
                          options.isOnDisplay ? HeadlessWindow::Output::Display : HeadlessWindow::Output::Picture);
    Meter meter(window);
    if (isBare) {
        meter.SetRealTime(options.isOnDisplay);
        while (window.drawnFrames() == 0)
            meter.RunFrame();
        meter.Mark("bare window, first frame");
        if (!options.script.empty()) {
            StartBareAnimation(options.script);
            meter.SetRealTime(true);
            for (int frame = 0; frame < 60; ++frame)
                meter.RunFrame();
            meter.Mark({});
            for (int frame = 0; frame < 240; ++frame)
                meter.RunFrame();
            meter.Mark(fmt::format("bare window, {} only", options.script));
        }
        return 0;
    }

    Driver driver(window);
    Application application(options);
    AddGameVerbs(driver, [&]() -> Application& { return application; });
    driver.SetStepper([&] { meter.RunFrame(); });
    driver.AddVerb("pace real|fast", "", [&](auto& pace) { meter.SetRealTime(pace == "real"); });
    driver.AddVerb("mark [NAME]", "", [&](auto& name) { meter.Mark(name); });
    driver.Run(std::cin);
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
