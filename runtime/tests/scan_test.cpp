// The scanf engine: input, format, what is stored, what is returned and what
// stays unread for the next read.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "engine_support.hpp"

namespace {

using engine_support::StringSource;

int scan_from(StringSource& in, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = crt::detail::scan(in, format, args);
  va_end(args);
  return n;
}

struct IntCase {
  const char* input;
  const char* format;
  int result;
  int value;  // 777 when nothing may be stored
  const char* rest;
};

TEST(ScanIntegers, DecimalHexadecimalAndUnsigned) {
  const IntCase cases[] = {
      {"123\n", "%d", 1, 123, "\n"},
      {" \t\n -45x", "%d", 1, -45, "x"},
      {"+7", "%d", 1, 7, ""},
      // Digits accumulate in 64 bits and the low 32 bits are stored.
      {"4294967297", "%d", 1, 1, ""},
      {"2147483648", "%d", 1, -2147483647 - 1, ""},
      {"-2147483649", "%d", 1, 2147483647, ""},
      {"9223372036854775809", "%d", 1, 1, ""},
      {"100000000000000000000", "%d", 1, 1661992960, ""},
      {"12345", "%2d", 1, 12, "345"},
      {"ff", "%x", 1, 255, ""},
      {"FF", "%x", 1, 255, ""},
      {"a\n", "%x", 1, 10, "\n"},
      {"A\n", "%x", 1, 10, "\n"},
      {"0x1f", "%x", 1, 31, ""},
      {"ffffffff", "%x", 1, -1, ""},
      {"-1", "%u", 1, -1, ""},
      {"4294967295", "%u", 1, -1, ""},
      // A failed conversion stores nothing and leaves the byte unread.
      {"abc", "%d", 0, 777, "abc"},
      {"g\n", "%x", 0, 777, "g\n"},
      {"-x", "%d", 0, 777, "x"},
      {"", "%d", -1, 777, ""},
      {"  \n\n ", "%d", -1, 777, ""},
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " on \"" + c.input + "\"");
    StringSource in(c.input);
    int value = 777;
    EXPECT_EQ(scan_from(in, c.format, &value), c.result);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(in.rest(), c.rest);
  }
}

TEST(ScanIntegers, LengthModifiersStoreTheirOwnSize) {
  StringSource in("-1 70000 -5 4294967295 300");
  short h = 0;
  int i = 0;
  long l = 0;
  unsigned long ul = 0;
  signed char hh = 0;
  EXPECT_EQ(scan_from(in, "%hd%d%ld%lu%hhd", &h, &i, &l, &ul, &hh), 5);
  EXPECT_EQ(h, -1);
  EXPECT_EQ(i, 70000);
  EXPECT_EQ(l, -5L);
  EXPECT_EQ(ul, 4294967295UL);
  EXPECT_EQ(hh, 44);  // 300 in 8 bits
}

TEST(ScanCharacters, PercentCSkipsNothing) {
  // "AB" answers a %c and then a %x without waiting for more.
  StringSource ab("AB\n");
  char key = 0;
  int number = 0;
  EXPECT_EQ(scan_from(ab, "%c", &key), 1);
  EXPECT_EQ(key, 'A');
  EXPECT_EQ(scan_from(ab, "%x", &number), 1);
  EXPECT_EQ(number, 11);

  StringSource enter("\nA\n");
  EXPECT_EQ(scan_from(enter, "%c", &key), 1);
  EXPECT_EQ(key, '\n');

  // The first byte of a full-width character is a negative char.
  StringSource wide("\x82\xA0");
  EXPECT_EQ(scan_from(wide, "%c", &key), 1);
  EXPECT_EQ(static_cast<int>(key), -126);
  EXPECT_EQ(wide.rest(), "\xA0");

  StringSource empty("");
  key = 'z';
  EXPECT_EQ(scan_from(empty, "%c", &key), -1);
  EXPECT_EQ(key, 'z');
}

TEST(ScanCharacters, NumberCharacterNumber) {
  for (const char* input : {"12\nx\n34\n", "12 x 34\n"}) {
    SCOPED_TRACE(input);
    StringSource in(input);
    int first = 0, second = 0;
    char ch = 0;
    EXPECT_EQ(scan_from(in, "%d", &first), 1);
    EXPECT_EQ(scan_from(in, " %c", &ch), 1);
    EXPECT_EQ(scan_from(in, "%d", &second), 1);
    EXPECT_EQ(first, 12);
    EXPECT_EQ(ch, 'x');
    EXPECT_EQ(second, 34);
    EXPECT_EQ(in.rest(), "\n");
  }
}

struct WordCase {
  std::string input;
  const char* format;
  int result;
  std::string word;
  std::string rest;
};

TEST(ScanWords, WhiteSpaceAndWidths) {
  std::string letters(120, 'q');
  std::string wide;
  for (int i = 0; i < 50; ++i) wide += "\x82\xA0";
  const WordCase cases[] = {
      {"hello world\n", "%s", 1, "hello", " world\n"},
      {"\n\n \t word\n", "%s", 1, "word", "\n"},
      // A full-width blank is no white space.
      {"ab\x81\x40" "cd ef", "%s", 1, "ab\x81\x40" "cd", " ef"},
      {letters, "%99s", 1, letters.substr(0, 99), letters.substr(99)},
      // The width counts bytes: 49 characters and the first byte of the 50th.
      {wide, "%99s", 1, wide.substr(0, 99), "\xA0"},
      {"0123456789012345678901234567890123456789xyz", "%39s", 1, "012345678901234567890123456789012345678",
       "9xyz"},
      {"  \n", "%s", -1, "(none)", ""},
  };
  for (const WordCase& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " on \"" + c.input + "\"");
    StringSource in(c.input);
    char word[128] = "(none)";
    EXPECT_EQ(scan_from(in, c.format, word), c.result);
    EXPECT_EQ(std::string(word), c.word);
    EXPECT_EQ(in.rest(), c.rest);
  }
}

TEST(ScanWords, SeveralWordsInOneCall) {
  StringSource in("apple banana\ncherry\n");
  char a[100], b[100], c[100];
  EXPECT_EQ(scan_from(in, "%99s%99s%99s", a, b, c), 3);
  EXPECT_STREQ(a, "apple");
  EXPECT_STREQ(b, "banana");
  EXPECT_STREQ(c, "cherry");
}

TEST(ScanFloats, FloatDoubleAndFailures) {
  StringSource in("12345.678 12345.678 -1.5e3 .5 1e x");
  float f = 0;
  double d = 0, e = 0, g = 0, h = 0, x = 777;
  EXPECT_EQ(scan_from(in, "%f", &f), 1);
  EXPECT_EQ(f, 12345.677734375f);  // printed with %f: 12345.677734
  EXPECT_EQ(scan_from(in, "%lf%lf%lf%lf", &d, &e, &g, &h), 4);
  EXPECT_EQ(d, 12345.678);
  EXPECT_EQ(e, -1500.0);
  EXPECT_EQ(g, 0.5);
  EXPECT_EQ(h, 1.0);
  EXPECT_EQ(scan_from(in, "%lf", &x), 0);
  EXPECT_EQ(x, 777);
  EXPECT_EQ(in.rest(), "x");
  long double ld = 0;
  StringSource big("1e4000");
  EXPECT_EQ(scan_from(big, "%Lf", &ld), 1);
  EXPECT_GT(ld, 1e308L);
}

// A number of any length is read whole and gives the value the whole
// number rounds to: digits far past the first hundreds still decide the
// exponent and, at a halfway point, the rounding.
TEST(ScanFloats, NumbersOfAnyLength) {
  // 1 + 2^-53, halfway between 1 and the next double: ties go to even.
  const std::string halfway = "1.00000000000000011102230246251565404236316680908203125";
  const std::string million(1000000, '3');
  struct {
    std::string input;
    double value;
    const char* rest;
  } cases[] = {
      {"0." + million + " x", 1.0 / 3.0, " x"},
      {million + "." + million, HUGE_VAL, ""},
      {"-0." + std::string(999999, '0') + "1", -0.0, ""},
      {std::string("1") + std::string(300, '0') + "." + std::string(5000, '0'), 1e300, ""},
      {halfway, 1.0, ""},
      {halfway + std::string(2000, '0') + "1", 1.0 + DBL_EPSILON, ""},
      {halfway + std::string(2000, '0'), 1.0, ""},
      {"0.000" + halfway.substr(0, 1) + halfway.substr(2) + std::string(900, '0') + "1e4", 1.0 + DBL_EPSILON, ""},
      {"1e" + std::string(100000, '0') + "5", 1e5, ""},
      {"1e99999999999999999999", HUGE_VAL, ""},
      {"1e-99999999999999999999", 0.0, ""},
      {"25e-1e", 2.5, "e"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input.substr(0, 60) + " (" + std::to_string(c.input.size()) + " bytes)");
    StringSource in(c.input);
    double d = 777;
    EXPECT_EQ(scan_from(in, "%lf", &d), 1);
    EXPECT_EQ(d, c.value);
    EXPECT_EQ(std::signbit(d), std::signbit(c.value));
    EXPECT_EQ(in.rest(), c.rest);
  }
  // The long double: digits dropped from the integer part count in full.
  StringSource big(std::string("1") + std::string(4000, '0') + ".5");
  long double ld = 0;
  EXPECT_EQ(scan_from(big, "%Lf", &ld), 1);
  EXPECT_EQ(ld, 1e4000L);
}

TEST(ScanSets, DroppingTheRestOfALine) {
  struct {
    const char* input;
    int result;
    const char* rest;
  } cases[] = {
      {"abc def\nnext", 0, "\nnext"},
      {"\nnext", 0, "\nnext"},
      {"tail", 0, ""},
      {"", -1, ""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.input);
    StringSource in(c.input);
    EXPECT_EQ(scan_from(in, "%*[^\n]"), c.result);
    EXPECT_EQ(in.rest(), c.rest);
  }
  StringSource letters("abcD");
  char out[8] = "";
  EXPECT_EQ(scan_from(letters, "%[a-z]", out), 1);
  EXPECT_STREQ(out, "abc");
  EXPECT_EQ(letters.rest(), "D");
}

TEST(ScanFormats, ResultsCountStoredConversions) {
  struct Case {
    const char* input;
    const char* format;
    int result;
    const char* rest;
  } cases[] = {
      {"5", "%d%d", 1, ""},
      {"1,2", "%d,%d", 2, ""},
      {"1;2", "%d,%d", 1, ";2"},
      {"", ",%d", -1, ""},
      {"1 2 ", "%d ", 1, "2 "},
      {"1 ", "%d %d", 1, ""},
      {"7 8", "%*d%d", 1, ""},
      {"7", "%*d%d", 0, ""},
      {"50%", "%d%%", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " on \"" + c.input + "\"");
    StringSource in(c.input);
    int a = 0, b = 0;
    EXPECT_EQ(scan_from(in, c.format, &a, &b), c.result);
    EXPECT_EQ(in.rest(), c.rest);
  }
}

TEST(ScanFormats, RecordsAsTheProgramsReadThem) {
  StringSource circle("10 20 5 red\n");
  int x = 0, y = 0, r = 0;
  char color[20];
  EXPECT_EQ(scan_from(circle, "%d %d %d %s", &x, &y, &r, color), 4);
  EXPECT_EQ(x + y + r, 35);
  EXPECT_STREQ(color, "red");

  // One set may span several lines, one line may hold several sets.
  StringSource body("\x91\xBE\x98\x59 170\n60.5 hanako 160 45\n");
  char name[20];
  double height = 0, weight = 0;
  EXPECT_EQ(scan_from(body, "%19s %lf %lf", name, &height, &weight), 3);
  EXPECT_STREQ(name, "\x91\xBE\x98\x59");
  EXPECT_EQ(height, 170.0);
  EXPECT_EQ(weight, 60.5);
  EXPECT_EQ(scan_from(body, "%19s %lf %lf", name, &height, &weight), 3);
  EXPECT_STREQ(name, "hanako");
  EXPECT_EQ(scan_from(body, "%19s %lf %lf", name, &height, &weight), -1);

  StringSource student("1 \x91\xE5\x96\xEC\x8B\x60\x92\x6A 76 82\r\n");
  int no = 0, score = 0;
  char who[20];
  EXPECT_EQ(scan_from(student, "%d%s", &no, who), 2);
  EXPECT_EQ(no, 1);
  EXPECT_STREQ(who, "\x91\xE5\x96\xEC\x8B\x60\x92\x6A");
  EXPECT_EQ(scan_from(student, "%d", &score), 1);
  EXPECT_EQ(score, 76);
}

// The same engine on a real stream: the byte after a conversion stays in
// the stream for the next call, and text mode hides CR and ends at Ctrl+Z.
TEST(ScanStreams, TextFileReadsWithFscanf) {
  char path[] = "/tmp/scan_test_XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  const char data[] = "12 x\r\n34\r\nA\r\nB\x1a 56";
  ASSERT_EQ(write(fd, data, sizeof data - 1), static_cast<ssize_t>(sizeof data - 1));
  close(fd);
  crt::FILE* f = crt::fopen(path, "r");
  ASSERT_NE(f, nullptr);
  int a = 0, b = 0, c = 777;
  char ch = 0, one = 0, two = 0, three = 0;
  EXPECT_EQ(crt::fscanf(f, "%d", &a), 1);
  EXPECT_EQ(crt::fscanf(f, " %c", &ch), 1);
  EXPECT_EQ(crt::fscanf(f, "%d", &b), 1);
  EXPECT_EQ(crt::fscanf(f, " %c%c%c", &one, &two, &three), 3);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(ch, 'x');
  EXPECT_EQ(b, 34);
  EXPECT_EQ(one, 'A');
  EXPECT_EQ(two, '\n');  // CR LF reads as "\n" alone
  EXPECT_EQ(three, 'B');
  EXPECT_EQ(crt::fscanf(f, "%d", &c), -1);  // the Ctrl+Z ends the data
  EXPECT_EQ(c, 777);
  EXPECT_TRUE(crt::feof(f));
  EXPECT_EQ(crt::fclose(f), 0);
  unlink(path);
}

// At a keyboard, a read past what the conversion needs would wait for the
// next line: on a pipe that never blocks, such a read shows as an error.
TEST(ScanStreams, ReadsNoFurtherThanTheConversionNeeds) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  crt::FILE* f = crt::fopen(("/dev/fd/" + std::to_string(fds[0])).c_str(), "r");
  ASSERT_NE(f, nullptr);
  fcntl(f->fd, F_SETFL, fcntl(f->fd, F_GETFL) | O_NONBLOCK);
  ASSERT_EQ(write(fds[1], "AB", 2), 2);
  char one = 0, two = 0;
  EXPECT_EQ(crt::fscanf(f, "%c", &one), 1);
  EXPECT_EQ(crt::fscanf(f, " %c", &two), 1);
  EXPECT_EQ(two, 'B');
  ASSERT_EQ(write(fds[1], "12 x", 4), 4);
  int n = 0;
  char x = 0;
  EXPECT_EQ(crt::fscanf(f, "%d %c", &n, &x), 2);
  EXPECT_EQ(n, 12);
  EXPECT_EQ(x, 'x');
  EXPECT_FALSE(crt::ferror(f));
  EXPECT_FALSE(crt::feof(f));
  crt::fclose(f);
  close(fds[0]);
  close(fds[1]);
}

}  // namespace
