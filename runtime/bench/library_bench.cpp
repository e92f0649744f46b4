// strlen, strstr and atoi against the host's C library, on the sizes the
// programs meet (words, lines of up to 255 bytes) and on longer text.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "../include/crt/stdlib.hpp"
#include "../include/crt/string.hpp"

namespace {

// A line of `length` bytes of text, starting one byte past an alignment so
// that the scans begin unaligned, as a word inside a buffer does.
struct Line {
  explicit Line(std::size_t length) : storage(length + 2, '\0') {
    for (std::size_t i = 0; i < length; ++i) storage[i + 1] = "blue red yellow white "[i % 22];
  }
  const char* text() const { return storage.data() + 1; }
  std::string storage;
};

template <class Strlen>
void run_strlen(benchmark::State& state, Strlen f) {
  Line line(static_cast<std::size_t>(state.range(0)));
  const char* s = line.text();
  for (auto _ : state) {
    benchmark::DoNotOptimize(s);
    benchmark::DoNotOptimize(f(s));
  }
  state.SetBytesProcessed(static_cast<long>(state.iterations()) * state.range(0));
}

void StrlenOurs(benchmark::State& state) {
  run_strlen(state, [](const char* s) { return crt::strlen(s); });
}
void StrlenHost(benchmark::State& state) {
  run_strlen(state, [](const char* s) { return std::strlen(s); });
}
BENCHMARK(StrlenOurs)->Arg(11)->Arg(64)->Arg(255)->Arg(4096);
BENCHMARK(StrlenHost)->Arg(11)->Arg(64)->Arg(255)->Arg(4096);

// "green" at the end of the line, as the filter looks for it, or nowhere.
template <class Strstr>
void run_strstr(benchmark::State& state, Strstr f) {
  std::size_t length = static_cast<std::size_t>(state.range(0));
  Line line(length);
  if (state.range(1)) std::memcpy(&line.storage[1 + length - 6], "green\n", 6);
  const char* s = line.text();
  for (auto _ : state) {
    benchmark::DoNotOptimize(s);
    benchmark::DoNotOptimize(f(s, "green"));
  }
  state.SetBytesProcessed(static_cast<long>(state.iterations()) * state.range(0));
}

void StrstrOurs(benchmark::State& state) {
  run_strstr(state, [](const char* h, const char* n) { return crt::strstr(h, n); });
}
void StrstrHost(benchmark::State& state) {
  run_strstr(state, [](const char* h, const char* n) { return std::strstr(h, n); });
}
BENCHMARK(StrstrOurs)->Args({20, 1})->Args({255, 0})->Args({255, 1})->Args({4096, 0});
BENCHMARK(StrstrHost)->Args({20, 1})->Args({255, 0})->Args({255, 1})->Args({4096, 0});

const char* const words[] = {"85", "-1", "12345", "  -2147483648", "100\x93\x5f", "abc"};

template <class Atoi>
void run_atoi(benchmark::State& state, Atoi f) {
  for (auto _ : state) {
    for (const char* w : words) {
      benchmark::DoNotOptimize(w);
      benchmark::DoNotOptimize(f(w));
    }
  }
  state.SetItemsProcessed(static_cast<long>(state.iterations()) * 6);
}

void AtoiOurs(benchmark::State& state) {
  run_atoi(state, [](const char* w) { return crt::atoi(w); });
}
void AtoiHost(benchmark::State& state) {
  run_atoi(state, [](const char* w) { return std::atoi(w); });
}
BENCHMARK(AtoiOurs);
BENCHMARK(AtoiHost);

}  // namespace
