/*
 * Reads a compiled ink story and plays it on the console. main turns the arguments into Options
 * and hands them to Play, which alternates between Continue, while the story has text, and Choose,
 * when it has none. Exceptions from reading the file, from playing or from a bad answer end up in
 * main, which prints them as a last JSON line and returns 1; wrong arguments return 2.
 */
#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "ink/Program.h"
#include "ink/Story.h"

namespace {

using namespace moonvale;

constexpr const char* Usage = R"(usage: inkplay STORY.json [--seed N] [--reload]

Plays a compiled ink story. Choices are read from standard input as indices from 0, one per line;
the program stops quietly when the input ends. It prints one JSON object per line:

  {"text":"...","tags":[...]}   a line of the story
  {"choices":["...",...]}       the choices on offer
  {"end":true}                  the story is over
  {"error":"..."}               the story failed

  --seed N   the seed of RANDOM and of shuffles (default 0)
  --reload   after every line and choice, save the state and go on in a new story loaded from it
)";

struct Options {
    std::string file;
    std::int32_t seed = 0;
    bool reload = false;
};

// The whole text must be a number that fits 32 bits: "12x", "" and "3000000000" give nothing,
// while "-1" passes and reaches the caller as it is.
std::optional<std::int32_t> ParseInteger(std::string_view text) {
    std::int32_t number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    return failure == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// The branches are tried in order, so a --seed without a valid number after it falls through to
// the last one and fails the whole parse, as do a second file name and an unknown argument that
// starts with two dashes.
std::optional<Options> ParseOptions(const std::vector<std::string_view>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--reload")
            options.reload = true;
        else if (arguments[i] == "--seed" && i + 1 < arguments.size() && ParseInteger(arguments[i + 1]))
            options.seed = *ParseInteger(arguments[++i]);
        else if (!arguments[i].starts_with("--") && options.file.empty())
            options.file = arguments[i];
        else
            return std::nullopt;
    }
    return options.file.empty() ? std::nullopt : std::optional(options);
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot open " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

void Emit(const nlohmann::ordered_json& line) {
    // The replace handler turns invalid UTF-8 into U+FFFD. The default one would throw, and from
    // the catch block in main that would end the program without its error line.
    std::cout << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

/// Prints the choices and takes the one that the input names. False when the story or the input is over.
bool Choose(ink::Story& story) {
    std::vector<std::string> texts;
    for (const ink::Choice& choice : story.currentChoices())
        texts.push_back(choice.text);
    if (texts.empty()) {
        Emit({{"end", true}});
        return false;
    }
    Emit({{"choices", texts}});

    std::string answer;
    // Reading from cin first flushes cout, to which it is tied, so the choices are visible before
    // the program waits.
    if (!(std::cin >> answer))
        return false;
    const auto index = ParseInteger(answer);
    if (!index)
        throw std::runtime_error("'" + answer + "' is not the index of a choice");
    story.ChooseChoiceIndex(*index);
    return true;
}

void Play(const Options& options) {
    const auto program = ink::Program::Read(ReadFile(options.file));
    ink::Story story(program, options.seed);
    while (true) {
        if (story.canContinue()) {
            const std::string text = story.Continue();
            Emit({{"text", text}, {"tags", story.currentTags()}});
        } else if (!Choose(story)) {
            return;
        }
        if (options.reload) {
            // The state has to be taken before the next assignment discards the old story.
            const std::string saved = story.SaveState();
            story = ink::Story(program);
            story.LoadState(saved);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && arguments[0] == "--help") {
        std::cout << Usage;
        return 0;
    }
    const auto options = ParseOptions(arguments);
    if (!options) {
        std::cerr << Usage;
        return 2;
    }
    try {
        Play(*options);
        return 0;
    } catch (const std::exception& failure) {
        Emit({{"error", failure.what()}});
        return 1;
    }
}
