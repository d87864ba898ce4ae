#include <benchmark/benchmark.h>

#include "frame/hub/Mediator.h"

namespace moonvale {
namespace {

constexpr Topic<int> Counted{"DiamondsQuantityChanged"};

struct Adder : Mediator {
    Adder(Facade& facade, std::string_view name) : Mediator(facade, name) {
        Observe(Counted, [this](int amount) { benchmark::DoNotOptimize(sum += amount); });
    }
    int64_t sum = 0;
};

void NotificationWithThreeObservers(benchmark::State& state) {
    auto& facade = Facade::GetInstance();
    for (const auto* name : {"a", "b", "c"})
        facade.Register<Adder>(name);
    for (auto _ : state)
        facade.SendNotification(Counted, 1);
    facade.Clear();
}
BENCHMARK(NotificationWithThreeObservers);

void BaselineThreeFunctionCalls(benchmark::State& state) {
    int64_t sum = 0;
    const std::vector<std::function<void(int)>> calls(3, [&](int amount) { benchmark::DoNotOptimize(sum += amount); });
    for (auto _ : state)
        for (const auto& call : calls)
            call(1);
}
BENCHMARK(BaselineThreeFunctionCalls);

}  // namespace
}  // namespace moonvale
