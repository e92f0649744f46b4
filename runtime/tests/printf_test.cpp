// The printf engine: format, value, expected text.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "format.hpp"

using crt::detail::format_string;

TEST(PrintfIntegers, ConversionsAndRadixes) {
  EXPECT_EQ(format_string("%d %x %o", 65, 65, 65), "65 41 101");
  EXPECT_EQ(format_string("b = %x", 2748), "b = abc");
  EXPECT_EQ(format_string("c = %o", 511), "c = 777");
  EXPECT_EQ(format_string("%d %x %c", 75, 75, 75), "75 4b K");
  EXPECT_EQ(format_string("%d", INT_MIN), "-2147483648");
  EXPECT_EQ(format_string("%u", 4294967295u), "4294967295");
  EXPECT_EQ(format_string("%x", -1), "ffffffff");
  EXPECT_EQ(format_string("%02X ", 0x5C), "5C ");
  EXPECT_EQ(format_string("%hd %hu", -32768, 65535), "-32768 65535");
  EXPECT_EQ(format_string("%ld %lu", -2147483647L - 1, 4294967295UL), "-2147483648 4294967295");
}

TEST(PrintfIntegers, WidthsFlagsAndAlternativeForm) {
  EXPECT_EQ(format_string("%#4x + %#4x = %#4x", 16, 11, 27), "0x10 +  0xb = 0x1b");
  EXPECT_EQ(format_string("%#x", 0), "0x0");
  EXPECT_EQ(format_string("%3d|%-3d|%03d|%+d|% d", 7, 7, 7, 7, 7), "  7|7  |007|+7| 7");
  EXPECT_EQ(format_string("%3d ", 1000), "1000 ");
  EXPECT_EQ(format_string("%.3d|%5.3d|%.0d", 7, -7, 0), "007| -007|");
  EXPECT_EQ(format_string("%08lX", 0x1234L), "00001234");
}

TEST(PrintfText, StringsCharactersAndPercent) {
  // Widths count bytes: a full-width character fills two places.
  EXPECT_EQ(format_string("%-12s|", "C\x8C\xBE\x8C\xEA"), "C\x8C\xBE\x8C\xEA       |");
  EXPECT_EQ(format_string("%10s|%-6s|%.2s", "ab", "ab", "abc"), "        ab|ab    |ab");
  EXPECT_EQ(format_string("%c%c", 'A', 0x1FF), "A\xFF");
  EXPECT_EQ(format_string("100%%"), "100%");
}

TEST(PrintfPointer, EightUpperCaseDigits) {
  EXPECT_EQ(format_string("%p", reinterpret_cast<void*>(0x12ab34cdULL)), "12AB34CD");
  EXPECT_EQ(format_string("%p", reinterpret_cast<void*>(0x7fff0012ab34cdULL)), "0012AB34CD" + 2);
}

TEST(PrintfFloat, FixedDigits) {
  EXPECT_EQ(format_string("%.2f", 0.01), "0.01");
  EXPECT_EQ(format_string("%.1f %.1f", 3.2999999046325685, 3.0999999046325684), "3.3 3.1");
  EXPECT_EQ(format_string("%f + %f = %f", 0.1, 0.2, 0.1 + 0.2), "0.100000 + 0.200000 = 0.300000");
  EXPECT_EQ(format_string("%4.2f + %4.1f = %.2f", 0.12, 0.2, 0.12 + 0.2), "0.12 +  0.2 = 0.32");
  EXPECT_EQ(format_string("%10.1f%7.2f", 162.4, 48.5), "     162.4  48.50");
  EXPECT_EQ(format_string("%f", 10 / 3.0), "3.333333");
  EXPECT_EQ(format_string("%f", static_cast<double>(12345.678f)), "12345.677734");
  // Ties go to even.
  EXPECT_EQ(format_string("%.0f %.0f %.0f", 2.5, 0.5, 3.5), "2 0 4");
}

TEST(PrintfFloat, ExponentForm) {
  EXPECT_EQ(format_string("%e", 1.17549435082228750797e-38), "1.175494e-38");
  EXPECT_EQ(format_string("%e", 3.40282346638528859812e+38), "3.402823e+38");
  EXPECT_EQ(format_string("%e", 2.2250738585072014e-308), "2.225074e-308");
  EXPECT_EQ(format_string("%e", 1.7976931348623157e+308), "1.797693e+308");
  EXPECT_EQ(format_string("%Le", 3.36210314311209350626e-4932L), "3.362103e-4932");
  EXPECT_EQ(format_string("%Le", 1.18973149535723176502e+4932L), "1.189731e+4932");
  EXPECT_EQ(format_string("%e", 0.0), "0.000000e+00");
}

TEST(PrintfFloat, InfinitiesAndNans) {
  EXPECT_EQ(format_string("%f %f", HUGE_VAL, -HUGE_VAL), "+INF -INF");
  EXPECT_EQ(format_string("%e", std::nan("")), "+NAN");
}
