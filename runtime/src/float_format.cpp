// The floating-point conversions of printf. Digits come from the value in
// 80-bit precision: it is scaled by a power of ten and rounded to the nearest
// integer, ties to even. At most 19 significant digits are real; positions
// beyond them are written as '0'.
#include <cmath>
#include <cstdint>

#include "format.hpp"

namespace crt::detail {
namespace {

constexpr int max_digits = 19;

// 10^k in extended precision (exact up to 10^27).
long double power10(int k) {
  static const long double exact[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                                      1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
                                      1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
  if (k >= 0 && k <= 27) return exact[k];
  return powl(10.0L, static_cast<long double>(k));
}

// v × 10^k rounded to the nearest integer, ties to even; v × 10^k must be
// below 2^64.
std::uint64_t scale_round(long double v, int k) {
  long double s;
  if (k >= 0) {
    if (k > 4900) {
      s = v * power10(k - 4900);
      s *= power10(4900);
    } else {
      s = v * power10(k);
    }
  } else if (k >= -27) {
    s = v / power10(-k);
  } else {
    s = v * power10(k);
  }
  return static_cast<std::uint64_t>(nearbyintl(s));
}

int decimal_exponent(long double v) {
  // floor(log10(v)), corrected below by the caller where it is one off.
  return static_cast<int>(floorl(log10l(v)));
}

std::uint64_t pow10_u64(int k) {
  std::uint64_t r = 1;
  while (k-- > 0) r *= 10;
  return r;
}

// Digits of n, exactly `count` of them (n < 10^count).
void put_digits(char* out, std::uint64_t n, int count) {
  for (int i = count - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + n % 10);
    n /= 10;
  }
}

void emit_number(Writer& w, const Spec& spec, bool negative, const std::string& body) {
  char sign[1];
  std::size_t sign_len = 0;
  if (negative) sign[sign_len++] = '-';
  else if (spec.plus) sign[sign_len++] = '+';
  else if (spec.space) sign[sign_len++] = ' ';
  emit_field(w, spec, sign, sign_len, body.data(), body.size());
}

void format_exponent(Writer& w, const Spec& spec, bool negative, long double v, int precision) {
  std::string body;
  int exponent = 0;
  int real = precision + 1 < max_digits ? precision + 1 : max_digits;
  std::uint64_t n = 0;
  if (v != 0) {
    exponent = decimal_exponent(v);
    n = scale_round(v, real - 1 - exponent);
    if (n >= pow10_u64(real)) {
      ++exponent;
      n = scale_round(v, real - 1 - exponent);
    } else if (n < pow10_u64(real - 1)) {
      --exponent;
      n = scale_round(v, real - 1 - exponent);
    }
    if (n >= pow10_u64(real)) {  // rounded up to the next power of ten
      n /= 10;
      ++exponent;
    }
  }
  char digits[max_digits];
  put_digits(digits, n, real);
  body += digits[0];
  if (precision > 0 || spec.hash) body += '.';
  body.append(digits + 1, static_cast<std::size_t>(real - 1));
  if (precision + 1 > real) body.append(static_cast<std::size_t>(precision + 1 - real), '0');
  body += spec.conv == 'E' ? 'E' : 'e';
  body += exponent < 0 ? '-' : '+';
  int e = exponent < 0 ? -exponent : exponent;
  char ebuf[8];
  int elen = 0;
  do {
    ebuf[elen++] = static_cast<char>('0' + e % 10);
    e /= 10;
  } while (e);
  if (elen < 2) ebuf[elen++] = '0';
  while (elen) body += ebuf[--elen];
  emit_number(w, spec, negative, body);
}

void format_fixed(Writer& w, const Spec& spec, bool negative, long double v, int precision) {
  std::string body;
  // Digits before the point and after it, of which at most 19 are real.
  int exponent = v != 0 ? decimal_exponent(v) : 0;
  if (v != 0 && exponent + 1 + precision > max_digits) {
    // Too many digits for one integer: keep 19 significant ones.
    int lead = exponent;
    std::uint64_t n = scale_round(v, max_digits - 1 - lead);
    if (n >= pow10_u64(max_digits)) {
      ++lead;
      n = scale_round(v, max_digits - 1 - lead);
    } else if (n < pow10_u64(max_digits - 1)) {
      --lead;
      n = scale_round(v, max_digits - 1 - lead);
    }
    if (n >= pow10_u64(max_digits)) n /= 10, ++lead;
    char digits[max_digits];
    put_digits(digits, n, max_digits);
    // Integer part: lead + 1 digits (or "0" when lead < 0).
    std::string all;
    if (lead >= 0) {
      int int_digits = lead + 1;
      for (int i = 0; i < int_digits; ++i) body += i < max_digits ? digits[i] : '0';
      if (precision > 0 || spec.hash) body += '.';
      for (int i = 0; i < precision; ++i) {
        int idx = int_digits + i;
        body += idx < max_digits ? digits[idx] : '0';
      }
    } else {
      body += '0';
      if (precision > 0 || spec.hash) body += '.';
      for (int i = 0; i < precision; ++i) {
        int idx = i + lead + 1;  // position relative to the first significant digit
        body += idx >= 0 && idx < max_digits ? digits[idx] : '0';
      }
    }
    emit_number(w, spec, negative, body);
    return;
  }
  std::uint64_t n = v != 0 ? scale_round(v, precision) : 0;
  char digits[24];
  int count = 1;
  for (std::uint64_t t = n; t >= 10; t /= 10) ++count;
  if (count < precision + 1) count = precision + 1;
  put_digits(digits, n, count);
  body.append(digits, static_cast<std::size_t>(count - precision));
  if (precision > 0 || spec.hash) body += '.';
  body.append(digits + count - precision, static_cast<std::size_t>(precision));
  emit_number(w, spec, negative, body);
}

}  // namespace

void format_float(Writer& w, const Spec& spec, long double value) {
  bool negative = std::signbit(value);
  long double v = negative ? -value : value;
  int precision = spec.precision < 0 ? 6 : spec.precision;
  if (std::isnan(value) || std::isinf(value)) {
    const char* text = std::isnan(value) ? (negative ? "-NAN" : "+NAN") : (negative ? "-INF" : "+INF");
    Spec plain = spec;
    plain.zero = false;
    emit_field(w, plain, nullptr, 0, text, 4);
    return;
  }
  if (spec.conv == 'f' && v < 1e40L) {
    format_fixed(w, spec, negative, v, precision);
  } else {
    format_exponent(w, spec, negative, v, precision);
  }
}

}  // namespace crt::detail
