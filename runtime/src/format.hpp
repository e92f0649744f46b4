// The printf engine: a parser that reads each conversion of a format into a
// Conversion, the step that takes its arguments, one converter per kind of
// conversion, and a writer that hides where the bytes go (a stream's
// buffer, or memory).
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "length.hpp"

namespace crt::detail {

// One conversion of a format, as parsed.
struct Conversion {
  bool minus = false;           // '-': left-justify
  bool plus = false;            // '+': always a sign
  bool space = false;           // ' ': a blank where there is no sign
  bool hash = false;            // '#': alternative form
  bool zero = false;            // '0': pad with zeros
  bool width_star = false;      // '*': the width is the next argument
  bool precision_star = false;  // ".*": the precision is the next argument
  int width = 0;
  int precision = -1;  // -1: none given
  Length length = Length::none;
  char letter = 0;  // the conversion letter; 0 where the format ended first
};

// Reads the conversion that follows a '%' at p (flags, width, precision,
// length modifier) into cv; returns the position of its letter, which is
// also stored in cv.letter.
const char* parse_conversion(const char* p, Conversion& cv);

// Most runs a conversion writes are a few bytes long: those are copied with
// a few fixed-size moves rather than a call.
inline void copy_bytes(char* d, const char* s, std::size_t n) {
  if (n >= 8) {
    if (n > 16) {
      std::memcpy(d, s, n);
      return;
    }
    std::memcpy(d, s, 8);
    std::memcpy(d + n - 8, s + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(d, s, 4);
    std::memcpy(d + n - 4, s + n - 4, 4);
  } else if (n > 0) {
    d[0] = s[0];
    d[n / 2] = s[n / 2];
    d[n - 1] = s[n - 1];
  }
}

inline void fill_bytes(char* d, char c, std::size_t n) {
  if (n > 16) {
    std::memset(d, c, n);
  } else if (n >= 8) {
    std::uint64_t v = 0x0101010101010101ull * static_cast<unsigned char>(c);
    std::memcpy(d, &v, 8);
    std::memcpy(d + n - 8, &v, 8);
  } else if (n >= 4) {
    std::uint32_t v = 0x01010101u * static_cast<unsigned char>(c);
    std::memcpy(d, &v, 4);
    std::memcpy(d + n - 4, &v, 4);
  } else if (n > 0) {
    d[0] = c;
    d[n / 2] = c;
    d[n - 1] = c;
  }
}

// Where formatted bytes go. The converters store into [pos, end) directly;
// only when that room is used up does the writer's drain function take the
// bytes and give new room, so the common case is a compare and a copy.
class Writer {
 public:
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  void put(char c) {
    if (pos_ == end_) make_room();
    *pos_++ = c;
  }
  void write(const char* s, std::size_t n) {
    if (n <= static_cast<std::size_t>(end_ - pos_)) {
      copy_bytes(pos_, s, n);
      pos_ += n;
      return;
    }
    write_slow(s, n);
  }
  void pad(char c, std::size_t n) {
    if (n <= static_cast<std::size_t>(end_ - pos_)) {
      fill_bytes(pos_, c, n);
      pos_ += n;
      return;
    }
    pad_slow(c, n);
  }
  // Bytes written so far, including those not yet drained.
  std::size_t count() const { return count_ + static_cast<std::size_t>(pos_ - base_); }
  // Hands on what is still pending; the writer takes nothing more after it.
  void finish() {
    char* s = base_;
    std::size_t n = static_cast<std::size_t>(pos_ - base_);
    count_ += n;
    base_ = pos_;
    drain_(*this, s, n, true);
  }
  bool failed() const { return failed_; }

 protected:
  // Takes the n bytes at s, written since the room was last set, and sets
  // new room with set_room (at least one byte) unless `last` is true.
  using Drain = void (*)(Writer& w, char* s, std::size_t n, bool last);

  explicit Writer(Drain drain) : drain_(drain) {}
  ~Writer() = default;

  void set_room(char* begin, char* end) {
    base_ = pos_ = begin;
    end_ = end;
  }
  bool failed_ = false;

 private:
  void make_room() {
    char* s = base_;
    std::size_t n = static_cast<std::size_t>(pos_ - base_);
    count_ += n;
    drain_(*this, s, n, false);
  }
  void write_slow(const char* s, std::size_t n);
  void pad_slow(char c, std::size_t n);

  Drain drain_;
  char* base_ = nullptr;
  char* pos_ = nullptr;
  char* end_ = nullptr;
  std::size_t count_ = 0;
};

// Formats into w; returns the number of bytes written.
int format(Writer& w, const char* fmt, va_list args);

// The converters, one for each kind of conversion, each given the value
// its argument holds.
//   d, i, u, o, x, X: the magnitude and, for d and i, whether it is negative.
void convert_integer(Writer& w, const Conversion& cv, std::uint64_t magnitude, bool negative);
void convert_char(Writer& w, const Conversion& cv, char c);
void convert_string(Writer& w, const Conversion& cv, const char* s);
void convert_pointer(Writer& w, const Conversion& cv, const void* pointer);
//   f, e, E: the value in 80-bit precision.
void convert_float(Writer& w, const Conversion& cv, long double value);

// The field rules every converter follows.

// The sign written before a number: '-', '+' (with the '+' flag), ' ' (with
// the ' ' flag), or none (0).
inline char sign_of(const Conversion& cv, bool negative) {
  if (negative) return '-';
  if (cv.plus) return '+';
  if (cv.space) return ' ';
  return 0;
}

// Whether the width is made up with zeros after the sign or prefix (the '0'
// flag) rather than with blanks before it. A left-justified field has its
// blanks after it; an integer with a precision, a pointer and the text of
// an infinity or NaN (may_zero_fill false) are never filled with zeros.
inline bool zero_fills(const Conversion& cv, bool may_zero_fill) {
  if (!cv.zero || cv.minus || !may_zero_fill) return false;
  switch (cv.letter) {
    case 'd':
    case 'i':
    case 'u':
    case 'o':
    case 'x':
    case 'X':
      return cv.precision < 0;
    default:
      return true;
  }
}

// Writes what goes before a field's body of body_len bytes (the blanks or
// zeros that make up the width, and the sign or prefix); returns the blanks
// that go after the body.
std::size_t begin_field(Writer& w, const Conversion& cv, const char* prefix, std::size_t prefix_len,
                        std::size_t body_len, bool may_zero_fill = true);

// A whole field: the sign or prefix, `zeros` leading zeros (of a precision),
// then the body, padded to the conversion's width.
inline void emit_field(Writer& w, const Conversion& cv, const char* prefix, std::size_t prefix_len, const char* body,
                       std::size_t body_len, std::size_t zeros = 0, bool may_zero_fill = true) {
  std::size_t after = 0;
  if (static_cast<std::size_t>(cv.width) > prefix_len + zeros + body_len) {
    after = begin_field(w, cv, prefix, prefix_len, zeros + body_len, may_zero_fill);
  } else if (prefix_len) {
    w.write(prefix, prefix_len);
  }
  if (zeros) w.pad('0', zeros);
  w.write(body, body_len);
  if (after) w.pad(' ', after);
}

// Writes v in decimal just before end; returns its first digit.
char* decimal_digits(char* end, std::uint64_t v);

inline constexpr char lower_digits[] = "0123456789abcdef";
inline constexpr char upper_digits[] = "0123456789ABCDEF";

// Writes v in base 8 or 16 (shift 3 or 4) just before end with the given
// digit characters; returns its first digit.
inline char* power_of_two_digits(char* end, std::uint64_t v, unsigned shift, const char* digits) {
  char* p = end;
  unsigned mask = (1u << shift) - 1;
  do {
    *--p = digits[v & mask];
    v >>= shift;
  } while (v);
  return p;
}

// 10^n (0 <= n <= 5000) rounded to a 64-bit significand, nearest: the value
// is mantissa × 2^exponent with the top bit of the mantissa set.
struct Binary {
  std::uint64_t mantissa;
  int exponent;
};
Binary power_of_ten(int n);

}  // namespace crt::detail
