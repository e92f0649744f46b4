// Benchmarks of the runtime against the host's C library doing the same work.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
