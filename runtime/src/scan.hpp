// The scanf engine, shared by scanf and fscanf. It reads through a source
// (a stream, or any other source of bytes with get and unget) and never
// reads a byte further than the conversion needs to see: a conversion ends
// on the byte after it, which is given back, so nothing waits for input
// that the format does not ask for.
#pragma once

#include <cstdarg>

#include "../include/crt/stdio.hpp"
#include "stream.hpp"

namespace crt::detail {

// Bytes from a stream; unget gives back the byte just read (still in the
// buffer just before rpos).
class StreamSource {
 public:
  explicit StreamSource(FILE* f) : f_(f) {}
  int get() { return getc(f_); }
  void unget(int c) {
    if (c != eof) --f_->rpos;
  }

 private:
  FILE* f_;
};

// Returns the number of conversions stored, or EOF when the input ended (or
// failed) before the first conversion was complete. Defined in
// scan_engine.hpp.
template <class Source>
int scan(Source& in, const char* format, va_list args);

extern template int scan<StreamSource>(StreamSource&, const char*, va_list);

}  // namespace crt::detail
