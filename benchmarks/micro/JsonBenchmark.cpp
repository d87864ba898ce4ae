#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/json/Json.h"

namespace moonvale {
namespace {

/// An object of n keys, as a remote configuration might be.
void ParseObjectOfManyKeys(benchmark::State& state) {
    std::string text = "{";
    for (int key = 0; key < state.range(0); ++key)
        text += fmt::format(R"("key{}":{},)", key, key);
    text.back() = '}';
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseJson(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ParseObjectOfManyKeys)->RangeMultiplier(10)->Range(1'000, 100'000)->Complexity();

}  // namespace
}  // namespace moonvale
