/*
 * Plays scripts of one command per line against a headless window. The constructor fills a table
 * of verbs; `Run` feeds it lines, and `RunLine` picks the verb by the first word. Waits, taps and
 * drags advance time through `Step`, which throws if an exception has been logged. An item's name
 * becomes a point in `Reach`, which waits until the item is at rest. Whatever fails is thrown, and
 * `Run` adds the line, the logged errors and the screen.
 */
#include "driver/Driver.h"

#include <fmt/format.h>

#include <iostream>
#include <random>
#include <sstream>

#include "driver/Screen.h"
#include "platform/Log.h"
#include "platform/async/FrameLoop.h"
#include "platform/device/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Widgets.h"

namespace moonvale {
namespace {

/// How long a line waits for an animation before it gives up, in virtual seconds.
constexpr double Patience = 5;
constexpr double UntilTimeout = 120;

void Require(bool condition, const std::string& complaint) {
    if (!condition)
        throw std::runtime_error(complaint);
}

// Splits "until Shop Open now" into "until" and "Shop Open now", which the verb splits again into
// "Shop" and "Open now". Without a blank the second part is empty.
std::pair<std::string, std::string> SplitFirstWord(const std::string& text) {
    const auto blank = text.find(' ');
    const auto rest = text.find_first_not_of(' ', blank);
    return {text.substr(0, blank), rest == text.npos ? "" : text.substr(rest)};
}

/// Scripts give points as a picture does: from the canvas's top left corner, y down.
Vec2 ReadPoint(std::istream& words) {
    Vec2 point;
    Require(static_cast<bool>(words >> point.x >> point.y), "expected X Y");
    // The scene has its origin in the middle and y up: on a canvas of 750 by 1334, "100 200"
    // becomes (-275, 467).
    const auto half = Scene::canvas().size() / 2;
    return {point.x - half.x, half.y - point.y};
}

bool Shows(const std::string& name, const std::string& text) {
    const auto node = screen::FindVisible(name);
    if (!node)
        return false;
    const auto shown = screen::TextOf(node);
    // An empty `text` is found in anything, so being visible is enough; "=" alone demands that the
    // item shows no text.
    return text.starts_with('=') ? shown == text.substr(1) : shown.find(text) != shown.npos;
}

std::string Complaint(const std::string& name) {
    const auto node = screen::FindVisible(name);
    return node ? name + " shows \"" + screen::TextOf(node) + '"' : name + " is not visible";
}

}  // namespace

Driver::Driver(HeadlessWindow& window) : window_(window) {
    // Errors are only collected until a verb asks about them, whereas a logged exception fails the
    // script at the next check.
    log_ = EngineLog::written().Connect([this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error)
            errors_.emplace_back(text);
        else if (level == LogLevel::Exception)
            exceptions_.emplace_back(text);
    });
    AddInputVerbs();
    AddCheckingVerbs();
}

void Driver::AddInputVerbs() {
    AddVerb("tap NAME | X Y",
            "taps, aiming anew: never as the second of a double tap; a hidden or covered item fails. X Y are canvas "
            "units from the top left",
            [this](auto& target) {
                std::istringstream words(target);
                // A leading digit means a point, so an item whose name starts with one cannot be
                // tapped by name.
                std::isdigit(words.peek()) ? Tap(ReadPoint(words)) : Tap(target);
            });
    AddVerb("doubletap NAME | X Y", "a player's double tap: two taps at one place in quick succession",
            [this](auto& target) {
                std::istringstream words(target);
                DoubleTap(std::isdigit(words.peek()) ? ReadPoint(words) : Reach(target));
            });
    AddVerb("poke NAME", "taps where the item is right now, whatever covers it", [this](auto& name) {
        // Goes past `Reach`: nothing is scrolled or waited for.
        const auto node = screen::FindVisible(name);
        Require(static_cast<bool>(node), Complaint(name));
        Tap(node.worldPosition());
    });
    AddVerb("drag X1 Y1 X2 Y2", "drags the pointer", [this](auto& points) {
        std::istringstream words(points);
        // Read in a statement of its own, because C++ does not fix the order in which arguments
        // are evaluated.
        const auto from = ReadPoint(words);
        Drag(from, ReadPoint(words));
    });
    AddVerb("type TEXT", "types into the field that has the focus, with any blanks after the first",
            [this](auto& text) { window_.Type(text); });
    AddVerb("enter", "the enter key", [this](auto&) { window_.PressEnter(); });
    AddVerb("back", "the back action", [this](auto&) {
        window_.PressBack();
        Step();
    });
    AddVerb("focus on|off", "the application gains or loses focus", [](auto& state) {
        Require(state == "on" || state == "off", "expected on or off");
        Scene::focusChanged().Emit(state == "on");
    });
    AddVerb("wait SECONDS", "advances the clock frame by frame", [this](auto& seconds) { Wait(std::stod(seconds)); });
    AddVerb("skip SECONDS", "advances the clock in one long frame, as after a sleep", [this](auto& seconds) {
        window_.Step(std::stod(seconds));
        Step();
    });
    AddVerb("notch UNITS", "gives the screen a notch",
            [](auto& units) { Scene::SetSafeAreaTopInset(std::stof(units)); });
    AddVerb("monkey COUNT", "seeded random input on whatever is visible",
            [this](auto& count) { Monkey(std::stoi(count)); });
    AddVerb("kill", "ends the process at once, saving nothing", [](auto&) {
        // `_Exit` flushes no streams, so printed output would be lost without this.
        std::cout.flush();
        std::_Exit(0);
    });
}

void Driver::AddCheckingVerbs() {
    // One condition serves two verbs: with 120 seconds it is waited for, with 0 it is checked once
    // and no frame runs.
    const auto awaitShown = [this](double seconds) {
        return [this, seconds](const std::string& arguments) {
            const auto [name, text] = SplitFirstWord(arguments);
            if (!WaitFor([&] { return Shows(name, text); }, seconds))
                throw std::runtime_error(Complaint(name));
        };
    };
    const auto awaitGone = [this](double seconds) {
        return [this, seconds](const std::string& name) {
            Require(WaitFor([&] { return !screen::FindVisible(name); }, seconds), name + " is visible");
        };
    };
    AddVerb("until NAME [TEXT]", "advances the clock until it shows; fails after 120 seconds",
            awaitShown(UntilTimeout));
    AddVerb("gone NAME", "advances the clock until it no longer shows; fails after 120 seconds",
            awaitGone(UntilTimeout));
    AddVerb("expect NAME [TEXT]", "it shows now, with TEXT among its texts; \"=TEXT\" is all of them", awaitShown(0));
    AddVerb("absent NAME", "it does not show now", awaitGone(0));
    AddVerb("legible", "no visible label is cut off or shows a raw key", [](auto&) {
        for (const auto& label : screen::BadLabels())
            Require(false, label.path() + " is cut off or untranslated: " + Text(label).text());
    });
    AddVerb("still", "nothing on the screen changes for a second", [this](auto&) {
        // Draws what is already due, so that only later changes count; here a wait that succeeds
        // is the failure.
        window_.Draw();
        Require(!WaitFor([this] { return window_.needsDrawing(); }, 1), "something moves");
    });
    AddVerb("logged TEXT", "an error with TEXT was logged; it no longer counts for noerrors", [this](auto& text) {
        // Takes out every error that contains the text, so one line accounts for all repeats.
        Require(std::erase_if(errors_, [&](auto& error) { return error.find(text) != error.npos; }) > 0,
                "no such error");
    });
    AddVerb("noerrors", "no error was logged", [this](auto&) { Require(errors_.empty(), "errors were logged"); });
    AddVerb("closed", "the game asks to end",
            [this](auto&) { Require(WaitFor(Scene::isQuitting, UntilTimeout), "it runs on"); });
    AddVerb("shot FILE", "saves a PNG", [this](auto& file) { window_.SavePicture(file); });
    AddVerb("tree", "prints the visible items and their texts; * marks the tappable",
            [](auto&) { std::cout << screen::Tree(); });
    AddVerb("say TEXT", "prints TEXT, so that whoever feeds the script line by line knows how far it has got",
            [](auto& text) { std::cout << text << std::endl; });
}

void Driver::AddVerb(std::string usage, std::string help, Verb verb) {
    // The table's key is the first word of the usage, taken before `usage` is moved from. A verb
    // added under an existing name replaces it.
    const auto name = SplitFirstWord(usage).first;
    verbs_[name] = {std::move(usage), std::move(help), std::move(verb)};
}

std::string Driver::Help() const {
    std::string help;
    for (const auto& [name, entry] : verbs_)
        help += fmt::format("  {:<22}{}\n", entry.usage, entry.help);
    return help;
}

void Driver::Run(const std::string& script) {
    std::istringstream lines(script);
    Run(lines);
}

void Driver::Run(std::istream& script) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank lines and remarks count too, so the number fits the script as written.
        ++number;
        line.erase(0, line.find_first_not_of(' '));
        try {
            if (!line.empty() && !line.starts_with('#'))
                RunLine(line);
        } catch (const std::exception& failure) {
            throw std::runtime_error(fmt::format("line {}: {}: {}\nErrors logged:\n{}\nOn the screen:\n{}", number,
                                                 line, failure.what(), fmt::join(errors_, "\n"), screen::Tree()));
        }
    }
}

void Driver::RunLine(const std::string& line) {
    // `arguments` has lost its leading blanks, so "type" cuts the line itself, dropping one blank
    // only. The `min` covers a bare "type", where `substr` past the end would throw.
    const auto [verb, arguments] = SplitFirstWord(line);
    const auto entry = verbs_.find(verb);
    Require(entry != verbs_.end(), "unknown verb");
    // What a player types may begin with blanks.
    entry->second.verb(verb == "type" ? line.substr(std::min(line.size(), verb.size() + 1)) : arguments);
    // Checked here as well, since a verb such as "focus" can cause an exception without running a
    // frame.
    ThrowIfAnythingWasUncaught();
}

void Driver::Step() {
    stepper_();
    ThrowIfAnythingWasUncaught();
}

void Driver::ThrowIfAnythingWasUncaught() {
    // Empties the list while reporting its first entry, so an old exception does not fail a later
    // step.
    if (!exceptions_.empty())
        throw std::runtime_error("uncaught exception: " + std::exchange(exceptions_, {}).front());
}

void Driver::Wait(double seconds) {
    WaitFor([] { return false; }, seconds);
}

// Checks before the first frame and after the last: N frames give N + 1 checks. When time rounds
// to no frames, the condition still gets its one check.
bool Driver::WaitFor(const std::function<bool()>& condition, double seconds) {
    for (auto frames = std::lround(seconds / HeadlessWindow::FrameTime); !condition(); --frames) {
        if (frames <= 0)
            return false;
        Step();
    }
    return true;
}

void Driver::Tap(std::string_view name) { Tap(Reach(name)); }

Vec2 Driver::Reach(std::string_view name) {
    Node node;
    std::optional<Vec2> point;
    // Each check looks the node up again, scrolls it into view through all enclosing scroll views,
    // and compares its point with that of the check before. The first has nothing to compare with,
    // so at least one frame passes. A hidden or covered item clears the point and has to settle
    // anew.
    const auto isAtRest = [&] {
        node = screen::FindVisible(name);
        for (auto view = node ? ScrollView::Around(node) : ScrollView(); view; view = ScrollView::Around(view))
            view.ScrollIntoView(node);
        const auto before = std::exchange(point, node ? screen::ReachablePoint(node) : std::nullopt);
        return point && before && (*point - *before).length() < 1.5f;
    };
    // After `Patience` runs out, a hidden or covered item fails, but one that is reachable and
    // merely still moving gets its latest point.
    if (!WaitFor(isAtRest, Patience)) {
        Require(static_cast<bool>(node), std::string(name) + " is not visible");
        const auto cover = Scene::Raycast(node.worldPosition());
        Require(point.has_value(),
                std::string(name) + " is out of reach; a tap there meets " + (cover ? cover.path() : "nothing"));
    }
    return *point;
}

void Driver::Tap(Vec2 point) {
    if (lastPress_ && (point - lastPress_->point).length() <= Scene::DoubleTapReach) {
        // The clock starts again with a new game.
        const double early = lastPress_->time + Scene::DoubleTapInterval - FrameLoop::realTime();
        // Were the interval 0.3 seconds, a tap 0.1 after the last press would have `early` at 0.2
        // and wait that long plus two frames. A negative value means the interval has passed; one
        // above the interval means the clock has restarted since.
        if (early >= 0 && early <= Scene::DoubleTapInterval)
            Wait(early + 2 * HeadlessWindow::FrameTime);
    }
    Press(point);
    // Puts the press and the release into different frames.
    Step();
    window_.Release(point);
    Step();
}

void Driver::DoubleTap(Vec2 point) {
    // The first tap keeps its distance from earlier presses; the second goes straight to `Press`,
    // as the wait in `Tap` would pull the pair apart.
    Tap(point);
    Press(point);
    Step();
    window_.Release(point);
    Step();
}

void Driver::Press(Vec2 point) {
    window_.Press(point);
    // Drags are recorded too, so a tap where a drag began also waits.
    lastPress_ = LastPress{point, FrameLoop::realTime()};
}

void Driver::Drag(Vec2 from, Vec2 to) {
    constexpr int Moves = 12;
    Press(from);
    for (int move = 1; move <= Moves; ++move) {
        Step();
        // At the twelfth move the fraction is exactly 1, so the pointer is at `to` before it is
        // released.
        window_.Move(Lerp(from, to, static_cast<float>(move) / Moves));
    }
    Step();
    window_.Release(to);
    Step();
}

void Driver::Monkey(int inputs) {
    // One draw seeds a separate generator: the same device seed repeats the run, and choosing
    // inputs takes no further numbers from `Random`.
    std::minstd_rand random(Random::Range(1, std::numeric_limits<int>::max()));
    // `count` must not be 0, as it is the divisor; hence the test for empty targets below.
    const auto below = [&](size_t count) { return random() % count; };
    const auto anywhere = [&] {
        // The factors run from -0.5 to 0.499 about the middle of the canvas. Braces fix the order
        // of the two draws, so x comes first.
        return Scene::canvas().size() *
               Vec2{static_cast<float>(below(1000)) / 1000 - 0.5f, static_cast<float>(below(1000)) / 1000 - 0.5f};
    };
    for (; inputs > 0 && !Scene::isQuitting(); --inputs) {
        const auto roll = below(100);
        // Of 100 rolls, 72 tap an item, 14 any point, 5 drag, 5 go back, 3 type and 1 switches the
        // focus. With nothing tappable, the 72 fall through to the next branch.
        if (const auto targets = screen::Tappable(); roll < 72 && !targets.empty()) {
            Tap(*screen::ReachablePoint(targets[below(targets.size())]));
        } else if (roll < 86) {
            Tap(anywhere());
        } else if (roll < 91) {
            const auto from = anywhere();
            Drag(from, anywhere());
        } else if (roll < 96) {
            window_.PressBack();
        } else if (roll < 99) {
            window_.Type(std::array{"Ann", "<b>", " ", "é語"}[below(4)]);
        } else {
            RunLine("focus off");
            RunLine("focus on");
        }
        // Hasty taps find the races; pauses let the story move on.
        Wait(std::array{0.0, 0.0, 0.05, 0.2, 0.4, 1.0}[below(6)]);
    }
}

}  // namespace moonvale
