// The scanf engine itself, for any source of bytes (see scan.hpp).
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "length.hpp"
#include "scan.hpp"
#include "target.hpp"

namespace crt::detail {
namespace scanning {

inline int digit_value(int c, int base) {
  int v;
  if (c >= '0' && c <= '9') v = c - '0';
  else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  else return -1;
  return v < base ? v : -1;
}

// One byte of lookahead over a source, read only when a step asks to see it.
template <class Source>
class Reader {
 public:
  explicit Reader(Source& src) : src_(src) {}
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  ~Reader() {
    if (have_) src_.unget(c_);
  }
  int peek() {
    if (!have_) {
      c_ = src_.get();
      have_ = true;
    }
    return c_;
  }
  void next() {
    have_ = false;
    ++count_;
  }
  long count() const { return count_; }

 private:
  Source& src_;
  int c_ = eof;
  bool have_ = false;
  long count_ = 0;
};

// A conversion's field: at most `width` bytes (0: no limit).
template <class Source>
class Field {
 public:
  Field(Reader<Source>& in, int width) : in_(in), left_(width > 0 ? width : -1) {}
  // The next byte of the field, or EOF at its end (the width reached, or
  // the input ended).
  int peek() { return left_ == 0 ? eof : in_.peek(); }
  void next() {
    in_.next();
    if (left_ > 0) --left_;
  }

 private:
  Reader<Source>& in_;
  int left_;
};

// One conversion of a scanf format, as parsed.
struct Directive {
  bool suppress = false;  // '*': read, but store nothing
  int width = 0;          // 0: none given
  Length length = Length::none;
  unsigned char conv = 0;
};

// Reads the conversion after a '%' at f; returns the position after its
// letter.
inline const unsigned char* parse_directive(const unsigned char* f, Directive& directive) {
  if (*f == '*') directive.suppress = true, ++f;
  while (*f >= '0' && *f <= '9') {
    if (directive.width < 100000000) directive.width = directive.width * 10 + (*f - '0');
    ++f;
  }
  f = parse_length(f, directive.length, true);
  directive.conv = *f;
  if (*f) ++f;
  return f;
}

// An integer in the given base (0: as %i, from its prefix). Digits
// accumulate in 64 bits, wrapping. False when no digit was found.
template <class Source>
bool scan_integer(Field<Source>& in, int base, std::uint64_t& out) {
  bool negative = false;
  int c = in.peek();
  if (c == '-' || c == '+') {
    negative = c == '-';
    in.next();
  }
  bool any = false;
  if ((base == 0 || base == 16) && in.peek() == '0') {
    in.next();
    any = true;  // the 0 is a digit even when an x follows it
    c = in.peek();
    if (c == 'x' || c == 'X') {
      in.next();
      base = 16;
    } else if (base == 0) {
      base = 8;
    }
  }
  if (base == 0) base = 10;
  std::uint64_t v = 0;
  for (int d; (d = digit_value(in.peek(), base)) >= 0; in.next()) {
    v = v * static_cast<unsigned>(base) + static_cast<unsigned>(d);
    any = true;
  }
  out = negative ? 0 - v : v;
  return any;
}

inline void store_integer(const Directive& directive, va_list& ap, std::uint64_t v) {
  bool is_signed = directive.conv == 'd' || directive.conv == 'i';
  switch (directive.length) {
    case Length::hh: *va_arg(ap, signed char*) = static_cast<signed char>(v); break;
    case Length::h: *va_arg(ap, short*) = static_cast<short>(v); break;
    case Length::l:
      if (is_signed) *va_arg(ap, long*) = static_cast<target::long_type>(static_cast<target::ulong_type>(v));
      else *va_arg(ap, unsigned long*) = static_cast<target::ulong_type>(v);
      break;
    case Length::ll:
    case Length::L: *va_arg(ap, long long*) = static_cast<long long>(v); break;
    default: *va_arg(ap, int*) = static_cast<int>(static_cast<std::uint32_t>(v)); break;
  }
}

// A floating-point number as read, rewritten for strtod as the digits that
// decide its value and a decimal exponent: [-].DIGITSe[-]N, the first digit
// not 0. A number of any length fits: past the first max_digits
// significant digits, each further digit of the integer part only adds to
// the exponent, and a non-zero digit among those dropped stands as one
// final 1, which keeps the value strictly between the digits kept and the
// next number at that place, as the whole number is. That leaves the
// rounding as it was for every float and double: a halfway point between
// two of them has at most 767 significant digits. (A long double could
// round otherwise only from a number of more than 800 significant digits
// within 10^-800 of one of its own halfway points.)
class FloatText {
 public:
  static constexpr int max_digits = 800;

  void sign(int c) { negative_ = c == '-'; }
  void digit(int c, bool fraction) {
    if (kept_ == 0 && c == '0') {
      if (fraction) --point_;  // a zero after the point and before any other digit
      return;
    }
    if (!fraction) ++point_;
    if (kept_ < max_digits) digits_[kept_++] = static_cast<char>(c);
    else if (c != '0') sticky_ = true;
  }
  void exponent_sign(int c) { exponent_negative_ = c == '-'; }
  void exponent_digit(int c) {
    if (exponent_ < 1000000000) exponent_ = exponent_ * 10 + (c - '0');
  }
  // The text; the object holds it.
  const char* c_str() {
    char* p = text_;
    if (negative_) *p++ = '-';
    if (kept_ == 0) {
      *p++ = '0';
      *p = '\0';
      return text_;
    }
    *p++ = '.';
    for (int i = 0; i < kept_; ++i) *p++ = digits_[i];
    if (sticky_) *p++ = '1';
    // Beyond 10^±99999 every value is infinite or 0 whatever its digits.
    long long e = point_ + (exponent_negative_ ? -exponent_ : exponent_);
    if (e > 99999) e = 99999;
    if (e < -99999) e = -99999;
    *p++ = 'e';
    if (e < 0) *p++ = '-', e = -e;
    char digits[8];
    int n = 0;
    do digits[n++] = static_cast<char>('0' + e % 10);
    while ((e /= 10) != 0);
    while (n > 0) *p++ = digits[--n];
    *p = '\0';
    return text_;
  }

 private:
  bool negative_ = false;
  bool sticky_ = false;
  bool exponent_negative_ = false;
  int kept_ = 0;
  long long point_ = 0;  // the decimal exponent of the place before the first digit kept
  long long exponent_ = 0;
  char digits_[max_digits];
  char text_[1 + 1 + max_digits + 1 + 2 + 6 + 1];  // sign, point, digits, sticky 1, e and sign, exponent, NUL
};

// A floating-point number: sign, digits, point, digits, exponent. False
// when it holds no digit.
template <class Source>
bool scan_float(Field<Source>& in, FloatText& text) {
  auto is_digit = [&] { return in.peek() >= '0' && in.peek() <= '9'; };
  if (in.peek() == '-' || in.peek() == '+') {
    text.sign(in.peek());
    in.next();
  }
  bool digits = false;
  for (; is_digit(); in.next()) text.digit(in.peek(), false), digits = true;
  if (in.peek() == '.') {
    in.next();
    for (; is_digit(); in.next()) text.digit(in.peek(), true), digits = true;
  }
  if (!digits) return false;
  if (in.peek() == 'e' || in.peek() == 'E') {
    in.next();
    if (in.peek() == '-' || in.peek() == '+') {
      text.exponent_sign(in.peek());
      in.next();
    }
    for (; is_digit(); in.next()) text.exponent_digit(in.peek());
  }
  return true;
}

// %c: `width` bytes (1 when none is given), white space included. False
// when the input ends first.
template <class Source>
bool scan_chars(Field<Source>& field, int width, char* out) {
  int n = width > 0 ? width : 1;
  for (int i = 0; i < n; ++i) {
    int c = field.peek();
    if (c == eof) return false;
    if (out) out[i] = static_cast<char>(c);
    field.next();
  }
  return true;
}

// %s: the bytes up to the next white space, then a terminator.
template <class Source>
void scan_word(Field<Source>& field, char* out) {
  std::size_t n = 0;
  for (int c; (c = field.peek()) != eof && !target::is_space(c); field.next())
    if (out) out[n++] = static_cast<char>(c);
  if (out) out[n] = '\0';
}

// The set of a %[ conversion, from the format after the '['; returns the
// position after its ']'.
inline const unsigned char* parse_set(const unsigned char* f, bool (&member)[256], bool& invert) {
  if (*f == '^') invert = true, ++f;
  if (*f == ']') member[']'] = true, ++f;
  while (*f && *f != ']') {
    if (f[1] == '-' && f[2] && f[2] != ']' && f[0] <= f[2]) {
      for (int k = f[0]; k <= f[2]; ++k) member[k] = true;
      f += 3;
    } else {
      member[*f++] = true;
    }
  }
  if (*f == ']') ++f;
  return f;
}

// %[: the bytes of the set (or, inverted, not of it), then a terminator.
// False when not one byte is of it.
template <class Source>
bool scan_set(Field<Source>& field, const bool (&member)[256], bool invert, char* out) {
  std::size_t n = 0;
  for (int c; (c = field.peek()) != eof && member[c] != invert; field.next()) {
    if (out) out[n] = static_cast<char>(c);
    ++n;
  }
  if (n > 0 && out) out[n] = '\0';
  return n > 0;
}

}  // namespace scanning

template <class Source>
int scan(Source& src, const char* format, va_list args) {
  using namespace scanning;
  va_list ap;
  va_copy(ap, args);
  Reader<Source> in(src);
  int stored = 0;
  bool converted = false;  // a conversion (stored or not) is complete
  bool input_failed = false;
  const unsigned char* f = reinterpret_cast<const unsigned char*>(format);
  while (*f) {
    if (target::is_space(*f)) {
      // White space in the format matches any amount of it, none included.
      while (target::is_space(*f)) ++f;
      while (target::is_space(in.peek())) in.next();
      continue;
    }
    if (*f != '%') {
      int c = in.peek();
      if (c == eof) {
        input_failed = true;
        break;
      }
      if (c != *f) break;
      in.next();
      ++f;
      continue;
    }
    Directive directive;
    f = parse_directive(f + 1, directive);
    if (directive.conv == 'n') {
      if (!directive.suppress) *va_arg(ap, int*) = static_cast<int>(in.count());
      continue;
    }
    if (directive.conv != 'c' && directive.conv != '[')
      while (target::is_space(in.peek())) in.next();
    if (in.peek() == eof) {
      input_failed = true;
      break;
    }
    Field<Source> field(in, directive.width);
    bool ok = true;
    switch (directive.conv) {
      case '%':
        ok = field.peek() == '%';
        if (ok) field.next();
        break;
      case 'd':
      case 'i':
      case 'u':
      case 'o':
      case 'x':
      case 'X': {
        int base = directive.conv == 'o'                             ? 8
                   : (directive.conv == 'x' || directive.conv == 'X') ? 16
                   : directive.conv == 'i'                            ? 0
                                                                      : 10;
        std::uint64_t v;
        ok = scan_integer(field, base, v);
        if (ok && !directive.suppress) store_integer(directive, ap, v);
        break;
      }
      case 'f':
      case 'e':
      case 'g':
      case 'E':
      case 'G': {
        FloatText text;
        ok = scan_float(field, text);
        if (ok && !directive.suppress) {
          if (directive.length == Length::L) *va_arg(ap, long double*) = std::strtold(text.c_str(), nullptr);
          else if (directive.length == Length::l) *va_arg(ap, double*) = std::strtod(text.c_str(), nullptr);
          else *va_arg(ap, float*) = std::strtof(text.c_str(), nullptr);
        }
        break;
      }
      case 'c':
        // No white space is skipped; the width is the number of bytes.
        ok = scan_chars(field, directive.width, directive.suppress ? nullptr : va_arg(ap, char*));
        if (!ok) input_failed = true;
        break;
      case 's':
        scan_word(field, directive.suppress ? nullptr : va_arg(ap, char*));
        break;
      case '[': {
        bool member[256] = {};
        bool invert = false;
        f = parse_set(f, member, invert);
        ok = scan_set(field, member, invert, directive.suppress ? nullptr : va_arg(ap, char*));
        break;
      }
      default:
        ok = false;  // a conversion this library does not know
        break;
    }
    if (!ok) break;
    if (directive.conv != '%') {
      converted = true;
      if (!directive.suppress) ++stored;
    }
  }
  va_end(ap);
  return input_failed && !converted ? eof : stored;
}

}  // namespace crt::detail
