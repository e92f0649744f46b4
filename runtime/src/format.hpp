// The printf engine: one parser, one converter per kind of conversion, and a
// writer that hides where the bytes go (a stream, or memory in the tests).
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstring>
#include <string>

namespace crt::detail {

// One conversion of a format, as parsed.
struct Spec {
  bool minus = false;  // '-': left-justify
  bool plus = false;   // '+': always a sign
  bool space = false;  // ' ': a blank where there is no sign
  bool hash = false;   // '#': alternative form
  bool zero = false;   // '0': pad with zeros
  int width = 0;
  int precision = -1;  // -1: none given
  char length = 0;     // 0, 'h' (hh is 'H'), 'l', 'q' (ll), 'L'
  char conv = 0;
};

// Collects output in a small buffer and hands it on in blocks.
class Writer {
 public:
  Writer() = default;
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  virtual ~Writer() = default;

  void put(char c) {
    if (used_ == sizeof buf_) drain_buffer();
    buf_[used_++] = c;
  }
  void write(const char* s, std::size_t n) {
    if (n == 0) return;
    if (n > sizeof buf_ - used_) {
      drain_buffer();
      if (n > sizeof buf_) {
        count_ += n;
        drain(s, n);
        return;
      }
    }
    std::memcpy(buf_ + used_, s, n);
    used_ += n;
  }
  void pad(char c, int n) {
    while (n > 0) {
      if (used_ == sizeof buf_) drain_buffer();
      std::size_t room = sizeof buf_ - used_;
      std::size_t take = static_cast<std::size_t>(n) < room ? static_cast<std::size_t>(n) : room;
      std::memset(buf_ + used_, c, take);
      used_ += take;
      n -= static_cast<int>(take);
    }
  }
  // Bytes written so far, including those still in the buffer.
  std::size_t count() const { return count_ + used_; }
  void finish() { drain_buffer(); }
  bool failed() const { return failed_; }

 protected:
  virtual void drain(const char* s, std::size_t n) = 0;
  bool failed_ = false;

 private:
  void drain_buffer() {
    if (used_) {
      count_ += used_;
      drain(buf_, used_);
      used_ = 0;
    }
  }
  char buf_[512];
  std::size_t used_ = 0;
  std::size_t count_ = 0;
};

class StringWriter final : public Writer {
 public:
  std::string text;

 protected:
  void drain(const char* s, std::size_t n) override { text.append(s, n); }
};

// Formats into w; returns the number of bytes written.
int format(Writer& w, const char* fmt, va_list args);

// The floating-point conversions (f, e, E) of a value in 80-bit precision.
void format_float(Writer& w, const Spec& spec, long double value);

// Pads a converted field (sign or prefix, then digits) to the spec's width.
void emit_field(Writer& w, const Spec& spec, const char* prefix, std::size_t prefix_len, const char* body,
                std::size_t body_len, int zeros = 0);

// For the tests: formats into a string.
std::string format_string(const char* fmt, ...);

}  // namespace crt::detail
