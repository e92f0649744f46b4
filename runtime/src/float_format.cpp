// The floating-point conversions of printf. Digits come from the value in
// 80-bit precision: it is scaled once by a power of ten and rounded to the
// nearest integer, ties to even. At most 19 significant digits are real;
// positions beyond them are written as '0'.
//
// The scaling is what one 80-bit multiply or divide gives: for 10^k with
// k >= 0 the value is multiplied by 10^k, for k < 0 divided by 10^-k, where
// 10^n is the power of ten rounded to a 64-bit significand (exact up to
// 10^27), and the product or quotient is rounded once to 64 bits, nearest,
// ties to even. It is done on the significands and exponents as integers, so
// a factor such as 10^4957 (for the smallest denormal) needs no second step
// where the 80-bit range would end, and the result does not hang on the
// state of the FPU.
#include <cfloat>
#include <cstdint>
#include <cstring>

#include "format.hpp"

namespace crt::detail {

static_assert(LDBL_MANT_DIG == 64, "long double must be the 80-bit extended format");

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

constexpr int max_digits = 19;

constexpr u64 powers_of_ten[] = {1ull,
                                 10ull,
                                 100ull,
                                 1000ull,
                                 10000ull,
                                 100000ull,
                                 1000000ull,
                                 10000000ull,
                                 100000000ull,
                                 1000000000ull,
                                 10000000000ull,
                                 100000000000ull,
                                 1000000000000ull,
                                 10000000000000ull,
                                 100000000000000ull,
                                 1000000000000000ull,
                                 10000000000000000ull,
                                 100000000000000000ull,
                                 1000000000000000000ull,
                                 10000000000000000000ull};

// 10^n for n <= 27, exactly: 5^n shifted up to the top bit, times 2^(n - shift).
struct ExactPowers {
  Binary value[28];
  constexpr ExactPowers() : value() {
    u64 five = 1;
    for (int n = 0; n < 28; ++n) {
      int shift = __builtin_clzll(five);
      value[n] = Binary{five << shift, n - shift};
      five *= 5;
    }
  }
};
constexpr ExactPowers exact_powers;

// A 128-bit significand: (hi × 2^64 + lo) × 2^e, the top bit of hi set.
struct Wide {
  u64 hi, lo;
  int e;
};

// The product truncated to 128 bits.
constexpr Wide multiply_wide(const Wide& a, const Wide& b) {
  u128 hh = static_cast<u128>(a.hi) * b.hi;
  u128 hl = static_cast<u128>(a.hi) * b.lo;
  u128 lh = static_cast<u128>(a.lo) * b.hi;
  u128 ll = static_cast<u128>(a.lo) * b.lo;
  u128 mid = static_cast<u64>(hl) + static_cast<u128>(static_cast<u64>(lh)) + (ll >> 64);
  u128 top = hh + (hl >> 64) + (lh >> 64) + (mid >> 64);
  u64 low = static_cast<u64>(mid);  // the bits below the 128 kept
  int e = a.e + b.e + 128;
  if (!(top >> 127)) {
    top = (top << 1) | (low >> 63);
    --e;
  }
  return Wide{static_cast<u64>(top >> 64), static_cast<u64>(top), e};
}

constexpr Wide widen(const Binary& b) { return Wide{b.mantissa, 0, b.exponent - 64}; }

// (10^27)^(2^j) for j = 0..7, each squared from the one before.
struct WidePowers {
  Wide value[8];
  constexpr WidePowers() : value() {
    value[0] = widen(exact_powers.value[27]);
    for (int j = 1; j < 8; ++j) value[j] = multiply_wide(value[j - 1], value[j - 1]);
  }
};
constexpr WidePowers wide_powers;

// An 80-bit value taken apart.
enum class Kind { zero, finite, infinite, nan };
struct Decoded {
  Kind kind;
  bool negative;
  Binary value;  // for finite values: normalized, denormals too
};

Decoded decode(long double v) {
  unsigned char bytes[sizeof v];
  std::memcpy(bytes, &v, sizeof v);
  u64 m;
  std::uint16_t se;
  std::memcpy(&m, bytes, 8);
  std::memcpy(&se, bytes + 8, 2);
  Decoded d{Kind::finite, (se >> 15) != 0, Binary{0, 0}};
  int e = se & 0x7FFF;
  if (e == 0x7FFF) {
    d.kind = (m << 1) == 0 ? Kind::infinite : Kind::nan;
    return d;
  }
  if (m == 0) {
    d.kind = Kind::zero;
    return d;
  }
  int exponent = (e == 0 ? 1 : e) - 16383 - 63;
  int shift = __builtin_clzll(m);
  d.value = Binary{m << shift, exponent - shift};
  return d;
}

// m × 2^e rounded to 64 bits, nearest, ties to even. `half` and `sticky`
// describe what lies below m's last bit: exactly one half of it
// (half && !sticky), more (half && sticky), or less (!half).
Binary round_up_if(u64 m, int e, bool half, bool sticky) {
  if (half && (sticky || (m & 1))) {
    if (++m == 0) {
      m = 1ull << 63;
      ++e;
    }
  }
  return Binary{m, e};
}

Binary multiply(const Binary& a, const Binary& b) {
  u128 p = static_cast<u128>(a.mantissa) * b.mantissa;
  int e = a.exponent + b.exponent;
  if (!(p >> 127)) {
    p <<= 1;
    --e;
  }
  u64 rest = static_cast<u64>(p);
  return round_up_if(static_cast<u64>(p >> 64), e + 64, (rest >> 63) != 0, (rest << 1) != 0);
}

Binary divide(const Binary& a, const Binary& b) {
  u128 q = (static_cast<u128>(a.mantissa) << 64) / b.mantissa;
  u64 r = static_cast<u64>((static_cast<u128>(a.mantissa) << 64) % b.mantissa);
  int e = a.exponent - b.exponent - 64;
  if (q >> 64) {
    // 65 bits: the lowest one is the half bit.
    return round_up_if(static_cast<u64>(q >> 1), e + 1, (q & 1) != 0, r != 0);
  }
  u128 twice = static_cast<u128>(r) << 1;
  return round_up_if(static_cast<u64>(q), e, twice >= b.mantissa, twice != b.mantissa);
}

// x rounded to the nearest integer, ties to even; all ones where x >= 2^64.
u64 round_to_integer(const Binary& x) {
  if (x.exponent > 0) return ~0ull;
  if (x.exponent == 0) return x.mantissa;
  if (x.exponent < -64) return 0;
  if (x.exponent == -64) return x.mantissa > (1ull << 63) ? 1 : 0;  // in [1/2, 1): 1/2 goes to 0
  int shift = -x.exponent;
  u64 n = x.mantissa >> shift;
  u64 rest = x.mantissa & ((1ull << shift) - 1);
  u64 half = 1ull << (shift - 1);
  if (rest > half || (rest == half && (n & 1))) ++n;
  return n;
}

// v × 10^k rounded to the nearest integer (all ones from 2^64 up).
u64 scale_round(const Binary& v, int k) {
  return round_to_integer(k >= 0 ? multiply(v, power_of_ten(k)) : divide(v, power_of_ten(-k)));
}

// floor(log10(v)) give or take one: floor(b × log10 2) with 2^b <= v < 2^(b+1).
int estimate_exponent(const Binary& v) {
  std::int64_t b = v.exponent + 63;
  return static_cast<int>((b * 330985980541ll) >> 40);
}

// The d (1..19) leading digits of v, rounded: v ≈ n × 10^(e - d + 1) with
// 10^(d-1) <= n < 10^d. The estimate is off by one at most, so the loop
// scales a second time at most once or twice.
u64 leading_digits(const Binary& v, int d, int& e) {
  e = estimate_exponent(v);
  if (e >= -1 && e < 27) {
    // Most values are at least 1: the exact powers settle the estimate
    // without a second scaling.
    const Binary& next = exact_powers.value[e + 1];
    if (v.exponent > next.exponent || (v.exponent == next.exponent && v.mantissa >= next.mantissa)) ++e;
  }
  u64 n = scale_round(v, d - 1 - e);
  for (int tries = 0; tries < 4; ++tries) {
    if (n >= powers_of_ten[d]) {
      ++e;
    } else if (n < powers_of_ten[d - 1]) {
      --e;
    } else {
      break;
    }
    n = scale_round(v, d - 1 - e);
  }
  if (n >= powers_of_ten[d]) n = powers_of_ten[d] - 1;
  return n;
}

// Writes exactly `count` digits of n into out (n < 10^count).
void put_digits(char* out, u64 n, int count) {
  char* first = decimal_digits(out + count, n);
  while (first > out) *--first = '0';
}

// Digits of n (n <= 10^19): from its bit length, corrected by one compare.
int digit_count(u64 n) {
  int t = ((64 - __builtin_clzll(n | 1)) * 1233) >> 12;  // floor(bits × log10 2)
  int count = t + (n >= powers_of_ten[t] ? 1 : 0);
  return count > 0 ? count : 1;
}

// Writes the blanks or zeros before a number and its sign; returns the
// blanks that go after it.
std::size_t begin_number(Writer& w, const Conversion& cv, bool negative, std::size_t body_len) {
  char sign = sign_of(cv, negative);
  return begin_field(w, cv, &sign, sign ? 1 : 0, body_len);
}

// Writes the decimal positions hi down to lo of a number whose digits are
// digits[0..len) from position top down, zeros elsewhere.
void put_positions(Writer& w, const char* digits, long long len, long long top, long long hi, long long lo) {
  long long count = hi - lo + 1;
  if (count <= 0) return;
  long long before = hi > top ? (hi - top < count ? hi - top : count) : 0;
  long long first = hi < top ? hi : top;                    // highest position with a digit
  long long last = lo > top - len + 1 ? lo : top - len + 1;  // lowest
  long long shown = first >= last ? first - last + 1 : 0;
  w.pad('0', static_cast<std::size_t>(before));
  if (shown > 0) w.write(digits + (top - first), static_cast<std::size_t>(shown));
  w.pad('0', static_cast<std::size_t>(count - before - shown));
}

void format_exponent(Writer& w, const Conversion& cv, bool negative, const Decoded& d, int precision) {
  int real = precision >= max_digits - 1 ? max_digits : precision + 1;
  int exponent = 0;
  u64 n = 0;
  if (d.kind != Kind::zero) n = leading_digits(d.value, real, exponent);
  char digits[max_digits];
  put_digits(digits, n, real);

  char tail[8];  // e, its sign and up to four digits
  int tail_len = 0;
  tail[tail_len++] = cv.letter == 'E' ? 'E' : 'e';
  tail[tail_len++] = exponent < 0 ? '-' : '+';
  int e = exponent < 0 ? -exponent : exponent;
  int e_digits = e >= 1000 ? 4 : e >= 100 ? 3 : 2;
  put_digits(tail + tail_len, static_cast<u64>(e), e_digits);
  tail_len += e_digits;

  bool point = precision > 0 || cv.hash;
  std::size_t body_len = 1 + (point ? 1 : 0) + static_cast<std::size_t>(precision) + static_cast<std::size_t>(tail_len);
  std::size_t after = begin_number(w, cv, negative, body_len);
  w.put(digits[0]);
  if (point) w.put('.');
  w.write(digits + 1, static_cast<std::size_t>(real - 1));
  w.pad('0', static_cast<std::size_t>(precision) + 1 - static_cast<std::size_t>(real));
  w.write(tail, static_cast<std::size_t>(tail_len));
  w.pad(' ', after);
}

void format_fixed(Writer& w, const Conversion& cv, bool negative, const Decoded& d, int precision) {
  char digits[20];
  // A value scaled to its decimals that stays within 19 digits (or rounds
  // up to 10^19) gives them all; beyond that, 19 significant digits are
  // taken and the rest are zeros.
  u64 n = 0;
  bool within = d.kind == Kind::zero;
  if (!within && precision <= 5000) {
    n = scale_round(d.value, precision);
    within = n <= powers_of_ten[max_digits];
  }
  bool point = precision > 0 || cv.hash;
  if (within) {
    // The common case: n's digits with the point before the last
    // `precision` of them, and zeros before them as needed.
    int len = digit_count(n);
    put_digits(digits, n, len);
    std::size_t p = static_cast<std::size_t>(precision);
    std::size_t count = static_cast<std::size_t>(len);
    std::size_t int_len = count > p ? count - p : 1;
    std::size_t after = begin_number(w, cv, negative, int_len + (point ? 1 : 0) + p);
    if (count > p) {
      w.write(digits, int_len);
      if (point) w.put('.');
      w.write(digits + int_len, p);
    } else {
      w.put('0');
      if (point) w.put('.');
      w.pad('0', p - count);
      w.write(digits, count);
    }
    w.pad(' ', after);
    return;
  }
  // The digits stand from position `top` (a power of ten) down.
  int top;
  n = leading_digits(d.value, max_digits, top);
  put_digits(digits, n, max_digits);
  long long int_top = top > 0 ? top : 0;
  std::size_t body_len =
      static_cast<std::size_t>(int_top + 1) + (point ? 1 : 0) + static_cast<std::size_t>(precision);
  std::size_t after = begin_number(w, cv, negative, body_len);
  put_positions(w, digits, max_digits, top, int_top, 0);
  if (point) w.put('.');
  put_positions(w, digits, max_digits, top, -1, -static_cast<long long>(precision));
  w.pad(' ', after);
}

}  // namespace

Binary power_of_ten(int n) {
  if (n < 28) return exact_powers.value[n];
  // 10^(n mod 27) × (10^27)^(n / 27) in 128-bit significands, then rounded
  // to 64 bits.
  Wide result = widen(exact_powers.value[n % 27]);
  int q = n / 27;
  for (int j = 0; q; ++j, q >>= 1)
    if (q & 1) result = multiply_wide(result, wide_powers.value[j]);
  return round_up_if(result.hi, result.e + 64, (result.lo >> 63) != 0, true);
}

void convert_float(Writer& w, const Conversion& cv, long double value) {
  Decoded d = decode(value);
  int precision = cv.precision < 0 ? 6 : cv.precision;
  if (d.kind == Kind::infinite || d.kind == Kind::nan) {
    const char* text = d.kind == Kind::nan ? (d.negative ? "-NAN" : "+NAN") : (d.negative ? "-INF" : "+INF");
    emit_field(w, cv, nullptr, 0, text, 4, 0, false);
    return;
  }
  bool large = d.kind == Kind::finite && (value >= 1e40L || value <= -1e40L);
  if (cv.letter == 'f' && !large) {
    format_fixed(w, cv, d.negative, d, precision);
  } else {
    format_exponent(w, cv, d.negative, d, precision);
  }
}

}  // namespace crt::detail
