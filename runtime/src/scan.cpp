// The scanf engine.
#include "scan.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "stream.hpp"

namespace crt::detail {
namespace {

bool is_space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

int digit_value(int c, int base) {
  int v;
  if (c >= '0' && c <= '9') v = c - '0';
  else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  else return -1;
  return v < base ? v : -1;
}

// Reads an integer of the given base (0: as %i). Digits accumulate in 64
// bits, wrapping. Returns false when no digit was found.
bool scan_integer(Source& in, int& c, int width, int base, std::uint64_t& out) {
  bool negative = false;
  int used = 0;
  auto more = [&] { return width <= 0 || used < width; };
  if ((c == '-' || c == '+') && more()) {
    negative = c == '-';
    c = in.get();
    ++used;
  }
  if (base == 0) {
    base = 10;
    if (c == '0' && more()) {
      base = 8;
      c = in.get();
      ++used;
      if ((c == 'x' || c == 'X') && more()) {
        base = 16;
        c = in.get();
        ++used;
      } else {
        // The 0 itself is a digit.
        std::uint64_t v = 0;
        while (more() && digit_value(c, base) >= 0) {
          v = v * 8 + static_cast<unsigned>(digit_value(c, base));
          c = in.get();
          ++used;
        }
        out = negative ? 0 - v : v;
        return true;
      }
    }
  } else if (base == 16 && c == '0' && more()) {
    c = in.get();
    ++used;
    if ((c == 'x' || c == 'X') && more()) {
      c = in.get();
      ++used;
    }
    std::uint64_t v = 0;
    while (more() && digit_value(c, 16) >= 0) {
      v = v * 16 + static_cast<unsigned>(digit_value(c, 16));
      c = in.get();
      ++used;
    }
    out = negative ? 0 - v : v;
    return true;
  }
  std::uint64_t v = 0;
  bool any = false;
  while (more() && digit_value(c, base) >= 0) {
    v = v * static_cast<unsigned>(base) + static_cast<unsigned>(digit_value(c, base));
    any = true;
    c = in.get();
    ++used;
  }
  out = negative ? 0 - v : v;
  return any;
}

// Collects the text of a floating-point number; returns false when it holds
// no digit.
bool scan_float_text(Source& in, int& c, int width, std::string& text) {
  int used = 0;
  auto more = [&] { return width <= 0 || used < width; };
  auto take = [&] {
    text += static_cast<char>(c);
    c = in.get();
    ++used;
  };
  if ((c == '-' || c == '+') && more()) take();
  bool digits = false;
  while (more() && c >= '0' && c <= '9') take(), digits = true;
  if (more() && c == '.') {
    take();
    while (more() && c >= '0' && c <= '9') take(), digits = true;
  }
  if (!digits) return false;
  if (more() && (c == 'e' || c == 'E')) {
    take();
    if (more() && (c == '-' || c == '+')) take();
    while (more() && c >= '0' && c <= '9') take();
  }
  return true;
}

}  // namespace

int scan(Source& in, const char* fmt, va_list args) {
  va_list ap;
  va_copy(ap, args);
  int stored = 0;
  bool input_failed = false;  // the input ended before a conversion matched
  const unsigned char* f = reinterpret_cast<const unsigned char*>(fmt);
  int c = in.get();
  auto done = [&] {
    in.unget(c);
    va_end(ap);
    return stored == 0 && input_failed ? eof : stored;
  };
  while (*f) {
    if (is_space(*f)) {
      while (is_space(*f)) ++f;
      while (is_space(c)) c = in.get();
      continue;
    }
    if (*f != '%' || f[1] == '%') {
      if (*f == '%') ++f;
      while (*f == '%' && is_space(c)) c = in.get();
      if (c == eof) {
        input_failed = true;
        return done();
      }
      if (c != *f) return done();
      c = in.get();
      ++f;
      continue;
    }
    ++f;
    bool suppress = false;
    if (*f == '*') suppress = true, ++f;
    int width = 0;
    while (*f >= '0' && *f <= '9') width = width * 10 + (*f++ - '0');
    char length = 0;
    if (*f == 'h') {
      length = 'h';
      if (*++f == 'h') length = 'H', ++f;
    } else if (*f == 'l') {
      length = 'l';
      if (*++f == 'l') length = 'q', ++f;
    } else if (*f == 'L') {
      length = 'L', ++f;
    }
    unsigned char conv = *f++;
    if (conv != 'c' && conv != '[' && conv != 'n')
      while (is_space(c)) c = in.get();
    if (c == eof && conv != 'n') {
      input_failed = true;
      return done();
    }
    switch (conv) {
      case 'd':
      case 'i':
      case 'u':
      case 'o':
      case 'x':
      case 'X': {
        int base = conv == 'o' ? 8 : (conv == 'x' || conv == 'X') ? 16 : conv == 'i' ? 0 : 10;
        std::uint64_t v;
        if (!scan_integer(in, c, width, base, v)) return done();
        if (!suppress) {
          switch (length) {
            case 'H': *va_arg(ap, signed char*) = static_cast<signed char>(v); break;
            case 'h': *va_arg(ap, short*) = static_cast<short>(v); break;
            case 'l': *va_arg(ap, long*) = static_cast<std::int32_t>(v); break;  // the target's long
            case 'q': *va_arg(ap, long long*) = static_cast<long long>(v); break;
            default: *va_arg(ap, int*) = static_cast<int>(static_cast<std::uint32_t>(v)); break;
          }
          ++stored;
        }
        break;
      }
      case 'f':
      case 'e':
      case 'g':
      case 'E':
      case 'G': {
        std::string text;
        if (!scan_float_text(in, c, width, text)) return done();
        if (!suppress) {
          if (length == 'L') *va_arg(ap, long double*) = std::strtold(text.c_str(), nullptr);
          else if (length == 'l') *va_arg(ap, double*) = std::strtod(text.c_str(), nullptr);
          else *va_arg(ap, float*) = std::strtof(text.c_str(), nullptr);
          ++stored;
        }
        break;
      }
      case 'c': {
        int n = width > 0 ? width : 1;
        char* out = suppress ? nullptr : va_arg(ap, char*);
        for (int i = 0; i < n; ++i) {
          if (c == eof) {
            if (i == 0) input_failed = true;
            return done();
          }
          if (out) out[i] = static_cast<char>(c);
          c = in.get();
        }
        if (out) ++stored;
        break;
      }
      case 's': {
        char* out = suppress ? nullptr : va_arg(ap, char*);
        int n = 0;
        while (c != eof && !is_space(c) && (width <= 0 || n < width)) {
          if (out) out[n] = static_cast<char>(c);
          ++n;
          c = in.get();
        }
        if (out) {
          out[n] = '\0';
          ++stored;
        }
        break;
      }
      case '[': {
        bool member[256] = {};
        bool invert = false;
        if (*f == '^') invert = true, ++f;
        if (*f == ']') member[']'] = true, ++f;
        while (*f && *f != ']') {
          if (f[1] == '-' && f[2] && f[2] != ']') {
            for (int k = f[0]; k <= f[2]; ++k) member[k] = true;
            f += 3;
          } else {
            member[*f++] = true;
          }
        }
        if (*f == ']') ++f;
        char* out = suppress ? nullptr : va_arg(ap, char*);
        int n = 0;
        while (c != eof && member[c] != invert && (width <= 0 || n < width)) {
          if (out) out[n] = static_cast<char>(c);
          ++n;
          c = in.get();
        }
        if (n == 0) return done();
        if (out) {
          out[n] = '\0';
          ++stored;
        }
        break;
      }
      default:
        return done();
    }
  }
  return done();
}

int StreamSource::get() { return get_byte(f_); }

void StreamSource::unget(int c) {
  if (c == eof) return;
  if (f_->rpos > f_->buf) --f_->rpos;
}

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
