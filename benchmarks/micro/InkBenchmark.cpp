// The baseline for these figures is benchmarks/ink/baseline.mjs.
#include <benchmark/benchmark.h>

#include "ink/Story.h"
#include "platform/device/Files.h"

namespace moonvale {
namespace {

std::string LongStory() { return ReadFile(MOONVALE_SOURCE_DIR "/benchmarks/ink/long-story.json"); }

int64_t Walk(ink::Story& story) {
    int64_t lines = 0;
    for (size_t turn = 0;; ++turn) {
        for (; story.canContinue(); ++lines) {
            benchmark::DoNotOptimize(story.Continue());
            benchmark::DoNotOptimize(story.currentTags());
        }
        const auto choices = story.currentChoices();
        if (choices.empty())
            return lines;
        story.ChooseChoiceIndex(static_cast<int>(turn % 5 % choices.size()));
    }
}

void InkWalk(benchmark::State& state) {
    ink::Story story(LongStory(), 1);
    const std::string start = story.SaveState();
    int64_t lines = 0;
    for (auto _ : state) {
        story.LoadState(start);
        lines = Walk(story);
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.SetItemsProcessed(lines * state.iterations());
}
BENCHMARK(InkWalk)->Unit(benchmark::kMillisecond);

/// At the end of the walk, where the state is largest.
void InkSaveState(benchmark::State& state) {
    ink::Story story(LongStory(), 1);
    Walk(story);
    for (auto _ : state)
        benchmark::DoNotOptimize(story.SaveState());
    state.counters["bytes"] = static_cast<double>(story.SaveState().size());
}
BENCHMARK(InkSaveState)->Unit(benchmark::kMicrosecond);

void InkReadStory(benchmark::State& state) {
    const std::string compiled = LongStory();
    for (auto _ : state)
        benchmark::DoNotOptimize(ink::Story(compiled).canContinue());
    state.SetBytesProcessed(static_cast<int64_t>(compiled.size()) * state.iterations());
}
BENCHMARK(InkReadStory)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace moonvale
