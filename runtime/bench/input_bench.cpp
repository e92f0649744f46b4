// Reading a large redirected input: scanf "%d", getchar and gets on standard
// input, and fscanf "%d" on a file, each against the host's C library doing
// the same work on the same file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "../include/crt/stdio.hpp"

namespace {

// About 5.5 MB: 500000 numbers, one a line.
char input_name[] = "/tmp/input_bench_XXXXXX";

// The initializer of a function-local static runs once, so the first call creates the file and
// later calls only return its path.
const char* input_path() {
  static const bool made = [] {
    // mkstemp overwrites the XXXXXX in place, so input_name is a usable path only after this call.
    int fd = mkstemp(input_name);
    if (fd < 0) std::abort();
    std::string text;
    unsigned state = 12345;
    for (int i = 0; i < 500000; ++i) {
      // Unsigned arithmetic wraps modulo 2^32, so the fixed seed gives the same numbers on every
      // run. The first state is 3554416254, which is -740551042 as an int and is written halved,
      // as -370275521.
      state = state * 1103515245u + 12345u;
      text += std::to_string(static_cast<int>(state) / 2) + "\n";
    }
    if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::abort();
    close(fd);
    // input_name has static storage, so the path is still there when the exit handler runs.
    std::atexit([] { unlink(input_name); });
    return true;
  }();
  (void)made;
  return input_name;
}

// Bytes one iteration reads, measured once; the benchmarks multiply it by the iteration count to
// report throughput.
long input_size() {
  static const long size = [] {
    std::FILE* f = std::fopen(input_path(), "rb");
    std::fseek(f, 0, SEEK_END);
    long n = std::ftell(f);
    std::fclose(f);
    return n;
  }();
  return size;
}

// Standard input comes from the file for the time of one benchmark.
class RedirectedStdin {
 public:
  // Descriptor 0 must be duplicated before dup2 replaces it, or the destructor would have nothing
  // to put back. Calling input_path() here also creates the file before any timed loop starts.
  RedirectedStdin() : saved_(dup(0)) {
    std::FILE* f = std::fopen(input_path(), "rb");
    dup2(fileno(f), 0);
    // Descriptor 0 is now its own reference to the open file, so closing f does not end the
    // redirection.
    std::fclose(f);
  }
  ~RedirectedStdin() {
    dup2(saved_, 0);
    close(saved_);
  }

 private:
  int saved_;
};

void ours_scanf(benchmark::State& state) {
  RedirectedStdin redirect;
  long sum = 0;
  for (auto _ : state) {
    // The previous iteration left the stream at the end of the file; without a rewind, later
    // iterations would read nothing.
    crt::rewind(&crt::std_in);
    int v;
    while (crt::scanf("%d", &v) == 1) sum += v;
  }
  benchmark::DoNotOptimize(sum);
  state.SetBytesProcessed(state.iterations() * input_size());
}

void host_scanf(benchmark::State& state) {
  RedirectedStdin redirect;
  long sum = 0;
  for (auto _ : state) {
    std::rewind(stdin);
    int v;
    while (std::scanf("%d", &v) == 1) sum += v;
  }
  benchmark::DoNotOptimize(sum);
  state.SetBytesProcessed(state.iterations() * input_size());
}

void ours_getchar(benchmark::State& state) {
  RedirectedStdin redirect;
  long sum = 0;
  for (auto _ : state) {
    crt::rewind(&crt::std_in);
    // c is an int so that the end-of-file value -1 stays distinct from the byte 0xFF.
    for (int c; (c = crt::getchar()) != crt::eof;) sum += c;
  }
  benchmark::DoNotOptimize(sum);
  state.SetBytesProcessed(state.iterations() * input_size());
}

void host_getchar(benchmark::State& state) {
  RedirectedStdin redirect;
  long sum = 0;
  for (auto _ : state) {
    std::rewind(stdin);
    for (int c; (c = std::getchar()) != EOF;) sum += c;
  }
  benchmark::DoNotOptimize(sum);
  state.SetBytesProcessed(state.iterations() * input_size());
}

void ours_gets(benchmark::State& state) {
  RedirectedStdin redirect;
  // A line has at most 11 characters (-1073741824) and a newline, so each call takes a whole line
  // and an iteration counts 500000.
  char line[256];
  long lines = 0;
  for (auto _ : state) {
    crt::rewind(&crt::std_in);
    while (crt::gets_bounded(line, sizeof line)) ++lines;
  }
  benchmark::DoNotOptimize(lines);
  state.SetBytesProcessed(state.iterations() * input_size());
}

// The host has no gets any more: fgets on stdin is the same work.
void host_gets(benchmark::State& state) {
  RedirectedStdin redirect;
  char line[256];
  long lines = 0;
  for (auto _ : state) {
    std::rewind(stdin);
    while (std::fgets(line, sizeof line, stdin)) ++lines;
  }
  benchmark::DoNotOptimize(lines);
  state.SetBytesProcessed(state.iterations() * input_size());
}

void ours_fscanf(benchmark::State& state) {
  // Opened once outside the loop, so the timing covers the rewind and the reading but not the
  // open.
  crt::FILE* f = crt::fopen(input_path(), "r");
  long sum = 0;
  for (auto _ : state) {
    crt::rewind(f);
    int v;
    while (crt::fscanf(f, "%d", &v) == 1) sum += v;
  }
  crt::fclose(f);
  benchmark::DoNotOptimize(sum);
  state.SetBytesProcessed(state.iterations() * input_size());
}

void host_fscanf(benchmark::State& state) {
  std::FILE* f = std::fopen(input_path(), "r");
  long sum = 0;
  for (auto _ : state) {
    std::rewind(f);
    int v;
    while (std::fscanf(f, "%d", &v) == 1) sum += v;
  }
  std::fclose(f);
  benchmark::DoNotOptimize(sum);
  state.SetBytesProcessed(state.iterations() * input_size());
}

// Milliseconds suit these because a single iteration reads the whole file.
BENCHMARK(ours_scanf)->Unit(benchmark::kMillisecond);
BENCHMARK(host_scanf)->Unit(benchmark::kMillisecond);
BENCHMARK(ours_getchar)->Unit(benchmark::kMillisecond);
BENCHMARK(host_getchar)->Unit(benchmark::kMillisecond);
BENCHMARK(ours_gets)->Unit(benchmark::kMillisecond);
BENCHMARK(host_gets)->Unit(benchmark::kMillisecond);
BENCHMARK(ours_fscanf)->Unit(benchmark::kMillisecond);
BENCHMARK(host_fscanf)->Unit(benchmark::kMillisecond);

}  // namespace
