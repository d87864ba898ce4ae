#pragma once

#include <functional>
#include <istream>
#include <map>

#include "platform/Signal.h"
#include "platform/scene/HeadlessWindow.h"

namespace moonvale {

/// Plays a script against a headless window, with real pointer and key events. A line that fails, an uncaught
/// exception or a warning about a template ends the run with an exception that names the line.
class Driver {
public:
    using Verb = std::function<void(const std::string& arguments)>;

    explicit Driver(HeadlessWindow& window);

    /// `usage` starts with the verb: "tap NAME".
    void AddVerb(std::string usage, std::string help, Verb verb);
    std::string Help() const;

    void Run(std::istream& script);
    void Run(const std::string& script);

    void Step();
    /// Replaces how a frame is run; by default, on the virtual clock and without drawing.
    void SetStepper(std::function<void()> stepper) { stepper_ = std::move(stepper); }
    void Wait(double seconds);
    /// Runs frames until `condition` holds; false when it does not within `seconds`.
    bool WaitFor(const std::function<bool()>& condition, double seconds);
    /// Scrolls to the node and waits for it to come to rest within reach, then taps it.
    void Tap(std::string_view name);
    /// Aims anew, as a player does: a tap soon after another at the same place first waits until it would not be
    /// the second half of a double tap.
    void Tap(Vec2 point);
    /// Two taps in quick succession at one place.
    void DoubleTap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);

    HeadlessWindow& window() { return window_; }
    /// The errors logged so far that no `logged` line has taken.
    std::vector<std::string>& errors() { return errors_; }

private:
    struct Entry {
        std::string usage;
        std::string help;
        Verb verb;
    };

    void AddInputVerbs();
    void AddCheckingVerbs();
    void RunLine(const std::string& line);
    void ThrowIfAnythingWasUncaught();
    void Monkey(int inputs);
    /// Where a node can be tapped once it has come to rest. Fails when it cannot.
    Vec2 Reach(std::string_view name);
    void Press(Vec2 point);

    HeadlessWindow& window_;
    std::function<void()> stepper_ = [this] { window_.Step(); };
    std::map<std::string, Entry, std::less<>> verbs_;
    std::vector<std::string> errors_;
    std::vector<std::string> exceptions_;
    Subscription log_;
    struct LastPress {
        Vec2 point;
        double time;
    };
    std::optional<LastPress> lastPress_;
};

}  // namespace moonvale
