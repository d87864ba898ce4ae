// Feeds the ink runtime a compiled story, optionally followed by a line break and a saved state, and plays both.
//
//   cmake --preset release -DMOONVALE_FUZZERS=ON && cmake --build build/release --target fuzz-ink
//   mkdir corpus && build/release/bin/fuzz-ink -max_total_time=600 corpus tests/ink/stories
#include <cstdlib>
#include <random>

#include <nlohmann/json.hpp>

#include "ink/Story.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

using namespace moonvale;
using Json = nlohmann::ordered_json;

constexpr ink::Limits SmallLimits{.workPerLine = 5'000, .depth = 50};

// Splits at the first line break: "a\nb" gives story "a" and state "b". Without a break, `min`
// caps the offset at the end and the state is empty. `story` must stay declared before `state`,
// whose initialiser uses its size.
struct Input {
    explicit Input(std::string_view text)
        : story(text.substr(0, text.find('\n'))), state(text.substr(std::min(text.size(), story.size() + 1))) {}

    std::string story;
    std::string state;
};

void Play(ink::Story& story, size_t steps) {
    try {
        for (size_t step = 0; step < steps; ++step) {
            // Choices are taken in turn by step number. `max` avoids a remainder by zero when
            // there are none; index 0 is then passed on.
            if (story.canContinue())
                story.Continue();
            else
                story.ChooseChoiceIndex(static_cast<int>(step % std::max<size_t>(story.currentChoices().size(), 1)));
        }
    } catch (const ink::Error&) {
        // The one permitted way to fail.
    }
}

// Also checks that a refused state leaves the story exactly as it was. If not, the abort makes the
// fuzzer record the input as a crash.
bool Loads(ink::Story& story, std::string_view state) {
    const std::string before = story.SaveState();
    try {
        story.LoadState(state);
        return true;
    } catch (const ink::Error&) {
        if (story.SaveState() != before)
            std::abort();
        return false;
    }
}

void Collect(Json& node, std::vector<Json*>& nodes) {
    nodes.push_back(&node);
    if (node.is_structured()) {
        for (Json& child : node)
            Collect(child, nodes);
    }
}

/// Flipped bytes rarely leave valid JSON, so most mutations move whole values around instead.
std::string Rearranged(const std::string& text, std::minstd_rand& random) {
    Json document = Json::parse(text);
    std::vector<Json*> nodes;
    Collect(document, nodes);
    // Copied, not referenced, because the target may be the same node, or lie inside it or around
    // it.
    const Json source = *nodes[random() % nodes.size()];
    Json& target = *nodes[random() % nodes.size()];
    // An array loses an element or gains a copy of the source, a number becomes a small or extreme
    // one, and anything else is replaced. The collected pointers must not be used after this
    // change.
    if (target.is_array() && !target.empty() && random() % 2)
        target.erase(random() % target.size());
    else if (target.is_array() && !target.empty())
        target.insert(target.begin() + random() % target.size(), source);
    else if (target.is_number())
        target = std::array{-1, 0, 1, 2, 3, 20, INT32_MAX, INT32_MIN}[random() % 8];
    else
        target = source;
    // `dump` without indentation writes no raw line breaks, so the first one in the input still
    // separates story from state.
    return document.dump();
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    std::minstd_rand random(seed);
    if (random() % 4 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    try {
        Input input({reinterpret_cast<const char*>(data), size});
        ink::Story story(input.story, 0, SmallLimits);
        // A refused state is replaced half the time by one the story really saved after up to 11
        // steps, so that later mutations start from a state that fits.
        if (!Loads(story, input.state) && random() % 2) {
            Play(story, random() % 12);
            input.state = story.SaveState();
        } else {
            std::string& part = random() % 2 ? input.story : input.state;
            // Text that is not JSON, such as an empty state, throws here and falls back to the
            // byte mutation below.
            part = Rearranged(part, random);
        }
        // `copy` cuts the result at `maxSize` and returns the number of bytes written, which is
        // the new size the fuzzer expects.
        return (input.story + '\n' + input.state).copy(reinterpret_cast<char*>(data), maxSize);
    } catch (const std::exception&) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Input input({reinterpret_cast<const char*>(data), size});
    try {
        ink::Story story(input.story, 0, SmallLimits);
        // A refused state does not end the run: the story is played from its start instead.
        Loads(story, input.state);
        Play(story, 12);
        // Loads the story's own saved state back and plays on, so saving and loading are also
        // exercised in the middle of a story.
        Loads(story, story.SaveState());
        Play(story, 12);
    } catch (const ink::Error&) {
        // The story itself was refused.
    }
    return 0;
}
