// What the tests of the printf and scanf engines run them on: a writer that
// collects the output in a string, and a source of bytes from a string.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>
#include <utility>

#include "format.hpp"
#include "scan_engine.hpp"

namespace engine_support {

// Collects the output in a string.
class StringWriter final : public crt::detail::Writer {
 public:
  StringWriter() : Writer(drain) { set_room(buf_, buf_ + sizeof buf_); }
  std::string text;

 private:
  static void drain(Writer& w, char* s, std::size_t n, bool last) {
    auto& self = static_cast<StringWriter&>(w);
    self.text.append(s, n);
    if (!last) self.set_room(self.buf_, self.buf_ + sizeof self.buf_);
  }

  char buf_[256];
};

// Formats into a string.
inline std::string format_string(const char* fmt, ...) {
  StringWriter w;
  va_list args;
  va_start(args, fmt);
  crt::detail::format(w, fmt, args);
  va_end(args);
  return w.text;
}

// Bytes from a string, for the scanf engine.
class StringSource {
 public:
  explicit StringSource(std::string text) : text_(std::move(text)) {}
  int get() { return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_++]) : crt::eof; }
  void unget(int c) {
    if (c != crt::eof && pos_ > 0) --pos_;
  }
  std::string rest() const { return text_.substr(pos_); }

 private:
  std::string text_;
  std::size_t pos_ = 0;
};

}  // namespace engine_support
