// Whole rounds of the rules and the move choice, without a screen or any wait, in each mode. The
// figure to watch is items_per_second: rounds a second.
#include <benchmark/benchmark.h>

#include "opponents/self_play.hpp"

namespace {

void Rounds(benchmark::State& state, rules::EMode mode, bool dynamicBoard) {
  engine::Random random(static_cast<uint64_t>(state.range(0)));
  opponents::SelfPlay play({.mode = mode, .targetScore = 1 << 30, .dynamicBoard = dynamicBoard}, random);
  for (auto _ : state) {
    auto round = play.PlayRound();
    benchmark::DoNotOptimize(round);
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK_CAPTURE(Rounds, Draw, rules::EMode::Draw, false)->Arg(1);
BENCHMARK_CAPTURE(Rounds, Block, rules::EMode::Block, false)->Arg(1);
BENCHMARK_CAPTURE(Rounds, AllFives, rules::EMode::AllFives, false)->Arg(1);
BENCHMARK_CAPTURE(Rounds, DrawDynamicBoard, rules::EMode::Draw, true)->Arg(1);

BENCHMARK_MAIN();
