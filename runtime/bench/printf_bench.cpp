// The printf engine against the host C library: formatting into memory
// (ours through a memory writer, the host's snprintf), and many small
// printf/putchar calls into a redirected standard output (ours: the
// runtime's stdout with fd 1 on /dev/null, fully buffered in 512-byte blocks
// with CR LF translation; the host's: a stream on /dev/null, fully buffered
// in blocks of its own size, as the host's stdout is when redirected).
#include <benchmark/benchmark.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "../include/crt/stdio.hpp"
#include "format.hpp"
#include "stream.hpp"

namespace {

// Formats into a fixed array, as snprintf does: what does not fit is dropped.
class MemoryWriter final : public crt::detail::Writer {
 public:
  MemoryWriter() : Writer(drain) { set_room(text, text + sizeof text - 1); }
  char text[256];

 private:
  static void drain(Writer& w, char* s, std::size_t n, bool last) {
    auto& self = static_cast<MemoryWriter&>(w);
    if (s >= self.text && s < self.text + sizeof self.text) s[n] = '\0';
    if (!last) self.set_room(self.spill_, self.spill_ + sizeof self.spill_);
  }

  char spill_[64];
};

int ours(const char* fmt, ...) {
  MemoryWriter w;
  va_list args;
  va_start(args, fmt);
  int n = crt::detail::format(w, fmt, args);
  va_end(args);
  benchmark::DoNotOptimize(w.text);
  return n;
}

char host_text[256];

const int ints[] = {0, 7, -42, 1000, 65535, -2147483647, 123456789, 2748};
const char* const words[] = {"COMPUTER", "C\x8C\xBE\x8C\xEA", "peach", "abc", "hello world", ""};
const double doubles[] = {0.1, 3.3333333333333335, 7.0685774999999997, 1234.5678, 0.30000000000000004,
                          68.8, 753695.99514, 1e-5, 308.96, 2.2250738585072014e-308};
constexpr std::size_t int_count = sizeof ints / sizeof ints[0];
constexpr std::size_t word_count = sizeof words / sizeof words[0];
constexpr std::size_t double_count = sizeof doubles / sizeof doubles[0];

void Memory_Ours_d(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ours("%d", ints[i++ % int_count]));
}
void Memory_Host_d(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(std::snprintf(host_text, sizeof host_text, "%d", ints[i++ % int_count]));
}
void Memory_Ours_02X(benchmark::State& state) {
  unsigned i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ours("%02X ", i++ & 0xFF));
}
void Memory_Host_02X(benchmark::State& state) {
  unsigned i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(std::snprintf(host_text, sizeof host_text, "%02X ", i++ & 0xFF));
}
void Memory_Ours_s(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ours("%s", words[i++ % word_count]));
}
void Memory_Host_s(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(std::snprintf(host_text, sizeof host_text, "%s", words[i++ % word_count]));
}
void Memory_Ours_left12s(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ours("%-12s", words[i++ % word_count]));
}
void Memory_Host_left12s(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(std::snprintf(host_text, sizeof host_text, "%-12s", words[i++ % word_count]));
}
void Memory_Ours_f(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ours("%f", doubles[i++ % double_count]));
}
void Memory_Host_f(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(std::snprintf(host_text, sizeof host_text, "%f", doubles[i++ % double_count]));
}
void Memory_Ours_e(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ours("%e", doubles[i++ % double_count]));
}
void Memory_Host_e(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(std::snprintf(host_text, sizeof host_text, "%e", doubles[i++ % double_count]));
}

BENCHMARK(Memory_Ours_d);
BENCHMARK(Memory_Host_d);
BENCHMARK(Memory_Ours_02X);
BENCHMARK(Memory_Host_02X);
BENCHMARK(Memory_Ours_s);
BENCHMARK(Memory_Host_s);
BENCHMARK(Memory_Ours_left12s);
BENCHMARK(Memory_Host_left12s);
BENCHMARK(Memory_Ours_f);
BENCHMARK(Memory_Host_f);
BENCHMARK(Memory_Ours_e);
BENCHMARK(Memory_Host_e);

// Points fd 1 at /dev/null while a benchmark of the runtime's stdout runs,
// and flushes what is left before it is given back.
class NullStdout {
 public:
  NullStdout() {
    std::fflush(stdout);
    saved_ = ::dup(1);
    int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::close(null);
  }
  ~NullStdout() {
    crt::fflush(&crt::std_out);
    ::dup2(saved_, 1);
    ::close(saved_);
  }
  NullStdout(const NullStdout&) = delete;
  NullStdout& operator=(const NullStdout&) = delete;

 private:
  int saved_;
};

// The host's stream on /dev/null; block_size 0 keeps the host's own
// buffer size, another size gives it the 512-byte blocks our stdout writes.
class NullStream {
 public:
  explicit NullStream(std::size_t block_size = 0) : f(std::fopen("/dev/null", "w")) {
    if (block_size) std::setvbuf(f, buffer_, _IOFBF, block_size);
  }
  ~NullStream() { std::fclose(f); }
  NullStream(const NullStream&) = delete;
  NullStream& operator=(const NullStream&) = delete;
  std::FILE* f;

 private:
  char buffer_[512];
};

// A line of a typical program: numbers in a field, a labelled value, a newline.
void Stdout_Ours_line(benchmark::State& state) {
  NullStdout null;
  int i = 0;
  for (auto _ : state) {
    crt::printf("%3d ", i & 1023);
    crt::printf("array[%d] = %d", i & 7, i);
    crt::putchar('\n');
    ++i;
  }
}
void Stdout_Host_line(benchmark::State& state) {
  NullStream out(state.range(0));
  int i = 0;
  for (auto _ : state) {
    std::fprintf(out.f, "%3d ", i & 1023);
    std::fprintf(out.f, "array[%d] = %d", i & 7, i);
    std::putc('\n', out.f);
    ++i;
  }
}

// A fixed text, through the format engine on both sides (the format is read
// through a volatile pointer so that the compiler cannot turn the host's
// call into an fwrite).
const char* volatile fixed_text = "hello, world\n";
void Stdout_Ours_text(benchmark::State& state) {
  NullStdout null;
  for (auto _ : state) crt::printf(fixed_text);
}
void Stdout_Host_text(benchmark::State& state) {
  NullStream out(state.range(0));
  for (auto _ : state) std::fprintf(out.f, fixed_text);
}

// A Japanese result line ("%d年は閏年です。\n", 19 bytes in code page 932).
void Stdout_Ours_japanese(benchmark::State& state) {
  NullStdout null;
  int i = 0;
  for (auto _ : state) crt::printf("%d\x94\x4E\x82\xCD\x89\x5B\x94\x4E\x82\xC5\x82\xB7\x81\x42\n", 2000 + (i++ & 63));
}
void Stdout_Host_japanese(benchmark::State& state) {
  NullStream out(state.range(0));
  int i = 0;
  for (auto _ : state)
    std::fprintf(out.f, "%d\x94\x4E\x82\xCD\x89\x5B\x94\x4E\x82\xC5\x82\xB7\x81\x42\n", 2000 + (i++ & 63));
}

void Stdout_Ours_putchar(benchmark::State& state) {
  NullStdout null;
  int i = 0;
  for (auto _ : state) crt::putchar('a' + (i++ & 15));
}
void Stdout_Host_putchar(benchmark::State& state) {
  NullStream out(state.range(0));
  int i = 0;
  for (auto _ : state) std::putc('a' + (i++ & 15), out.f);
}

// A line of a hexadecimal dump: the offset, sixteen bytes in hexadecimal,
// the sixteen bytes as characters, a newline.
const unsigned char dump_bytes[16] = {0x23, 0x69, 0x6E, 0x63, 0x6C, 0x75, 0x64, 0x65,
                                      0x20, 0x3C, 0x73, 0x74, 0x64, 0x69, 0x6F, 0x0A};
void Stdout_Ours_dumpline(benchmark::State& state) {
  NullStdout null;
  long offset = 0;
  for (auto _ : state) {
    crt::printf("%08lX: ", offset);
    for (unsigned char b : dump_bytes) crt::printf("%02X ", b);
    for (unsigned char b : dump_bytes) crt::putchar(b >= 0x20 && b < 0x7F ? b : '.');
    crt::putchar('\n');
    offset += 16;
  }
}
void Stdout_Host_dumpline(benchmark::State& state) {
  NullStream out(state.range(0));
  long offset = 0;
  for (auto _ : state) {
    std::fprintf(out.f, "%08lX: ", offset);
    for (unsigned char b : dump_bytes) std::fprintf(out.f, "%02X ", b);
    for (unsigned char b : dump_bytes) std::putc(b >= 0x20 && b < 0x7F ? b : '.', out.f);
    std::putc('\n', out.f);
    offset += 16;
  }
}

BENCHMARK(Stdout_Ours_dumpline);
BENCHMARK(Stdout_Host_dumpline)->Arg(0)->Arg(512);
BENCHMARK(Stdout_Ours_line);
BENCHMARK(Stdout_Host_line)->Arg(0)->Arg(512);
BENCHMARK(Stdout_Ours_text);
BENCHMARK(Stdout_Host_text)->Arg(0)->Arg(512);
BENCHMARK(Stdout_Ours_japanese);
BENCHMARK(Stdout_Host_japanese)->Arg(0)->Arg(512);
BENCHMARK(Stdout_Ours_putchar);
BENCHMARK(Stdout_Host_putchar)->Arg(0)->Arg(512);

}  // namespace
