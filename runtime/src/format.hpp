// The printf engine: one parser, one converter per kind of conversion, and a
// writer that hides where the bytes go (a stream's buffer, or memory).
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace crt::detail {

// One conversion of a format, as parsed.
struct Conversion {
  bool minus = false;  // '-': left-justify
  bool plus = false;   // '+': always a sign
  bool space = false;  // ' ': a blank where there is no sign
  bool hash = false;   // '#': alternative form
  bool zero = false;   // '0': pad with zeros
  int width = 0;
  int precision = -1;  // -1: none given
  char length = 0;     // 0, 'h' (hh is 'H'), 'l', 'q' (ll), 'L'
  char letter = 0;
};

// Where formatted bytes go. The converters store into [pos, end) directly;
// only when that room is used up does the derived writer take the bytes
// and give new room (drain), so the common case is a compare and a copy.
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
    drain(s, n, true);
  }
  bool failed() const { return failed_; }

 protected:
  Writer() = default;
  ~Writer() = default;

  // Takes the n bytes at s, written since the room was last set, and sets
  // new room with set_room (at least one byte) unless `last` is true.
  virtual void drain(char* s, std::size_t n, bool last) = 0;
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
    drain(s, n, false);
  }
  // Most runs a conversion writes are a few bytes long: those are copied with
  // a few fixed-size moves rather than a call.
  static void copy_bytes(char* d, const char* s, std::size_t n) {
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
  static void fill_bytes(char* d, char c, std::size_t n) {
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
  void write_slow(const char* s, std::size_t n);
  void pad_slow(char c, std::size_t n);

  char* base_ = nullptr;
  char* pos_ = nullptr;
  char* end_ = nullptr;
  std::size_t count_ = 0;
};

// Collects the output in a string (for the tests).
class StringWriter final : public Writer {
 public:
  StringWriter() { set_room(buf_, buf_ + sizeof buf_); }
  std::string text;

 protected:
  void drain(char* s, std::size_t n, bool last) override {
    text.append(s, n);
    if (!last) set_room(buf_, buf_ + sizeof buf_);
  }

 private:
  char buf_[256];
};

// Formats into w; returns the number of bytes written.
int format(Writer& w, const char* fmt, va_list args);

// Writes v in decimal just before end; returns its first digit.
char* decimal_digits(char* end, std::uint64_t v);

// The floating-point conversions (f, e, E) of a value in 80-bit precision.
void format_float(Writer& w, const Conversion& cv, long double value);

// A converted field (sign or prefix, leading zeros, then the body) padded
// to the conversion's width; the padding is out of line.
void emit_padded(Writer& w, const Conversion& cv, const char* prefix, std::size_t prefix_len, const char* body,
                 std::size_t body_len, std::size_t zeros, std::size_t fill);

inline void emit_field(Writer& w, const Conversion& cv, const char* prefix, std::size_t prefix_len, const char* body,
                       std::size_t body_len, std::size_t zeros = 0) {
  std::size_t used = prefix_len + body_len + zeros;
  if (static_cast<std::size_t>(cv.width) > used) {
    emit_padded(w, cv, prefix, prefix_len, body, body_len, zeros, static_cast<std::size_t>(cv.width) - used);
    return;
  }
  if (prefix_len) w.write(prefix, prefix_len);
  if (zeros) w.pad('0', zeros);
  w.write(body, body_len);
}

// 10^n (0 <= n <= 5000) rounded to a 64-bit significand, nearest: the value
// is mantissa × 2^exponent with the top bit of the mantissa set.
struct Binary {
  std::uint64_t mantissa;
  int exponent;
};
Binary power_of_ten(int n);

// For the tests: formats into a string.
std::string format_string(const char* fmt, ...);

}  // namespace crt::detail
