#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/json/Json.h"
#include "platform/sdk/RemoteConfigService.h"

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

/// The answer of a remote configuration of n keys read into its values, as the game reads it beside the frame, and one
/// key looked up.
void ReadRemoteConfigurationOfManyKeys(benchmark::State& state) {
    std::string text = R"({"values":{)";
    for (int key = 0; key < state.range(0); ++key)
        text += fmt::format(R"("key_{}":"{}",)", key, key);
    text.back() = '}';
    text += '}';
    for (auto _ : state) {
        const auto values = FromJson<RemoteConfigService::Values>(ParseJson(text).at("values"));
        benchmark::DoNotOptimize(values.find("key_0"));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadRemoteConfigurationOfManyKeys)
    ->RangeMultiplier(10)
    ->Range(2'000, 200'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace moonvale
