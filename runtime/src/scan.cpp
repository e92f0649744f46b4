// scanf and fscanf: the scanf engine over a stream.
#include "scan.hpp"

#include "scan_engine.hpp"

namespace crt::detail {

template int scan<StreamSource>(StreamSource&, const char*, va_list);

}  // namespace crt::detail

namespace crt {

int vfscanf(FILE* stream, const char* format, va_list args) {
  detail::StreamSource in(stream);
  return detail::scan(in, format, args);
}

int scanf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = vfscanf(&std_in, format, args);
  va_end(args);
  return n;
}

int fscanf(FILE* stream, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = vfscanf(stream, format, args);
  va_end(args);
  return n;
}

}  // namespace crt
