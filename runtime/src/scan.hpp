// The scanf engine, shared by scanf and fscanf. It reads through a source
// (a stream, or memory in the tests) and never reads a byte further than
// the conversion needs to see: a conversion ends on the byte after it, which
// is given back, so nothing waits for input that the format does not ask for.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>

#include "../include/crt/stdio.hpp"
#include "stream.hpp"

namespace crt::detail {

// Bytes from a stream; unget gives back the byte just read (still in the
// buffer just before rpos).
class StreamSource {
 public:
  explicit StreamSource(FILE* f) : f_(f) {}
  int get() { return get_byte(f_); }
  void unget(int c) {
    if (c != eof) --f_->rpos;
  }

 private:
  FILE* f_;
};

// Bytes from memory, for the tests.
class StringSource {
 public:
  explicit StringSource(std::string text) : text_(std::move(text)) {}
  int get() { return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_++]) : eof; }
  void unget(int c) {
    if (c != eof && pos_ > 0) --pos_;
  }
  std::string rest() const { return text_.substr(pos_); }

 private:
  std::string text_;
  std::size_t pos_ = 0;
};

// Returns the number of conversions stored, or EOF when the input ended (or
// failed) before the first conversion was complete.
template <class Source>
int scan(Source& in, const char* format, va_list args);

extern template int scan<StreamSource>(StreamSource&, const char*, va_list);
extern template int scan<StringSource>(StringSource&, const char*, va_list);

}  // namespace crt::detail
