#include <benchmark/benchmark.h>

#include "engine/Director.h"

static void BM_EmptyFrame(benchmark::State& state) {
    engine::Director::reset();
    for (auto _ : state) engine::Director::getInstance()->tick(1.0f / 60.0f);
}
BENCHMARK(BM_EmptyFrame);
