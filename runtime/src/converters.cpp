// The printf converters for integers, characters, strings and pointers, and
// the field rule they share with the floating-point ones.
#include <cstdint>
#include <cstring>

#include "format.hpp"

namespace crt::detail {

namespace {
// The two characters of r, from 0 to 99, start at index r * 2: 57 is at 114 and 115.
const char digit_pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";
}  // namespace

// Fills backwards from end, two digits per division, so the caller needs up to 20 bytes free
// before end. 12345 stores 45, then 23, then a lone 1.
char* decimal_digits(char* end, std::uint64_t v) {
  char* p = end;
  while (v > 0xFFFFFFFFu) {
    unsigned r = static_cast<unsigned>(v % 100);
    v /= 100;
    p -= 2;
    p[0] = digit_pairs[r * 2];
    p[1] = digit_pairs[r * 2 + 1];
  }
  // The rest in 32 bits, which divides faster.
  auto u = static_cast<std::uint32_t>(v);
  while (u >= 100) {
    unsigned r = u % 100;
    u /= 100;
    p -= 2;
    p[0] = digit_pairs[r * 2];
    p[1] = digit_pairs[r * 2 + 1];
  }
  // Here u is below 100. A single digit goes alone to avoid a leading zero, and a v of 0 still
  // gives one '0'.
  if (u >= 10) {
    p -= 2;
    p[0] = digit_pairs[u * 2];
    p[1] = digit_pairs[u * 2 + 1];
  } else {
    *--p = static_cast<char>('0' + u);
  }
  return p;
}

std::size_t begin_field(Writer& w, const Conversion& cv, const char* prefix, std::size_t prefix_len,
                        std::size_t body_len, bool may_zero_fill) {
  std::size_t used = prefix_len + body_len;
  // Comparing first keeps the unsigned subtraction from wrapping. The width must not be negative,
  // since the cast would make it huge.
  std::size_t fill = static_cast<std::size_t>(cv.width) > used ? static_cast<std::size_t>(cv.width) - used : 0;
  if (cv.minus) {
    w.write(prefix, prefix_len);
    return fill;
  }
  // Zeros go between sign and digits, blanks before the sign: -42 in width 6 is "-00042" or "
  // -42".
  if (zero_fills(cv, may_zero_fill)) {
    w.write(prefix, prefix_len);
    w.pad('0', fill);
  } else {
    w.pad(' ', fill);
    w.write(prefix, prefix_len);
  }
  return 0;
}

void convert_integer(Writer& w, const Conversion& cv, std::uint64_t magnitude, bool negative) {
  // The longest result is 22 octal digits of a 64-bit value; zeros from a precision are padded by
  // emit_field and never stored here.
  char buf[24];
  char* end = buf + sizeof buf;
  char* first = end;
  bool signed_conv = cv.letter == 'd' || cv.letter == 'i';
  // Precision 0 writes no digit for 0.
  if (magnitude != 0 || cv.precision != 0) {
    if (signed_conv || cv.letter == 'u') first = decimal_digits(end, magnitude);
    else if (cv.letter == 'o') first = power_of_two_digits(end, magnitude, 3, lower_digits);
    else first = power_of_two_digits(end, magnitude, 4, cv.letter == 'X' ? upper_digits : lower_digits);
  }
  std::size_t len = static_cast<std::size_t>(end - first);

  char prefix[2];
  std::size_t prefix_len = 0;
  if (signed_conv) {
    if (char sign = sign_of(cv, negative)) prefix[prefix_len++] = sign;
  } else if (cv.hash && (cv.letter == 'x' || cv.letter == 'X')) {
    // The alternative form always carries its prefix, 0 included ("0x0").
    prefix[prefix_len++] = '0';
    prefix[prefix_len++] = cv.letter;
  }
  std::size_t zeros = 0;
  // Compared as int, so a precision of -1 adds no zeros.
  if (cv.precision > static_cast<int>(len)) zeros = static_cast<std::size_t>(cv.precision) - len;
  // A zero already supplied by the precision counts as the octal prefix. With len 0, first equals
  // end and must not be read, hence the test order.
  if (cv.hash && cv.letter == 'o' && zeros == 0 && (len == 0 || *first != '0')) zeros = 1;
  emit_field(w, cv, prefix, prefix_len, first, len, zeros);
}

void convert_char(Writer& w, const Conversion& cv, char c) { emit_field(w, cv, nullptr, 0, &c, 1); }

void convert_string(Writer& w, const Conversion& cv, const char* s) {
  if (!s) s = "(null)";
  std::size_t n = 0;
  // With a precision, reading stops at that many bytes, so the string needs no terminator within
  // them.
  if (cv.precision >= 0) {
    while (n < static_cast<std::size_t>(cv.precision) && s[n]) ++n;
  } else {
    n = std::strlen(s);
  }
  emit_field(w, cv, nullptr, 0, s, n);
}

void convert_pointer(Writer& w, const Conversion& cv, const void* pointer) {
  // The target's addresses are 32 bits: eight upper-case digits, no prefix.
  auto v = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(pointer));
  char buf[8];
  for (int i = 7; i >= 0; --i, v >>= 4) buf[i] = upper_digits[v & 15];
  // The final false keeps the '0' flag from filling; a wider field gets blanks.
  emit_field(w, cv, nullptr, 0, buf, 8, 0, false);
}

}  // namespace crt::detail
