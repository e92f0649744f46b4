// <math.h>: values at the precision the programs print them, and the error
// reports on standard error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "../include/crt/math.hpp"
#include "../include/crt/stdio.hpp"
#include "../include/crt/stdlib.hpp"
#include "child_process.hpp"

namespace {

std::string fixed(const char* format, double v) {
  char text[64];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

// What `call` writes to standard error (fd 2), caught in a file.
template <class Call>
std::string stderr_of(Call call) {
  std::FILE* sink = std::tmpfile();
  int saved = ::dup(2);
  std::fflush(stderr);
  ::dup2(::fileno(sink), 2);
  call();
  ::dup2(saved, 2);
  ::close(saved);
  std::string text;
  std::rewind(sink);
  for (int c; (c = std::fgetc(sink)) != EOF;) text += static_cast<char>(c);
  std::fclose(sink);
  return text;
}

// The target's arithmetic: extended precision, a double where a value is
// stored or passed.
using ext = long double;

double radians(double degrees) { return static_cast<double>(ext(degrees) * ext(3.14159) / 180); }

}  // namespace

TEST(MathValues, TrigonometricTableWithPiAs314159) {
  struct row {
    double angle;
    const char* sin;
    const char* cos;
    const char* tan;
  };
  const row rows[] = {
      {0, "0.00000", "1.00000", "0.00000"},       {15, "0.25882", "0.96593", "0.26795"},
      {30, "0.50000", "0.86603", "0.57735"},      {45, "0.70711", "0.70711", "1.00000"},
      {60, "0.86602", "0.50000", "1.73205"},      {75, "0.96593", "0.25882", "3.73203"},
      {90, "1.00000", "0.00000", "753695.99514"}, {105, "0.96593", "-0.25882", "-3.73207"},
      {120, "0.86603", "-0.50000", "-1.73206"},   {135, "0.70711", "-0.70711", "-1.00000"},
      {150, "0.50000", "-0.86602", "-0.57735"},   {165, "0.25882", "-0.96593", "-0.26795"},
      {180, "0.00000", "-1.00000", "-0.00000"},
  };
  std::string errors = stderr_of([&] {
    for (const row& r : rows) {
      double x = radians(r.angle);
      EXPECT_EQ(fixed("%.5f", crt::sin(x)), r.sin) << r.angle;
      EXPECT_EQ(fixed("%.5f", crt::cos(x)), r.cos) << r.angle;
      EXPECT_EQ(fixed("%.5f", crt::tan(x)), r.tan) << r.angle;
    }
  });
  EXPECT_EQ(errors, "");
}

TEST(MathValues, SquareRootsAndPowersOfTheFormulaPrograms) {
  // The hypotenuse of sides a and b.
  struct {
    double a, b;
    const char* c;
  } sides[] = {{3, 4, "5.000000"}, {1, 1, "1.414214"}, {-3, 4, "5.000000"}, {0, 0, "0.000000"}};
  for (auto& s : sides) EXPECT_EQ(fixed("%f", crt::sqrt(static_cast<double>(ext(s.a) * s.a + ext(s.b) * s.b))), s.c);

  // The volume of a sphere: 4.0 / 3.0 * 3.14159 (in double, from the left)
  // times the cube of the radius.
  const double factor = 4.0 / 3.0 * 3.14159;
  struct {
    double radius;
    const char* volume;
  } spheres[] = {{1, "4.188787"}, {2, "33.510293"}, {0.5, "0.523598"}, {0, "0.000000"}, {-1, "-4.188787"}};
  for (auto& s : spheres)
    EXPECT_EQ(fixed("%f", static_cast<double>(ext(factor) * crt::pow(s.radius, 3.0))), s.volume) << s.radius;

  // The third side by the law of cosines, the angle in degrees.
  struct {
    double b, c, angle;
    const char* a;
  } triangles[] = {{3, 4, 90, "4.999997"}, {1, 1, 60, "0.999999"}, {2, 3, 60, "2.645750"}, {3, 4, 0, "1.000000"}};
  for (auto& t : triangles) {
    double cosine = crt::cos(radians(t.angle));
    double a = crt::sqrt(static_cast<double>(ext(t.b) * t.b + ext(t.c) * t.c - ext(2.0) * t.b * t.c * cosine));
    EXPECT_EQ(fixed("%f", a), t.a) << t.b << " " << t.c << " " << t.angle;
  }

  // The standard deviation of the ten scores: the square root of their
  // population variance 308.96.
  const int scores[10] = {56, 89, 66, 37, 98, 77, 62, 82, 50, 71};
  double average = 688.0 / 10.0;
  double sum = 0.0;
  for (int s : scores) {
    double d = average - s;
    sum = static_cast<double>(sum + ext(d) * d);
  }
  EXPECT_EQ(fixed("%f", crt::sqrt(sum / 10.0)), "17.577258");
}

namespace {

const char* sign_name(double v) { return std::signbit(v) ? "-" : "+"; }

// A value as the target's printf names the special ones.
std::string shown(double v) {
  if (std::isnan(v)) return std::string(sign_name(v)) + "NAN";
  if (std::isinf(v)) return std::string(sign_name(v)) + "INF";
  return fixed("%g", v);
}

}  // namespace

TEST(MathErrors, ReportAndValueOfEachCase) {
  struct {
    const char* call;
    double (*function)();
    const char* report;  // bytes on standard error
    std::string value;
  } cases[] = {
      // A negative square root is a domain error; -0 is not negative.
      {"sqrt(-1)", [] { return crt::sqrt(-1.0); }, "\r\nsqrt: DOMAIN error\r\n", "-NAN"},
      {"sqrt(-1e-300)", [] { return crt::sqrt(-1e-300); }, "\r\nsqrt: DOMAIN error\r\n", "-NAN"},
      {"sqrt(-INF)", [] { return crt::sqrt(-HUGE_VAL); }, "\r\nsqrt: DOMAIN error\r\n", "-NAN"},
      {"sqrt(-0)", [] { return crt::sqrt(-0.0); }, "", "-0"},
      {"sqrt(+INF)", [] { return crt::sqrt(HUGE_VAL); }, "", "+INF"},
      {"sqrt(NAN)", [] { return crt::sqrt(std::nan("")); }, "", "+NAN"},
      // pow: a negative base to a fractional power, a zero base to a
      // negative power, a result beyond the double range.
      {"pow(-8, 1/3)", [] { return crt::pow(-8.0, 1.0 / 3.0); }, "\r\npow: DOMAIN error\r\n", "-NAN"},
      {"pow(-2, 0.5)", [] { return crt::pow(-2.0, 0.5); }, "\r\npow: DOMAIN error\r\n", "-NAN"},
      {"pow(0, -1)", [] { return crt::pow(0.0, -1.0); }, "\r\npow: SING error\r\n", "+INF"},
      {"pow(0, -2)", [] { return crt::pow(0.0, -2.0); }, "\r\npow: SING error\r\n", "+INF"},
      {"pow(-0, -3)", [] { return crt::pow(-0.0, -3.0); }, "\r\npow: SING error\r\n", "-INF"},
      {"pow(1e103, 3)", [] { return crt::pow(1e103, 3.0); }, "\r\npow: OVERFLOW error\r\n", "+INF"},
      {"pow(-1e103, 3)", [] { return crt::pow(-1e103, 3.0); }, "\r\npow: OVERFLOW error\r\n", "-INF"},
      {"pow(2, 1024)", [] { return crt::pow(2.0, 1024.0); }, "\r\npow: OVERFLOW error\r\n", "+INF"},
      // Underflow is silent; a negative base to a whole power keeps its sign.
      {"pow(1e-200, 3)", [] { return crt::pow(1e-200, 3.0); }, "", "0"},
      {"pow(-1e-200, 3)", [] { return crt::pow(-1e-200, 3.0); }, "", "-0"},
      {"pow(-1, 3)", [] { return crt::pow(-1.0, 3.0); }, "", "-1"},
      {"pow(-2, -2)", [] { return crt::pow(-2.0, -2.0); }, "", "0.25"},
      {"pow(0, 0)", [] { return crt::pow(0.0, 0.0); }, "", "1"},
      {"pow(+INF, 3)", [] { return crt::pow(HUGE_VAL, 3.0); }, "", "+INF"},
      // Largest double: no overflow yet.
      {"pow(1.7976931348623157e308, 1)", [] { return crt::pow(1.7976931348623157e308, 1.0); }, "", "1.79769e+308"},
      // Beyond 2^63 (and at an infinity) a trigonometric function has lost
      // all precision: silent, 0.
      {"sin(1e19)", [] { return crt::sin(1e19); }, "", "0"},
      {"cos(-1e70)", [] { return crt::cos(-1e70); }, "", "0"},
      {"tan(1e300)", [] { return crt::tan(1e300); }, "", "0"},
      {"sin(+INF)", [] { return crt::sin(HUGE_VAL); }, "", "0"},
      {"cos(-INF)", [] { return crt::cos(-HUGE_VAL); }, "", "0"},
      {"sin(NAN)", [] { return crt::sin(std::nan("")); }, "", "+NAN"},
      // Just below 2^63 the value is still computed.
      {"cos(9e18)", [] { return crt::cos(9e18); }, "", fixed("%g", std::cos(9e18))},
  };
  for (auto& c : cases) {
    double value = 0;
    std::string report = stderr_of([&] { value = c.function(); });
    EXPECT_EQ(report, c.report) << c.call;
    EXPECT_EQ(shown(value), c.value) << c.call;
  }
}

TEST(MathErrors, ReportLandsBeforeBufferedStandardOutput) {
  // Standard output and standard error on one pipe, as in "prog > file 2>&1":
  // standard output waits in its 512-byte buffer, the report does not.
  child_process::Result r = child_process::run([] {
    crt::fputs(std::string(600, 'a').c_str(), &crt::std_out);  // 512 go out, 88 wait
    double side = crt::sqrt(-1.0);
    crt::fputs(std::isnan(side) ? "\nnan\n" : "\nnumber\n", &crt::std_out);
  });
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, std::string(512, 'a') + "\r\nsqrt: DOMAIN error\r\n" + std::string(88, 'a') + "\r\nnan\r\n");
}
