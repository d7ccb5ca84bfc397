// A fixed number of passes for a benchmark, from the environment:
// BENCH_ITERATIONS=<n> runs every benchmark registered with
//     BENCHMARK(BM_x)->...->Apply(bench_passes::from_environment);
// exactly n iterations. tools/bench-ir.py counts instructions for two such
// counts and takes the difference, which leaves out what a run does once
// (building its stream, the first pass); the ctest smoke runs take one pass
// of each. Unset, the benchmark times itself as usual; a value that is not
// such a count stops the program.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace bench_passes {

inline void from_environment(benchmark::internal::Benchmark* b)
{
    const char* text = std::getenv("BENCH_ITERATIONS");
    if (!text || !*text)
        return;
    char* end = nullptr;
    const long long n = std::strtoll(text, &end, 10);
    if (*end != '\0' || n < 1 || n > 1000000) {
        std::fprintf(stderr, "BENCH_ITERATIONS=%s: not a count of passes from 1 to 1000000\n", text);
        std::exit(2);
    }
    b->Iterations(static_cast<benchmark::IterationCount>(n));
}

} // namespace bench_passes
