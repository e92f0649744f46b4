// <math.h>: the functions compute their results in double and report their
// errors as the target does. A domain, singularity or overflow error (and a
// partial loss of precision, which none of these functions meets) writes
// "name: KIND error" between two line ends on standard error, unbuffered,
// and the program goes on with the value the function returns. Underflow and
// a total loss of precision are silent.
#include "../include/crt/math.hpp"

#include <math.h>

#include "stream.hpp"

namespace crt {
namespace {

enum class math_error { domain, singularity, overflow, partial_loss };

const char* kind_name(math_error e) {
  switch (e) {
    case math_error::domain:
      return "DOMAIN";
    case math_error::singularity:
      return "SING";
    case math_error::overflow:
      return "OVERFLOW";
    case math_error::partial_loss:
      return "PLOSS";
  }
  return "";
}

// "\n" on the text-mode standard error is CR LF: the bytes are
// "\r\nsqrt: DOMAIN error\r\n", written at once, before whatever standard
// output still holds in its buffer.
void report(const char* function, math_error e) {
  char text[64];
  ::size_t n = 0;
  auto put = [&](const char* s) {
    for (; *s && n < sizeof text; ++s) text[n++] = *s;
  };
  put("\n");
  put(function);
  put(": ");
  put(kind_name(e));
  put(" error\n");
  detail::write_block(&std_err, text, n);
}

// The quiet NaN that the floating-point unit makes of an invalid operation:
// its sign bit is set, so printf shows it as "-NAN".
double default_nan() { return -__builtin_nan(""); }

// The floating-point unit reduces a trigonometric argument only below 2^63
// in magnitude; beyond that (and at an infinity) nothing of the result is
// left: a total loss, returned as 0.
constexpr double reduction_limit = 0x1p63;

bool total_loss(double x) { return __builtin_fabs(x) >= reduction_limit; }

bool is_integer(double y) { return __builtin_trunc(y) == y; }

}  // namespace

// A negative argument (-0 is not one) is a domain error.
double sqrt(double x) {
  if (x < 0) {
    report("sqrt", math_error::domain);
    return default_nan();
  }
  return ::sqrt(x);
}

double sin(double x) { return total_loss(x) ? 0.0 : ::sin(x); }
double cos(double x) { return total_loss(x) ? 0.0 : ::cos(x); }
double tan(double x) { return total_loss(x) ? 0.0 : ::tan(x); }

// A finite negative base with a finite exponent that is not a whole number
// is a domain error; a zero base with a negative exponent is a singularity
// (the result is the infinity of the limit, +INF, or -INF for -0 and an odd
// exponent); a result beyond the double range from finite arguments is an
// overflow, returned as the infinity of its sign (HUGE_VAL).
double pow(double x, double y) {
  if (__builtin_isnan(x) || __builtin_isnan(y)) return ::pow(x, y);
  if (__builtin_isfinite(x) && x < 0 && __builtin_isfinite(y) && !is_integer(y)) {
    report("pow", math_error::domain);
    return default_nan();
  }
  double r = ::pow(x, y);
  if (x == 0 && y < 0) {
    report("pow", math_error::singularity);
  } else if (__builtin_isinf(r) && __builtin_isfinite(x) && __builtin_isfinite(y)) {
    report("pow", math_error::overflow);
  }
  return r;
}

}  // namespace crt
