// The printf engine: parsing and the integer, character, string and pointer
// conversions. The floating-point conversions are in float_format.cpp.
#include "format.hpp"

#include <cstdint>

#include "../include/crt/stdio.hpp"
#include "stream.hpp"

namespace crt::detail {
namespace {

const char lower_digits[] = "0123456789abcdef";
const char upper_digits[] = "0123456789ABCDEF";

// Writes v in the given base into the end of buf; returns the first digit.
char* to_digits(char* end, std::uint64_t v, unsigned base, const char* digits) {
  char* p = end;
  if (base == 10) {
    while (v >= 100) {
      static const char pairs[] =
          "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
          "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
          "8081828384858687888990919293949596979899";
      unsigned r = static_cast<unsigned>(v % 100);
      v /= 100;
      p -= 2;
      p[0] = pairs[r * 2];
      p[1] = pairs[r * 2 + 1];
    }
    if (v >= 10) {
      p -= 2;
      p[0] = static_cast<char>('0' + v / 10);
      p[1] = static_cast<char>('0' + v % 10);
    } else {
      *--p = static_cast<char>('0' + v);
    }
    return p;
  }
  unsigned shift = base == 16 ? 4 : 3;
  do {
    *--p = digits[v & (base - 1)];
    v >>= shift;
  } while (v);
  return p;
}

void format_integer(Writer& w, const Spec& spec, va_list& args) {
  bool is_signed = spec.conv == 'd' || spec.conv == 'i';
  std::uint64_t magnitude;
  bool negative = false;
  if (is_signed) {
    std::int64_t v;
    switch (spec.length) {
      case 'H': v = static_cast<signed char>(va_arg(args, int)); break;
      case 'h': v = static_cast<short>(va_arg(args, int)); break;
      case 'l': v = static_cast<std::int32_t>(va_arg(args, long)); break;  // the target's long is 32 bits
      case 'q': v = va_arg(args, long long); break;
      default: v = va_arg(args, int); break;
    }
    negative = v < 0;
    magnitude = negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  } else {
    switch (spec.length) {
      case 'H': magnitude = static_cast<unsigned char>(va_arg(args, unsigned)); break;
      case 'h': magnitude = static_cast<unsigned short>(va_arg(args, unsigned)); break;
      case 'l': magnitude = static_cast<std::uint32_t>(va_arg(args, unsigned long)); break;
      case 'q': magnitude = va_arg(args, unsigned long long); break;
      default: magnitude = va_arg(args, unsigned); break;
    }
  }
  unsigned base = 10;
  const char* digits = lower_digits;
  if (spec.conv == 'o') base = 8;
  if (spec.conv == 'x') base = 16;
  if (spec.conv == 'X') base = 16, digits = upper_digits;

  char buf[32];
  char* end = buf + sizeof buf;
  char* first = end;
  if (magnitude != 0 || spec.precision != 0) first = to_digits(end, magnitude, base, digits);
  std::size_t len = static_cast<std::size_t>(end - first);

  char prefix[2];
  std::size_t prefix_len = 0;
  if (is_signed) {
    if (negative) prefix[prefix_len++] = '-';
    else if (spec.plus) prefix[prefix_len++] = '+';
    else if (spec.space) prefix[prefix_len++] = ' ';
  } else if (spec.hash && base == 16) {
    // The alternative form always carries its prefix, 0 included ("0x0").
    prefix[prefix_len++] = '0';
    prefix[prefix_len++] = spec.conv;
  }
  int zeros = 0;
  if (spec.precision > static_cast<int>(len)) zeros = spec.precision - static_cast<int>(len);
  if (spec.hash && base == 8 && zeros == 0 && (len == 0 || *first != '0')) zeros = 1;
  emit_field(w, spec, prefix, prefix_len, first, len, zeros);
}

void format_pointer(Writer& w, const Spec& spec, va_list& args) {
  // The target's addresses are 32 bits: eight upper-case digits, no prefix.
  auto v = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(va_arg(args, void*)));
  char buf[8];
  for (int i = 7; i >= 0; --i, v >>= 4) buf[i] = upper_digits[v & 15];
  Spec plain = spec;
  plain.zero = false;
  emit_field(w, plain, nullptr, 0, buf, 8);
}

}  // namespace

void emit_field(Writer& w, const Spec& spec, const char* prefix, std::size_t prefix_len, const char* body,
                std::size_t body_len, int zeros) {
  int fill = spec.width - static_cast<int>(prefix_len + body_len) - zeros;
  if (fill < 0) fill = 0;
  if (spec.minus) {
    w.write(prefix, prefix_len);
    w.pad('0', zeros);
    w.write(body, body_len);
    w.pad(' ', fill);
    return;
  }
  bool zero_fill = spec.zero && (spec.precision < 0 || spec.conv == 'f' || spec.conv == 'e' || spec.conv == 'E' ||
                                 spec.conv == 'c' || spec.conv == 's');
  if (zero_fill) {
    w.write(prefix, prefix_len);
    w.pad('0', fill + zeros);
  } else {
    w.pad(' ', fill);
    w.write(prefix, prefix_len);
    w.pad('0', zeros);
  }
  w.write(body, body_len);
}

int format(Writer& w, const char* fmt, va_list args) {
  va_list ap;
  va_copy(ap, args);
  const char* p = fmt;
  for (;;) {
    const char* text = p;
    while (*p && *p != '%') ++p;
    if (p > text) w.write(text, static_cast<std::size_t>(p - text));
    if (!*p) break;
    const char* start = p++;
    Spec spec;
    for (;; ++p) {
      if (*p == '-') spec.minus = true;
      else if (*p == '+') spec.plus = true;
      else if (*p == ' ') spec.space = true;
      else if (*p == '#') spec.hash = true;
      else if (*p == '0') spec.zero = true;
      else break;
    }
    if (*p == '*') {
      spec.width = va_arg(ap, int);
      if (spec.width < 0) spec.minus = true, spec.width = -spec.width;
      ++p;
    } else {
      while (*p >= '0' && *p <= '9') spec.width = spec.width * 10 + (*p++ - '0');
    }
    if (*p == '.') {
      ++p;
      spec.precision = 0;
      if (*p == '*') {
        spec.precision = va_arg(ap, int);
        if (spec.precision < 0) spec.precision = -1;
        ++p;
      } else {
        while (*p >= '0' && *p <= '9') spec.precision = spec.precision * 10 + (*p++ - '0');
      }
    }
    if (*p == 'h') {
      spec.length = 'h';
      if (*++p == 'h') spec.length = 'H', ++p;
    } else if (*p == 'l') {
      spec.length = 'l';
      if (*++p == 'l') spec.length = 'q', ++p;
    } else if (*p == 'L') {
      spec.length = 'L';
      ++p;
    }
    spec.conv = *p;
    switch (*p) {
      case 'd':
      case 'i':
      case 'u':
      case 'o':
      case 'x':
      case 'X':
        format_integer(w, spec, ap);
        break;
      case 'c': {
        char c = static_cast<char>(va_arg(ap, int));
        emit_field(w, spec, nullptr, 0, &c, 1);
        break;
      }
      case 's': {
        const char* s = va_arg(ap, const char*);
        if (!s) s = "(null)";
        std::size_t n = 0;
        if (spec.precision >= 0) {
          while (n < static_cast<std::size_t>(spec.precision) && s[n]) ++n;
        } else {
          n = std::strlen(s);
        }
        emit_field(w, spec, nullptr, 0, s, n);
        break;
      }
      case 'p':
        format_pointer(w, spec, ap);
        break;
      case 'f':
      case 'e':
      case 'E': {
        long double v = spec.length == 'L' ? va_arg(ap, long double) : va_arg(ap, double);
        format_float(w, spec, v);
        break;
      }
      case '%':
        w.put('%');
        break;
      case '\0':
        // A lone '%' at the end of the format is written as it stands.
        w.write(start, static_cast<std::size_t>(p - start));
        va_end(ap);
        w.finish();
        return static_cast<int>(w.count());
      default:
        // An unknown conversion is written as it stands.
        w.write(start, static_cast<std::size_t>(p + 1 - start));
        break;
    }
    ++p;
  }
  va_end(ap);
  w.finish();
  return static_cast<int>(w.count());
}

std::string format_string(const char* fmt, ...) {
  StringWriter w;
  va_list args;
  va_start(args, fmt);
  format(w, fmt, args);
  va_end(args);
  return w.text;
}

namespace {

class StreamWriter final : public Writer {
 public:
  explicit StreamWriter(FILE* f) : f_(f) {}

 protected:
  void drain(const char* s, std::size_t n) override {
    if (!write_block(f_, s, n)) failed_ = true;
  }

 private:
  FILE* f_;
};

}  // namespace
}  // namespace crt::detail

namespace crt {

int vfprintf(FILE* stream, const char* format, va_list args) {
  detail::StreamWriter w(stream);
  int n = detail::format(w, format, args);
  return w.failed() ? -1 : n;
}

int printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = vfprintf(&std_out, format, args);
  va_end(args);
  return n;
}

int fprintf(FILE* stream, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = vfprintf(stream, format, args);
  va_end(args);
  return n;
}

}  // namespace crt
