// The printf engine: tables of format, value and expected text.
//
// Floating values are computed as the target computes them: in 80-bit
// precision (long double here), rounded to double where a program stores a
// double or passes one to printf. Where a line says "worked:", the expected
// text is not printed by any program and the arithmetic behind it is given.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "../include/crt/stdio.hpp"
#include "engine_support.hpp"
#include "stream.hpp"

namespace {

using engine_support::format_string;
using engine_support::StringWriter;

struct Row {
  std::string expected;
  std::string got;
};

void check(const std::vector<Row>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    EXPECT_EQ(rows[i].got, rows[i].expected);
  }
}

// Code page 932 texts (each full-width character is two bytes).
const std::string c_gengo = "C\x8C\xBE\x8C\xEA";                                          // C言語, 5 bytes
const std::string jouhou = "\x8F\xEE\x95\xF1\x8F\x88\x97\x9D\x89\x89\x8F\x4B";            // 情報処理演習, 12
const std::string database = "\x83\x66\x81\x5B\x83\x5E\x83\x78\x81\x5B\x83\x58";          // データベース, 12
const std::string jugyou = "\x8E\xF6\x8B\xC6\x8E\x9E\x90\x94:";                           // 授業時数:
const std::string kitagawa = "\x96\x6B\x90\xEC\x97\x52\x8B\x49\x8C\x62";                  // 北川由紀恵, 10
const std::string nishimura = "\x90\xBC\x91\xBA\x90\xC3\x8D\x81";                         // 西村静香, 8
const std::string hirano = "\x95\xBD\x96\xEC\x92\xBC\x94\xFC";                            // 平野直美, 8
const std::string shimei = "\x8E\x81\x96\xBC", shinchou = "\x90\x67\x92\xB7";             // 氏名, 身長
const std::string taijuu = "\x91\xCC\x8F\x64", nenrei = "\x94\x4E\x97\xEE";               // 体重, 年齢

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(PrintfIntegers, WhatTheProgramsPrint) {
  check({
      {"a = 1000", format_string("a = %d", 1000)},
      {"b = abc", format_string("b = %x", 2748)},
      {"c = 777", format_string("c = %o", 511)},
      {"65 41 101", format_string("%d %x %o", 65, 65, 65)},
      {"str[1] = 75 4b K", format_string("str[1] = %d %x %c", 75, 75, 75)},
      {"10 + b = 1b", format_string("%x + %x = %x", 16, 11, 27)},
      {"0x10 +  0xb = 0x1b", format_string("%#4x + %#4x = %#4x", 16, 11, 27)},
      {"0x0", format_string("%#x", 0)},
      {"-128 ~ 127", format_string("%d ~ %d", -128, 127)},
      {"255", format_string("%u", 255u)},
      {"-32768 ~ 32767", format_string("%hd ~ %hd", -32768, 32767)},
      {"65535", format_string("%hu", 65535)},
      {"-2147483648 ~ 2147483647", format_string("%d ~ %d", INT_MIN, INT_MAX)},
      {"4294967295", format_string("%u", UINT_MAX)},
      {"-2147483648 ~ 2147483647", format_string("%ld ~ %ld", -2147483647L - 1, 2147483647L)},
      {"4294967295", format_string("%lu", 4294967295UL)},
      {"  0   1 999 1000 ", format_string("%3d %3d %3d %3d ", 0, 1, 999, 1000)},
      {"5C 0A ", format_string("%02X %02X ", 0x5C, 0x0A)},
      {"0000012C", format_string("%08lX", 300L)},
      {"ffffffff", format_string("%x", -1)},
  });
}

TEST(PrintfIntegers, FlagsWidthsAndPrecisions) {
  check({
      {"  7|7  |007|+7| 7", format_string("%3d|%-3d|%03d|%+d|% d", 7, 7, 7, 7, 7)},
      // The sign goes before the zeros that fill the field.
      {"-0042|+0042|-42  ", format_string("%05d|%+05d|%-05d", -42, 42, -42)},
      // A precision gives the least number of digits; with it, '0' pads with blanks.
      {"007| -007|   |", format_string("%.3d|%5.3d|%3.0d|", 7, -7, 0)},
      {"010|0|0x00ff|0XFF", format_string("%#o|%#o|%#06x|%#X", 8, 0, 255, 255)},
      // A width from the argument list; a negative one left-justifies.
      {"   42|42   |", format_string("%*d|%*d|", 5, 42, -5, 42)},
      // Length modifiers keep the target's sizes: short wraps, long is 32 bits.
      {"-32768 32768", format_string("%hd %hu", 32768, 32768)},
      {"1 4294967295", format_string("%ld %lu", 0x100000001L, -1L)},
      {"9223372036854775807", format_string("%lld", 9223372036854775807LL)},
  });
}

TEST(PrintfText, WidthsCountBytes) {
  check({
      // Course table lines of 25 bytes: a 12-byte name field, then the hours in 3.
      {c_gengo + blanks(7) + " " + jugyou + "180", format_string("%-12s %s%3d", c_gengo.c_str(), jugyou.c_str(), 180)},
      {jouhou + " " + jugyou + " 80", format_string("%-12s %s%3d", jouhou.c_str(), jugyou.c_str(), 80)},
      {database + " " + jugyou + " 40", format_string("%-12s %s%3d", database.c_str(), jugyou.c_str(), 40)},
      // Body table lines of 36 bytes.
      {shimei + blanks(8) + blanks(6) + shinchou + blanks(3) + taijuu + blanks(3) + nenrei,
       format_string("%-12s%10s%7s%7s", shimei.c_str(), shinchou.c_str(), taijuu.c_str(), nenrei.c_str())},
      {kitagawa + blanks(2) + "     162.4" + "  48.50" + "     19",
       format_string("%-12s%10.1f%7.2f%7d", kitagawa.c_str(), 162.4, 48.5, 19)},
      {nishimura + blanks(4) + "     157.3" + "  58.50" + "     18",
       format_string("%-12s%10.1f%7.2f%7d", nishimura.c_str(), 157.3, 58.5, 18)},
      {hirano + blanks(4) + "     154.7" + "  42.20" + "     19",
       format_string("%-12s%10.1f%7.2f%7d", hirano.c_str(), 154.7, 42.2, 19)},
      {"str = COMPUTER", format_string("str = %s", "COMPUTER")},
      {"        ab|ab    |ab|(null)", format_string("%10s|%-6s|%.2s|%s", "ab", "ab", "abc", static_cast<char*>(nullptr))},
      // %c writes the low 8 bits; a NUL is written too.
      {std::string("A8\xFF") + '\0' + "|", format_string("%c%c%c%c|", 'A', '8', 0x1FF, 0)},
      {"    x|x    |", format_string("%5c|%-5c|", 'x', 'x')},
      {"100%|%", format_string("100%%|%")},
  });
}

TEST(PrintfPointer, EightUpperCaseDigitsOfTheLow32Bits) {
  check({
      {"0012FF7C", format_string("%p", reinterpret_cast<void*>(0x0012ff7cULL))},
      {"12AB34CD", format_string("%p", reinterpret_cast<void*>(0x7fff12ab34cdULL))},
      {"00000000", format_string("%p", static_cast<void*>(nullptr))},
  });
  std::string text = format_string("%p", static_cast<void*>(&text));
  ASSERT_EQ(text.size(), 8u);
  for (char c : text) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << text;
}

double as_double(long double v) { return static_cast<double>(v); }

TEST(PrintfFloat, WhatTheProgramsPrint) {
  // A float holds 3.1 as 3.099999904632568359375; 0.2 plus it, as a double.
  double y = static_cast<float>(3.1);
  double x = as_double(0.2L + static_cast<long double>(static_cast<float>(3.1)));
  double inputf = static_cast<float>(12345.678);
  // Solving 3x + 2y = 1, x + 3y = 2: x = -1/7, y = (1 - 3x) / 2.
  double lx = as_double(-1.0L / 7);
  double ly = as_double((-3.0L * lx + 1) / 2);
  // The sphere's factor, worked out in double from the left: 4.188786666666666.
  double factor = 4.0 / 3.0 * 3.14159;
  check({
      {"x = 0.01", format_string("x = %.2f", 0.01)},
      {"x = 3.3 y = 3.1", format_string("x = %.1f y = %.1f", x, y)},
      {"0.100000 + 0.200000 = 0.300000", format_string("%f + %f = %f", 0.1, 0.2, 0.1 + 0.2)},
      {"0.12 +  0.2 = 0.32", format_string("%4.2f + %4.1f = %.2f", 0.12, 0.2, 0.12 + 0.2)},
      {"12345.677734 12345.678000", format_string("%f %f", inputf, 12345.678)},
      {"3.333333 3.000000", format_string("%f %f", 10 / 3.0, static_cast<double>(10 / 3))},
      {"-0.142857 0.714286", format_string("%f %f", lx, ly)},
      {"72.4 36.1", format_string("%.1f %.1f", 362 / 5.0, 361 / 10.0)},
      {"123.400000 246.800000", format_string("%f %f", 123.4, as_double(123.4L * 2))},
      {"5.000000 1.414214 0.000000", format_string("%f %f %f", std::sqrt(25.0), std::sqrt(2.0), std::sqrt(0.0))},
      {"1.000000 4.188787", format_string("%f %f", 1.0, factor * std::pow(1.0, 3.0))},
      {"33.510293 0.523598", format_string("%f %f", factor * std::pow(2.0, 3.0), factor * std::pow(0.5, 3.0))},
      {"-4.188787 0.000000", format_string("%f %f", factor * std::pow(-1.0, 3.0), factor * std::pow(0.0, 3.0))},
      // Worked: 170.5 is exact; 65.25 × 10 is exactly 652.5, a tie that goes to 652.
      {"170.5| 65.2", format_string("%5.1f|%5.1f", 170.5, 65.25)},
  });
}

TEST(PrintfFloat, CircleAreasRoundTheDouble) {
  // radius = i × 0.1 stored as a double; the area radius × radius × 3.14159
  // in 80 bits, passed as a double. 1.5 gives 7.0685774999999997..., just
  // below 7.0685775, so it prints 7.068577.
  const char* expected[] = {"3.141590", "3.801324", "4.523890",  "5.309287",  "6.157516", "7.068577",
                            "8.042470", "9.079195", "10.178752", "11.341140", "12.566360"};
  for (int i = 10; i <= 20; ++i) {
    double radius = as_double(i * static_cast<long double>(0.1));
    double area = as_double(static_cast<long double>(radius) * radius * 3.14159);
    EXPECT_EQ(format_string("%f", area), expected[i - 10]) << "i = " << i;
  }
}

TEST(PrintfFloat, ScoreStatistics) {
  const int scores[] = {56, 89, 66, 37, 98, 77, 62, 82, 50, 71};
  double average = static_cast<double>(688) / 10;
  double sum = 0.0;
  for (int s : scores) {
    double d = average - s;
    sum = as_double(sum + static_cast<long double>(d) * d);
  }
  double variance = sum / 10;
  check({
      {"68.800000", format_string("%f", average)},
      {"308.960000", format_string("%f", variance)},
      {"17.577258", format_string("%f", std::sqrt(variance))},
  });
}

TEST(PrintfFloat, TrigonometricTable) {
  const char* rows[] = {
      "  0.00      0.00000      1.00000      0.00000", " 15.00      0.25882      0.96593      0.26795",
      " 30.00      0.50000      0.86603      0.57735", " 45.00      0.70711      0.70711      1.00000",
      " 60.00      0.86602      0.50000      1.73205", " 75.00      0.96593      0.25882      3.73203",
      " 90.00      1.00000      0.00000 753695.99514", "105.00      0.96593     -0.25882     -3.73207",
      "120.00      0.86603     -0.50000     -1.73206", "135.00      0.70711     -0.70711     -1.00000",
      "150.00      0.50000     -0.86602     -0.57735", "165.00      0.25882     -0.96593     -0.26795",
      "180.00      0.00000     -1.00000     -0.00000",
  };
  int row = 0;
  for (double angle = 0.0; angle <= 180.0; angle += 15.0, ++row) {
    double radians = as_double(static_cast<long double>(angle) * 3.14159 / 180);
    EXPECT_EQ(format_string("%6.2f %12.5f %12.5f %12.5f", angle, std::sin(radians), std::cos(radians), std::tan(radians)),
              rows[row]);
  }
  EXPECT_EQ(row, 13);
}

TEST(PrintfFloat, LawOfCosines) {
  auto side = [](double b, double c, double angle) {
    double cosine = std::cos(as_double(static_cast<long double>(angle) * 3.14159 / 180));
    return std::sqrt(as_double(static_cast<long double>(b) * b + static_cast<long double>(c) * c -
                               2.0L * b * c * cosine));
  };
  check({
      {"4.999997", format_string("%f", side(3, 4, 90))},
      {"0.999999", format_string("%f", side(1, 1, 60))},
      {"2.645750", format_string("%f", side(2, 3, 60))},
      {"1.000000", format_string("%f", side(3, 4, 0))},
  });
}

TEST(PrintfFloat, RangesOfTheFloatingTypes) {
  check({
      {"1.175494e-38", format_string("%e", static_cast<double>(FLT_MIN))},
      {"3.402823e+38", format_string("%e", static_cast<double>(FLT_MAX))},
      {"2.225074e-308", format_string("%e", DBL_MIN)},
      {"1.797693e+308", format_string("%e", DBL_MAX)},
      {"3.362103e-4932", format_string("%Le", LDBL_MIN)},
      {"1.189731e+4932", format_string("%Le", LDBL_MAX)},
      // Worked: 2^-16445, the smallest denormal, is 3.6451995318824746025e-4951;
      // 2^-16383 (a denormal) is 1.6810515715560467531e-4932.
      {"3.645200e-4951", format_string("%Le", std::ldexp(1.0L, -16445))},
      {"1.681052e-4932", format_string("%Le", std::ldexp(1.0L, -16383))},
      // Worked: with 19 digits, LDBL_MIN is 3.362103143112093506|26... and
      // LDBL_MAX 1.189731495357231765|02...
      {"3.362103143112093506e-4932", format_string("%.18Le", LDBL_MIN)},
      {"1.189731495357231765e+4932", format_string("%.18Le", LDBL_MAX)},
      {"3.64519953188247460e-4951", format_string("%.17Le", std::ldexp(1.0L, -16445))},
      // Worked: the exponent takes two digits at least, three from 100, four from 1000.
      {"1.000000e+00 1.000000e+100 1.000000E-100", format_string("%e %e %E", 1.0, 1e100, 1e-100)},
      {"0.000000e+00", format_string("%e", 0.0)},
  });
}

TEST(PrintfFloat, RoundingTiesToEven) {
  check({
      {"2 0 4 2", format_string("%.0f %.0f %.0f %.0f", 2.5, 0.5, 3.5, 1.5)},
      // Worked: 0.25 × 10 = 2.5 exactly, a tie; 0.35 is 0.34999999999999997779...
      // and 2.675 is 2.67499999999999982236..., both below their ties.
      {"0.2 0.3 2.67", format_string("%.1f %.1f %.2f", 0.25, 0.35, 2.675)},
      // Worked: 9.9999996 with seven digits rounds up to 10.00000, one more digit.
      {"1.000000e+01 1e+01 2e+00", format_string("%e %.0e %.0e", 9.9999996, 9.5, 2.5)},
      // Worked: 25 / 10 and 1234567500 / 1000 are exact ties. A negative
      // power is applied as a division by the exact 10^3: for six digits,
      // 686375500 / 1000 is the tie 686375.5, which goes to 686376 (times
      // 0.001 rounded to 64 bits it would be 686375.49999999999994 and print
      // 6.86375e+08).
      {"2e+01 1.234568e+09 6.86376e+08", format_string("%.0e %e %.5e", 25.0, 1234567500.0, 686375500.0)},
      // Worked: the scaled value is rounded to 64 bits before it is rounded
      // to an integer. 711846929835.6727294921875 × 10^6 is
      // 711846929835672729.4921875; at 2^59 and above the 80-bit format
      // keeps sixteenths, so it becomes ...729.5, a tie, and goes to ...730.
      {"711846929835.672730", format_string("%.6f", 711846929835.6727294921875)},
      // 6393777694418.3564453125 × 10^5 is 639377769441835644.53125, which
      // lies halfway between two sixteenths: it becomes ...644.5 (the even
      // one), then ...644.
      {"6393777694418.35644", format_string("%.5f", 6393777694418.3564453125)},
  });
}

TEST(PrintfFloat, NineteenRealDigits) {
  check({
      // Worked: 0.1 is 0.1000000000000000055511151231...; its 19 significant
      // digits round to ...0056, and the positions after them are zeros.
      {"0.1000000000000000056000000", format_string("%.25f", 0.1)},
      {"1.00000000000000005600e-01", format_string("%.20e", 0.1)},
      {"0.100000000000000006", format_string("%.18f", 0.1)},
      // Worked: 1e30 is 1000000000000000019884624838656.
      {"1000000000000000020000000000000.000000", format_string("%f", 1e30)},
      // Worked: the double below 1e40 is 9999999999999999094860208812374492184576.
      {"9999999999999999095000000000000000000000.000000", format_string("%f", std::nextafter(1e40, 0.0))},
      // Worked: 1e-30 × 10^40 = 10^10 exactly enough, with 30 zeros before it.
      {"0.0000000000000000000000000000010000000000", format_string("%.40f", 1e-30)},
      {"0.000000", format_string("%f", 1e-30)},
  });
}

TEST(PrintfFloat, LargeValuesSwitchToTheExponentForm) {
  // Worked: from 1e40 up, %f prints as %e with the same precision and flags.
  check({
      {"1.000000e+40", format_string("%f", 1e40)},
      {"-1.00e+40", format_string("%.2f", -1e40)},
      {"  1.797693e+308", format_string("%15f", DBL_MAX)},
      {"1.e+50", format_string("%#.0f", 1e50)},
  });
}

TEST(PrintfFloat, FlagsSignsAndZero) {
  check({
      {"3. 3.e+00 3", format_string("%#.0f %#.0e %.0f", 3.0, 3.0, 3.0)},
      {"-0003.14|+0003.14|3.14    |", format_string("%08.2f|%+08.2f|%-8.2f|", -3.14159, 3.14159, 3.14159)},
      {" 2.0|+2.0|-2.0", format_string("% .1f|%+.1f|% .1f", 2.0, 2.0, -2.0)},
      {"-0001.5e+00", format_string("%011.1e", -1.5)},
      // A negative value keeps its sign when it rounds to zero; so does -0.
      {"-0.00000 -0 -0.000000 -0.000000e+00", format_string("%.5f %.0f %f %e", -1e-9, -0.4, -0.0, -0.0)},
      {"0.000000", format_string("%f", 0.0)},
  });
}

TEST(PrintfFloat, InfinitiesAndNans) {
  check({
      {"+INF -INF", format_string("%f %f", HUGE_VAL, -HUGE_VAL)},
      {"+INF -INF", format_string("%e %.2E", HUGE_VAL, -HUGE_VAL)},
      {"+NAN -NAN", format_string("%f %e", std::nan(""), -std::nan(""))},
      {"+INF -NAN", format_string("%Le %Lf", HUGE_VALL, -std::nanl(""))},
      // Widths pad with blanks, '-' on the right; '0' and '+' change nothing.
      {"  +INF|+INF  |  -INF|+NAN", format_string("%6f|%-6f|%06f|%+f", HUGE_VAL, HUGE_VAL, -HUGE_VAL, std::nan(""))},
  });
}

TEST(PrintfFormat, ReturnsTheByteCount) {
  StringWriter w;
  auto run = [&w](const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    int n = crt::detail::format(w, fmt, args);
    va_end(args);
    return n;
  };
  EXPECT_EQ(run("%d|%s|%5.1f\n", -12, "C\x8C\xBE", 1.25), 14);
  EXPECT_EQ(w.text, "-12|C\x8C\xBE|  1.2\n");
  // A field longer than any buffer goes through whole.
  std::string big(3000, 'x');
  EXPECT_EQ(format_string("%s|%2000d", big.c_str(), 1), big + "|" + blanks(1999) + "1");
  EXPECT_EQ(format_string("%.600f", 0.5).size(), 602u);
}

// 10^n rounded to 64 bits, checked against the exact integer for every n the
// engine uses.
TEST(PowerOfTen, RoundedToNearestFromTheExactValue) {
  std::vector<std::uint32_t> exact{1};  // little-endian words
  for (int n = 0; n <= 5000; ++n) {
    if (n > 0) {
      std::uint64_t carry = 0;
      for (auto& word : exact) {
        std::uint64_t v = static_cast<std::uint64_t>(word) * 10 + carry;
        word = static_cast<std::uint32_t>(v);
        carry = v >> 32;
      }
      if (carry) exact.push_back(static_cast<std::uint32_t>(carry));
    }
    int bits = static_cast<int>(exact.size()) * 32 - __builtin_clz(exact.back());
    auto bit = [&exact](int i) { return i >= 0 && ((exact[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1) != 0; };
    std::uint64_t mantissa = 0;
    for (int i = bits - 1; i >= bits - 64; --i) mantissa = mantissa << 1 | (bit(i) ? 1 : 0);
    int exponent = bits - 64;
    bool half = bit(bits - 65);
    bool sticky = false;
    for (int i = bits - 66; i >= 0 && !sticky; --i) sticky = bit(i);
    if (half && (sticky || (mantissa & 1))) {
      if (++mantissa == 0) mantissa = 1ull << 63, ++exponent;
    }
    crt::detail::Binary got = crt::detail::power_of_ten(n);
    ASSERT_EQ(got.mantissa, mantissa) << "10^" << n;
    ASSERT_EQ(got.exponent, exponent) << "10^" << n;
  }
}

// Standard output redirected to a file: fully buffered, every call's bytes
// whole and in order, each "\n" as CR LF, also across the buffer's end.
TEST(PrintfStream, RedirectedStandardOutput) {
  char path[] = "/tmp/crt_printf_XXXXXX";
  int fd = ::mkstemp(path);
  ASSERT_GE(fd, 0);
  std::fflush(stdout);
  int saved = ::dup(1);
  ::dup2(fd, 1);
  std::string expected;
  std::string big(1500, 'y');
  for (int i = 0; i < 200; ++i) {
    std::string line = "line " + std::to_string(i) + ": " + (i % 50 == 7 ? big : "abc") + "\n";
    int n = crt::printf("line %d: %s\n", i, i % 50 == 7 ? big.c_str() : "abc");
    EXPECT_EQ(n, static_cast<int>(line.size()));
    crt::putchar('.');
    expected += line + ".";
  }
  crt::fflush(&crt::std_out);
  ::dup2(saved, 1);
  ::close(saved);
  std::string got;
  char buf[4096];
  ::lseek(fd, 0, SEEK_SET);
  for (ssize_t r; (r = ::read(fd, buf, sizeof buf)) > 0;) got.append(buf, static_cast<std::size_t>(r));
  ::close(fd);
  ::unlink(path);
  std::string translated;
  for (char c : expected) {
    if (c == '\n') translated += '\r';
    translated += c;
  }
  EXPECT_TRUE(got == translated) << "got " << got.size() << " bytes, expected " << translated.size();
}

// The plain conversions a program prints most (literal text, d, u, x, X, c,
// s with a '0' or '-' flag and a width) give the same bytes whether the call
// finds the room it needs in the stream's buffer or not, and so do formats
// beside them. Each row is printed after every count of bytes that leaves
// it from 40 bytes of room down to none, so that it meets the buffer's end
// at each of its own bytes.
struct StreamRow {
  std::string expected;
  std::string (*general)();
  int (*stream)(crt::FILE*);
};
#define STREAM_ROW(expected, ...)                                        \
  StreamRow {                                                            \
    expected, [] { return format_string(__VA_ARGS__); },                 \
        [](crt::FILE* f) { return crt::fprintf(f, __VA_ARGS__); }         \
  }

// The rows hold a null string and an unknown conversion on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat"
#pragma GCC diagnostic ignored "-Wformat-overflow"
TEST(PrintfStream, PlainConversionsAtEveryPlaceOfTheBuffer) {
  const StreamRow rows[] = {
      STREAM_ROW("0000012C: 5C 0A ", "%08lX: %02X %02X ", 300L, 0x5C, 0x0A),
      STREAM_ROW("FFFFFFFF: ", "%08lX: ", -1L),
      STREAM_ROW("ff|FF|  7b|7b  |0|DEADBEEF", "%x|%X|%4x|%-4x|%x|%X", 255, 255, 0x7B, 0x7B, 0, 0xDEADBEEFu),
      STREAM_ROW("-42|   -7|-0007|-7   |0|2147483647", "%d|%5d|%05d|%-5d|%i|%d", -42, -7, -7, -7, 0, INT_MAX),
      STREAM_ROW("-2147483648 4294967295 4294967295", "%ld %lu %u", -2147483647L - 1, 4294967295UL, UINT_MAX),
      STREAM_ROW("A|  x|x  |B", "%c|%3c|%-3c|%c", 'A', 'x', 'x', 'B'),
      STREAM_ROW("COMPUTER|        ab|ab    |(null)|", "%s|%10s|%-6s|%s|%s", "COMPUTER", "ab", "ab",
                 static_cast<const char*>(nullptr), ""),
      STREAM_ROW(c_gengo + blanks(7) + " " + jugyou + "180", "%-12s %s%3d", c_gengo.c_str(), jugyou.c_str(), 180),
      STREAM_ROW("100%|50% done", "%d%%|%d%% done", 100, 50),
      STREAM_ROW("hello, world\n", "hello, world\n"),
      // Beside them: what the plain conversions do not cover.
      STREAM_ROW("+7| 7|0x1f|017|  007|1.5|7     |", "%+d|% d|%#x|%#o|%5.3d|%.1f|%-6ld|", 7, 7, 31, 15, 7, 1.5, 7L),
      STREAM_ROW("-0042|  -42|00042|0000000005", "%05d|%*d|%0*d|%010d", -42, 5, -42, 5, 42, 5),
      STREAM_ROW("%y|%", "%y|%"),
  };
#pragma GCC diagnostic pop
  char path[] = "/tmp/crt_printf_XXXXXX";
  int fd = ::mkstemp(path);
  ASSERT_GE(fd, 0);
  ::close(fd);
  for (const StreamRow& row : rows) {
    SCOPED_TRACE(row.expected);
    EXPECT_EQ(row.general(), row.expected);
    for (std::size_t room = 0; room <= 40; ++room) {
      crt::FILE* f = crt::fopen(path, "wb");
      ASSERT_NE(f, nullptr);
      // The lead is taken from the buffer the stream has, whatever its size.
      std::size_t lead = f->bufsize - room;
      std::string before(lead, 'x');
      crt::fwrite(before.data(), 1, before.size(), f);
      ASSERT_EQ(static_cast<std::size_t>(f->wend - f->wpos), room) << "after " << lead << " bytes";
      EXPECT_EQ(row.stream(f), static_cast<int>(row.expected.size())) << "after " << lead << " bytes";
      crt::fputs("|end", f);
      EXPECT_EQ(crt::fclose(f), 0);
      std::string got;
      int in = ::open(path, O_RDONLY);
      char buf[1024];
      for (ssize_t r; (r = ::read(in, buf, sizeof buf)) > 0;) got.append(buf, static_cast<std::size_t>(r));
      ::close(in);
      EXPECT_EQ(got, before + row.expected + "|end") << "after " << lead << " bytes";
    }
  }
  ::unlink(path);
}

}  // namespace
