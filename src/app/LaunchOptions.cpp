/*
 * Turns the words of a command line into a LaunchOptions by way of a single table, from which the
 * help text is made too. Each row carries a function that reads its value and writes it into the
 * options. A value it cannot read ends in std::invalid_argument, which Parse catches and words
 * anew. Defaults are set before the first word is read, so a word overrides them. Repeating an
 * option replaces its earlier value, except for --server, which adds to a list.
 */
#include "app/LaunchOptions.h"

#include <fmt/format.h>

#include <charconv>

namespace moonvale {
namespace {

// The text thrown here does not reach the user: Parse replaces it with one that names the option
// and the value.
template <class T>
T Required(std::optional<T> value) {
    if (!value)
        throw std::invalid_argument("cannot read the value");
    return *value;
}

// Starting from -1 refuses empty text and numbers too large for an int, since from_chars then
// leaves the variable as it was. "12px" fails because reading stops before the end, and "-5"
// because it is negative.
int Number(std::string_view text) {
    int number = -1;
    const auto end = std::from_chars(text.begin(), text.end(), number).ptr;
    return Required(end == text.end() && number >= 0 ? std::optional(number) : std::nullopt);
}

// `apply` is a plain function pointer, so the lambdas in the table may not capture anything. A row
// marked `isDriverOnly` is an unknown argument to the game and is left out of its help.
struct Option {
    std::string_view name;
    std::string_view value;
    std::string_view help;
    void (*apply)(LaunchOptions&, const std::string&);
    bool isDriverOnly = false;
};

constexpr Option Options[] = {
    {"--home", "DIR", "keep everything that is written under DIR (default: the system's standard folders)",
     [](auto& options, auto& value) { options.device.home = std::filesystem::absolute(value); }},
    {"--content", "DIR", "the packed library (default: the one built beside the program)",
     [](auto& options, auto& value) { options.content = value; }},
    {"--live", "FILE", "broadcasts, remote switches, promo codes and server message for the local services",
     [](auto& options, auto& value) { options.live = value; }},
    {"--server", "URL", "use these services instead of starting local ones; may be repeated",
     [](auto& options, auto& value) { options.servers.push_back(value); }},
    {"--language", "CODE", "act as if this were the system's language, such as en, de or ar",
     [](auto& options, auto& value) { options.device.language = value; }},
    {"--platform", "NAME", "android (default), ios or editor",
     [](auto& options, auto& value) { options.device.platform = Required(ParseRuntimePlatform(value)); }},
#if MOONVALE_DEBUG_TOOLS
    {"--debug", "MODE",
     "the development tools: off, on, or launch for the launch parameters too (default: on in a window)",
     [](auto& options, auto& value) {
         const std::map<std::string, DebugTools> modes{
             {"off", DebugTools::Off}, {"on", DebugTools::On}, {"launch", DebugTools::WithLaunchParameters}};
         // Asking `contains` first matters: `at` would throw std::out_of_range, which Parse does
         // not catch.
         options.debugTools = Required(modes.contains(value) ? std::optional(modes.at(value)) : std::nullopt);
     }},
#endif
    {"--now", "ISO-TIME", "where the virtual clock starts (default: 2026-03-02T12:00:00Z)",
     [](auto& options, auto& value) { options.device.now = Required(DateTime::Parse(value)); }, true},
    {"--seed", "N", "seeds the random numbers (default: 1)",
     [](auto& options, auto& value) { options.device.seed = Number(value); }, true},
    {"--size", "WxH", "the screen in pixels (default: 750x1334)",
     [](auto& options, auto& value) {
         // "750x1334" splits into 750 and 1334. A zero is raised to one pixel.
         const auto cross = value.find('x');
         options.width = std::max(1, Number(value.substr(0, cross)));
         options.height = std::max(1, Number(value.substr(cross + 1)));
     },
     true},
    {"--draw", "software|display", "draw in software without a display (default), or in a window on the display",
     [](auto& options, auto& value) {
         // The optional tells "software", which is a valid false, from a word that is neither.
         options.isOnDisplay =
             Required(value == "software" || value == "display" ? std::optional(value == "display") : std::nullopt);
     },
     true},
};

}  // namespace

LaunchOptions LaunchOptions::Parse(std::span<char* const> commandLine, bool isDriver) {
    LaunchOptions options;
    // Two levels up from the program itself: bin/moonvale finds content beside bin.
    options.content = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "content";
    options.device.interactive = !isDriver;
    options.debugTools = MOONVALE_DEBUG_TOOLS && !isDriver ? DebugTools::On : DebugTools::Off;
    // A fixed clock, seed and language let a driver's run be repeated.
    if (isDriver) {
        options.device.now = DateTime::Parse("2026-03-02T12:00:00Z");
        options.device.seed = 1;
        options.device.language = "en";
    }

    for (size_t index = 1; index < commandLine.size(); ++index) {
        const std::string word = commandLine[index];
        const auto option = std::ranges::find(Options, word, &Option::name);
        if (word == "--help" || word == "-h") {
            options.wantsHelp = true;
        } else if (option != std::end(Options) && (isDriver || !option->isDriverOnly)) {
            // The next word is taken as the value whatever it looks like, even if it starts with
            // dashes.
            if (++index == commandLine.size())
                throw std::invalid_argument(fmt::format("{} needs {}", word, option->value));
            try {
                option->apply(options, commandLine[index]);
            } catch (const std::invalid_argument&) {
                // For `--seed abc` this reads "--seed abc: expected N".
                throw std::invalid_argument(fmt::format("{} {}: expected {}", word, commandLine[index], option->value));
            }
        } else if (isDriver && options.script.empty() && !word.starts_with("--")) {
            options.script = word;
        } else {
            throw std::invalid_argument("unknown argument " + word + "; see --help");
        }
    }
    return options;
}

std::string LaunchOptions::Help(bool isDriver) {
    std::string help;
    for (const auto& option : Options)
        if (isDriver || !option.isDriverOnly)
            help += fmt::format("  {:<18}{}\n", fmt::format("{} {}", option.name, option.value), option.help);
    return help;
}

}  // namespace moonvale
