// The library routines outside stdio: strings, character classes, conversion,
// random numbers, memory, exit and time.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "../include/crt/ctype.hpp"
#include "../include/crt/stdio.hpp"
#include "../include/crt/stdlib.hpp"
#include "../include/crt/string.hpp"
#include "../include/crt/time.hpp"
#include "child_process.hpp"

// The string routines' choice of block width.
namespace crt::detail {
bool choose_string_scans(bool wide);
}

namespace {

// Runs `body` with the string scans on 16-byte blocks, then on the widest
// blocks this processor has (where that is wider).
template <class Body>
void with_each_block_size(Body body) {
  crt::detail::choose_string_scans(false);
  body();
  if (crt::detail::choose_string_scans(true)) body();
}

// The first draws of this process, taken before any test can seed the
// generator: what a program that never calls srand sees.
const std::array<int, 10> startup_draws = [] {
  std::array<int, 10> d{};
  for (int& v : d) v = crt::rand();
  return d;
}();

// Two pages, the second unreadable: a string placed to end on the last byte
// of the first page shows any read past its terminator as a crash.
class GuardedPage {
 public:
  GuardedPage() {
    page_ = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    void* p = ::mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    base_ = static_cast<char*>(p);
    ::mprotect(base_ + page_, page_, PROT_NONE);
  }
  ~GuardedPage() { ::munmap(base_, 2 * page_); }
  // Copies `text` and its terminator so that the terminator is the page's
  // last byte.
  char* place(const std::string& text) {
    char* s = base_ + page_ - text.size() - 1;
    std::memcpy(s, text.c_str(), text.size() + 1);
    return s;
  }

 private:
  std::size_t page_;
  char* base_;
};

int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

// ---- <string.h> ----

TEST(Strlen, CountsBytesUpToTheTerminator) {
  with_each_block_size([] {
    struct {
      const char* text;
      unsigned length;
    } cases[] = {
        {"Spring Sell", 11},
        {"\0Summer Vacation", 0},
        {"Autumn\tDay", 10},
        {"WinterSports", 12},
        {"", 0},
        {"\x83\x65\x83\x58\x83\x67", 6},  // three full-width characters
    };
    for (auto& c : cases) EXPECT_EQ(crt::strlen(c.text), c.length) << c.text;
  });
}

TEST(Strlen, EveryStartAndLengthAroundBlockEdges) {
  with_each_block_size([] {
    // Lengths across several blocks and groups of four, from every alignment.
    std::vector<char> buffer(400);
    for (std::size_t start = 0; start < 64; ++start) {
      for (std::size_t length = 0; length < 300; ++length) {
        std::fill(buffer.begin(), buffer.end(), '\x81');
        buffer[start + length] = '\0';
        ASSERT_EQ(crt::strlen(buffer.data() + start), length) << "start " << start;
      }
    }
  });
}

TEST(Strlen, NeverReadsPastTheTerminatorsPage) {
  with_each_block_size([] {
    GuardedPage page;
    for (std::size_t length = 0; length < 80; ++length) {
      char* s = page.place(std::string(length, 'a'));
      EXPECT_EQ(crt::strlen(s), length);
    }
  });
}

TEST(Strcmp, OrderOfUnsignedBytes) {
  struct {
    const char* a;
    const char* b;
    int sign;
  } cases[] = {
      {"abc", "abc", 0},
      {"abc", "ABC", 1},       // case is told apart
      {"apple", "Banana", 1},  // lower case after upper case
      {"abcd", "abc", 1},      // a string before every longer one it begins
      {"abc", "abcd", -1},
      {"", "", 0},
      {"", "a", -1},
      {"9", "A", -1},  // digits before upper-case letters
      {"Z", "a", -1},
      {"\x82\xa0", "zzz", 1},  // a full-width character after all ASCII
      {"\x82\xa0", "\x82\xa2", -1},
      {"end", "end", 0},
      {"end1", "end", 1},
      {"END", "end", -1},
  };
  for (auto& c : cases) {
    EXPECT_EQ(sign(crt::strcmp(c.a, c.b)), c.sign) << c.a << " vs " << c.b;
    EXPECT_EQ(sign(crt::strcmp(c.b, c.a)), -c.sign) << c.b << " vs " << c.a;
  }
}

TEST(Strcpy, CopiesTheTerminatorAndNothingAfterIt) {
  char dest[8];
  std::memset(dest, '#', sizeof dest);
  EXPECT_EQ(crt::strcpy(dest, "abc"), dest);
  EXPECT_EQ(std::string(dest, sizeof dest), std::string("abc\0####", 8));
}

TEST(Strncpy, CopiesAtMostTheCountAndPadsWithNul) {
  struct {
    const char* word;
    unsigned count;
    std::string expected;  // the 24 bytes of the array afterwards
  } cases[] = {
      // The count 0 copies nothing.
      {"abc", 0, std::string(24, '#')},
      // A longer word: exactly the count, no terminator added.
      {"abcdefghijklmnopqrstuvwxyz", 19, "abcdefghijklmnopqrs#####"},
      // A shorter word: the rest of the count is NUL.
      {"abc", 6, std::string("abc\0\0\0", 6) + std::string(18, '#')},
      // A count that ends inside a full-width character keeps its first byte.
      {"\x83\x41\x83\x43", 3, "\x83\x41\x83" + std::string(21, '#')},
  };
  for (auto& c : cases) {
    char dest[24];
    std::memset(dest, '#', sizeof dest);
    EXPECT_EQ(crt::strncpy(dest, c.word, c.count), dest);
    EXPECT_EQ(std::string(dest, sizeof dest), c.expected) << c.word << " " << c.count;
  }
}

TEST(Strncat, FillsUpToTwentyBytesAndNeverBeyond) {
  // String A of 21 bytes, as the filling program keeps it, inside a larger
  // array whose bytes after A must stay untouched.
  char a[32];
  std::memset(a, '#', sizeof a);
  std::memset(a, 0, 21);
  EXPECT_EQ(crt::strncat(a, "abc", 20 - crt::strlen(a)), a);
  EXPECT_STREQ(a, "abc");
  crt::strncat(a, "defghijklmnopqrstuvwxyz", 20 - crt::strlen(a));
  EXPECT_STREQ(a, "abcdefghijklmnopqrst");
  EXPECT_EQ(std::string(a + 20, 12), std::string("\0###########", 12));
  // Room for nothing: A stays as it is.
  crt::strncat(a, "more", 0);
  EXPECT_STREQ(a, "abcdefghijklmnopqrst");
  // The appended part may end inside a full-width character.
  char b[8] = "x";
  crt::strncat(b, "\x83\x41\x83\x43", 3);
  EXPECT_STREQ(b, "x\x83\x41\x83");
}

TEST(Strstr, FindsTheFirstPlaceOfTheBytes) {
  with_each_block_size([] {
    struct {
      const char* haystack;
      const char* needle;
      int at;  // -1: not found
    } cases[] = {
        {"a green apple\n", "green", 2},
        {"green\n", "green", 0},
        {"blue Green GREEN\n", "green", -1},  // upper and lower case distinct
        {"evergreen", "green", 4},
        {"gregreen", "green", 3},  // a partial match first
        {"gree", "green", -1},     // the needle longer than what is left
        {"", "green", -1},
        {"abc", "", 0},
        {"", "", 0},
        {"0123456789abcdef0123456789abcdefgreen", "green", 32},
        {"\x83\x4f\x83\x8a\x81\x5b\x83\x93", "\x83\x8a", 2},  // bytes, not characters
        {"aaaaaaaaaaaaaaaaaaaab", "aab", 18},
        {"ab\0green", "green", -1},  // bytes after the terminator are not the string
    };
    for (auto& c : cases) {
      const char* r = crt::strstr(c.haystack, c.needle);
      if (c.at < 0)
        EXPECT_EQ(r, nullptr) << c.haystack << " / " << c.needle;
      else
        EXPECT_EQ(r, c.haystack + c.at) << c.haystack << " / " << c.needle;
    }
    char line[] = "dark green";
    char* found = crt::strstr(line, "green");
    ASSERT_EQ(found, line + 5);
    *found = 'G';
    EXPECT_STREQ(line, "dark Green");
  });
}

TEST(Strstr, AgreesWithAPlainSearchFromEveryAlignment) {
  with_each_block_size([] {
    // Small alphabets give many near matches; every start offset and length
    // puts matches and terminators on each side of a block edge.
    std::mt19937 gen(12345);
    std::vector<char> buffer(128);
    for (int round = 0; round < 3000; ++round) {
      std::size_t start = gen() % 32;
      std::size_t length = gen() % 90;
      char alphabet = static_cast<char>(2 + gen() % 3);
      for (std::size_t i = 0; i < length; ++i) buffer[start + i] = static_cast<char>('a' + gen() % alphabet);
      buffer[start + length] = '\0';
      char needle[6];
      std::size_t nlen = 1 + gen() % 5;
      for (std::size_t i = 0; i < nlen; ++i) needle[i] = static_cast<char>('a' + gen() % alphabet);
      needle[nlen] = '\0';
      const char* h = buffer.data() + start;
      const char* expected = nullptr;
      for (std::size_t i = 0; i + nlen <= length && !expected; ++i)
        if (std::memcmp(h + i, needle, nlen) == 0) expected = h + i;
      ASSERT_EQ(crt::strstr(h, needle), expected) << h << " / " << needle;
    }
  });
}

TEST(Strstr, NeverReadsPastTheTerminatorsPage) {
  with_each_block_size([] {
    GuardedPage page;
    for (std::size_t length = 0; length < 70; ++length) {
      std::string text(length, 'g');
      char* s = page.place(text);
      EXPECT_EQ(crt::strstr(s, "green"), nullptr);
      if (length >= 5) {
        text.replace(length - 5, 5, "green");
        s = page.place(text);
        EXPECT_EQ(crt::strstr(s, "green"), s + length - 5);
      }
    }
  });
}

// ---- <ctype.h> ----

TEST(Ctype, ClassesOnTheCTableForEveryValueAProgramCanPass) {
  // Every byte as getchar gives it (0 to 255), every sign-extended char
  // (-128 to -1, EOF among them), and a little beyond on either side.
  for (int c = -200; c <= 300; ++c) {
    bool upper = c >= 'A' && c <= 'Z';
    bool lower = c >= 'a' && c <= 'z';
    bool digit = c >= '0' && c <= '9';
    EXPECT_EQ(crt::isupper(c) != 0, upper) << c;
    EXPECT_EQ(crt::islower(c) != 0, lower) << c;
    EXPECT_EQ(crt::isdigit(c) != 0, digit) << c;
    EXPECT_EQ(crt::isalnum(c) != 0, upper || lower || digit) << c;
    EXPECT_EQ(crt::isprint(c) != 0, c >= 0x20 && c <= 0x7E) << c;
    EXPECT_EQ(crt::toupper(c), lower ? c - 32 : c) << c;
    EXPECT_EQ(crt::tolower(c), upper ? c + 32 : c) << c;
  }
}

TEST(Ctype, PrintableCodesLineAsTheTableProgramPrintsIt) {
  std::string line;
  for (int code = 0; code <= 127; ++code) {
    if (!crt::isprint(code)) continue;
    if (crt::isalnum(code))
      line += static_cast<char>(code);
    else
      line += std::string("[") + static_cast<char>(code) + "]";
  }
  EXPECT_EQ(line,
            "[ ][!][\"][#][$][%][&]['][(][)][*][+][,][-][.][/]0123456789[:][;][<][=][>][?][@]"
            "ABCDEFGHIJKLMNOPQRSTUVWXYZ[[][\\][]][^][_][`]abcdefghijklmnopqrstuvwxyz[{][|][}][~]");
  EXPECT_EQ(line.size(), 161u);
}

TEST(Ctype, BytesOfFullWidthCharactersAsSignedChars) {
  // Swapping case byte by byte, each byte passed as a signed char and the
  // low byte stored back: the trail byte 0x41 of ア becomes 0x61 (ヂ).
  char line[] = "Hello World 123 \x83\x41";
  int uppers = 0;
  for (char* p = line; *p; ++p) {
    if (crt::isupper(*p)) ++uppers;
    if (crt::islower(*p))
      *p = static_cast<char>(crt::toupper(*p));
    else if (crt::isupper(*p))
      *p = static_cast<char>(crt::tolower(*p));
  }
  EXPECT_STREQ(line, "hELLO wORLD 123 \x83\x61");
  EXPECT_EQ(uppers, 3);  // H, W and the trail byte of ア
}

// ---- <stdlib.h> ----

TEST(Atoi, SpaceSignDigitsThenStop) {
  struct {
    const char* word;
    int value;
  } cases[] = {
      {"-1", -1},
      {"0", 0},
      {"-0", 0},
      {"abc", 0},
      {"12abc", 12},
      {"007", 7},
      {"85\x93\x5f", 85},  // 85点
      {"100", 100},
      {" \t\n\v\f\r+42", 42},
      {"+-1", 0},
      {"- 1", 0},
      {"", 0},
      {"\x82\x50", 0},  // a full-width digit is no digit
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      // Beyond the int range the low 32 bits are kept.
      {"4294967297", 1},
      {"99999999999999999999", static_cast<int>(1661992959u)},
  };
  for (auto& c : cases) EXPECT_EQ(crt::atoi(c.word), c.value) << c.word;
}

TEST(Rand, StartsAsIfSeededWithOne) {
  const std::array<int, 10> expected{130, 10982, 1090, 11656, 7117, 17595, 6415, 22948, 31126, 9004};
  EXPECT_EQ(startup_draws, expected);
  // Ten numbers from 1 to 10, as the unseeded program prints them.
  std::string line;
  for (int d : startup_draws) line += std::to_string(d % 10 + 1) + " ";
  EXPECT_EQ(line, "1 3 1 7 8 6 6 9 7 5 ");
  crt::srand(1);
  std::array<int, 10> again{};
  for (int& v : again) v = crt::rand();
  EXPECT_EQ(again, expected);
}

TEST(Rand, SrandDrawsAndDiscardsOneValue) {
  // The sentence generator's four draws modulo 5 for the seeds 0 and 1.
  struct {
    unsigned seed;
    std::array<int, 4> indexes;
  } cases[] = {{0, {1, 0, 2, 0}}, {1, {0, 2, 0, 1}}};
  for (auto& c : cases) {
    crt::srand(c.seed);
    std::array<int, 4> got{};
    for (int& v : got) v = crt::rand() % 5;
    EXPECT_EQ(got, c.indexes) << c.seed;
  }
  // The same seed (two runs within one second) gives the same numbers, and
  // a seed beyond 2^31 (a time after 2038) is taken as its 32 bits.
  crt::srand(0xFFFFFFFFu);
  int first = crt::rand();
  crt::srand(0xFFFFFFFFu);
  EXPECT_EQ(crt::rand(), first);
  EXPECT_GE(first, 0);
  EXPECT_LE(first, 32767);
}

TEST(Malloc, ZeroBytesAndImpossibleSizesGiveNull) {
  EXPECT_EQ(crt::malloc(0), nullptr);
  // A negative count times 4, as a 32-bit size.
  EXPECT_EQ(crt::malloc(static_cast<crt::size_t>(-1) * 4u), nullptr);
  EXPECT_EQ(crt::malloc(0x80000000u), nullptr);
  auto* block = static_cast<int*>(crt::malloc(10 * 4));
  ASSERT_NE(block, nullptr);
  for (int i = 0; i < 10; ++i) block[i] = i;
  EXPECT_EQ(block[9], 9);
  crt::free(block);
  crt::free(nullptr);
}

TEST(Exit, FlushesBufferedOutputAndEndsWithTheStatus) {
  child_process::Result r = child_process::run([] {
    // Standard output to a pipe is buffered in 512-byte blocks: 600 bytes
    // leave 88 in the buffer, which exit must write.
    crt::fputs(std::string(600, 'x').c_str(), &crt::std_out);
    crt::fputs("end\n", &crt::std_out);
    crt::exit(3);
  });
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.output, std::string(600, 'x') + "end\r\n");
}

TEST(Abs, WholeIntRange) {
  EXPECT_EQ(crt::abs(-5), 5);
  EXPECT_EQ(crt::abs(5), 5);
  EXPECT_EQ(crt::abs(0), 0);
  EXPECT_EQ(crt::abs(INT_MIN), INT_MIN);  // wraps, as on the target
}

// ---- <time.h> ----

TEST(Time, SecondsSinceTheEpochInUtcWhateverTheZone) {
  const char* old = std::getenv("TZ");
  std::string saved = old ? old : "";
  for (const char* zone : {"UTC", "JST-9", "EST5EDT", "Asia/Tokyo"}) {
    ::setenv("TZ", zone, 1);
    ::tzset();
    long before = static_cast<long>(std::time(nullptr));
    crt::time_t stored = 0;
    crt::time_t now = crt::time(&stored);
    long after = static_cast<long>(std::time(nullptr));
    EXPECT_EQ(stored, now) << zone;
    EXPECT_GE(static_cast<long>(now), before) << zone;
    EXPECT_LE(static_cast<long>(now), after) << zone;
    EXPECT_LE(crt::time(nullptr) - now, 1) << zone;
  }
  if (old)
    ::setenv("TZ", saved.c_str(), 1);
  else
    ::unsetenv("TZ");
  ::tzset();
}
