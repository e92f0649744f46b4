// The printf engine: parsing and the integer, character, string and pointer
// conversions. The floating-point conversions are in float_format.cpp.
#include "format.hpp"

#include <climits>
#include <cstdint>
#include <string.h>

#include "../include/crt/stdio.hpp"
#include "stream.hpp"

namespace crt::detail {
namespace {

const char lower_digits[] = "0123456789abcdef";
const char upper_digits[] = "0123456789ABCDEF";

// Writes v in base 8 or 16 into the end of buf; returns the first digit.
char* power_of_two_digits(char* end, std::uint64_t v, unsigned shift, const char* digits) {
  char* p = end;
  unsigned mask = (1u << shift) - 1;
  do {
    *--p = digits[v & mask];
    v >>= shift;
  } while (v);
  return p;
}

// d, i, u, o, x, X: the magnitude and, for d and i, whether it is negative.
void format_integer(Writer& w, const Conversion& cv, std::uint64_t magnitude, bool negative) {
  char buf[24];
  char* end = buf + sizeof buf;
  char* first = end;
  bool signed_conv = cv.letter == 'd' || cv.letter == 'i';
  // Precision 0 writes no digit for 0.
  if (magnitude != 0 || cv.precision != 0) {
    if (signed_conv || cv.letter == 'u') first = decimal_digits(end, magnitude);
    else if (cv.letter == 'o') first = power_of_two_digits(end, magnitude, 3, lower_digits);
    else first = power_of_two_digits(end, magnitude, 4, cv.letter == 'X' ? upper_digits : lower_digits);
  }
  std::size_t len = static_cast<std::size_t>(end - first);

  char prefix[2];
  std::size_t prefix_len = 0;
  if (signed_conv) {
    if (negative) prefix[prefix_len++] = '-';
    else if (cv.plus) prefix[prefix_len++] = '+';
    else if (cv.space) prefix[prefix_len++] = ' ';
  } else if (cv.hash && (cv.letter == 'x' || cv.letter == 'X')) {
    // The alternative form always carries its prefix, 0 included ("0x0").
    prefix[prefix_len++] = '0';
    prefix[prefix_len++] = cv.letter;
  }
  std::size_t zeros = 0;
  if (cv.precision > static_cast<int>(len)) zeros = static_cast<std::size_t>(cv.precision) - len;
  if (cv.hash && cv.letter == 'o' && zeros == 0 && (len == 0 || *first != '0')) zeros = 1;
  emit_field(w, cv, prefix, prefix_len, first, len, zeros);
}

void format_pointer(Writer& w, const Conversion& cv, const void* pointer) {
  // The target's addresses are 32 bits: eight upper-case digits, no prefix.
  auto v = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(pointer));
  char buf[8];
  for (int i = 7; i >= 0; --i, v >>= 4) buf[i] = upper_digits[v & 15];
  Conversion plain = cv;
  plain.zero = false;
  emit_field(w, plain, nullptr, 0, buf, 8);
}

void format_string_arg(Writer& w, const Conversion& cv, const char* s) {
  if (!s) s = "(null)";
  std::size_t n = 0;
  if (cv.precision >= 0) {
    while (n < static_cast<std::size_t>(cv.precision) && s[n]) ++n;
  } else {
    n = std::strlen(s);
  }
  emit_field(w, cv, nullptr, 0, s, n);
}

// A width or precision written in the format; one too large for an int
// stays at the largest.
int read_count(const char*& p) {
  int n = 0;
  for (; *p >= '0' && *p <= '9'; ++p) n = n > (INT_MAX - 9) / 10 ? INT_MAX : n * 10 + (*p - '0');
  return n;
}

}  // namespace

namespace {
const char digit_pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";
}  // namespace

char* decimal_digits(char* end, std::uint64_t v) {
  char* p = end;
  while (v > 0xFFFFFFFFu) {
    unsigned r = static_cast<unsigned>(v % 100);
    v /= 100;
    p -= 2;
    p[0] = digit_pairs[r * 2];
    p[1] = digit_pairs[r * 2 + 1];
  }
  // The rest in 32 bits, which divides faster.
  auto u = static_cast<std::uint32_t>(v);
  while (u >= 100) {
    unsigned r = u % 100;
    u /= 100;
    p -= 2;
    p[0] = digit_pairs[r * 2];
    p[1] = digit_pairs[r * 2 + 1];
  }
  if (u >= 10) {
    p -= 2;
    p[0] = digit_pairs[u * 2];
    p[1] = digit_pairs[u * 2 + 1];
  } else {
    *--p = static_cast<char>('0' + u);
  }
  return p;
}


void emit_padded(Writer& w, const Conversion& cv, const char* prefix, std::size_t prefix_len, const char* body,
                 std::size_t body_len, std::size_t zeros, std::size_t fill) {
  if (cv.minus) {
    w.write(prefix, prefix_len);
    w.pad('0', zeros);
    w.write(body, body_len);
    w.pad(' ', fill);
    return;
  }
  bool zero_fill = cv.zero && (cv.precision < 0 || cv.letter == 'c' || cv.letter == 's');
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

void Writer::write_slow(const char* s, std::size_t n) {
  for (;;) {
    std::size_t room = static_cast<std::size_t>(end_ - pos_);
    if (n <= room) break;
    std::memcpy(pos_, s, room);
    pos_ += room;
    s += room;
    n -= room;
    make_room();
  }
  std::memcpy(pos_, s, n);
  pos_ += n;
}

void Writer::pad_slow(char c, std::size_t n) {
  for (;;) {
    std::size_t room = static_cast<std::size_t>(end_ - pos_);
    if (n <= room) break;
    std::memset(pos_, c, room);
    pos_ += room;
    n -= room;
    make_room();
  }
  std::memset(pos_, c, n);
  pos_ += n;
}

// Each argument is taken here, in the order of the format, and handed to
// the converter of its kind.
int format(Writer& w, const char* fmt, va_list args) {
  const char* p = fmt;
  for (;;) {
    if (*p != '%') {
      if (!*p) break;
      const char* text = p;
      p = strchrnul(p + 1, '%');
      w.write(text, static_cast<std::size_t>(p - text));
      if (!*p) break;
    }
    const char* start = p++;
    Conversion cv;
    // Flags, width and precision are all below 'A'; a plain conversion
    // such as "%d" skips them at once.
    if (static_cast<unsigned char>(*p) < 'A') {
      for (;; ++p) {
        if (*p == '-') cv.minus = true;
        else if (*p == '+') cv.plus = true;
        else if (*p == ' ') cv.space = true;
        else if (*p == '#') cv.hash = true;
        else if (*p == '0') cv.zero = true;
        else break;
      }
      if (*p == '*') {
        int width = va_arg(args, int);
        if (width < 0) cv.minus = true, width = width == INT_MIN ? INT_MAX : -width;
        cv.width = width;
        ++p;
      } else {
        cv.width = read_count(p);
      }
      if (*p == '.') {
        ++p;
        if (*p == '*') {
          cv.precision = va_arg(args, int);
          if (cv.precision < 0) cv.precision = -1;
          ++p;
        } else {
          cv.precision = read_count(p);
        }
      }
    }
    if (*p == 'h') {
      cv.length = 'h';
      if (*++p == 'h') cv.length = 'H', ++p;
    } else if (*p == 'l') {
      cv.length = 'l';
      if (*++p == 'l') cv.length = 'q', ++p;
    } else if (*p == 'L') {
      cv.length = 'L';
      ++p;
    }
    cv.letter = *p;
    switch (*p) {
      case 'd':
      case 'i': {
        std::int64_t v;
        switch (cv.length) {
          case 'H': v = static_cast<signed char>(va_arg(args, int)); break;
          case 'h': v = static_cast<short>(va_arg(args, int)); break;
          case 'l': v = static_cast<std::int32_t>(va_arg(args, long)); break;  // the target's long is 32 bits
          case 'q': v = va_arg(args, long long); break;
          default: v = va_arg(args, int); break;
        }
        bool negative = v < 0;
        format_integer(w, cv, negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v),
                       negative);
        break;
      }
      case 'u':
      case 'o':
      case 'x':
      case 'X': {
        std::uint64_t v;
        switch (cv.length) {
          case 'H': v = static_cast<unsigned char>(va_arg(args, unsigned)); break;
          case 'h': v = static_cast<unsigned short>(va_arg(args, unsigned)); break;
          case 'l': v = static_cast<std::uint32_t>(va_arg(args, unsigned long)); break;
          case 'q': v = va_arg(args, unsigned long long); break;
          default: v = va_arg(args, unsigned); break;
        }
        format_integer(w, cv, v, false);
        break;
      }
      case 'c': {
        char c = static_cast<char>(va_arg(args, int));
        emit_field(w, cv, nullptr, 0, &c, 1);
        break;
      }
      case 's':
        format_string_arg(w, cv, va_arg(args, const char*));
        break;
      case 'p':
        format_pointer(w, cv, va_arg(args, const void*));
        break;
      case 'f':
      case 'e':
      case 'E': {
        long double v = cv.length == 'L' ? va_arg(args, long double) : va_arg(args, double);
        format_float(w, cv, v);
        break;
      }
      case '%':
        w.put('%');
        break;
      case '\0':
        // A lone '%' at the end of the format is written as it stands.
        w.write(start, static_cast<std::size_t>(p - start));
        w.finish();
        return static_cast<int>(w.count());
      default:
        // An unknown conversion is written as it stands.
        w.write(start, static_cast<std::size_t>(p + 1 - start));
        break;
    }
    ++p;
  }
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
  // A buffered stream takes the bytes straight into its buffer; an
  // unbuffered one (the console) gets each call's output as one block.
  explicit StreamWriter(FILE* f) : f_(f), direct_(f->wpos < f->wend) {
    if (direct_) set_room(reinterpret_cast<char*>(f->wpos), reinterpret_cast<char*>(f->wend));
    else set_room(stage_, stage_ + sizeof stage_);
  }

 protected:
  void drain(char* s, std::size_t n, bool last) override {
    if (direct_) {
      f_->wpos = reinterpret_cast<unsigned char*>(s + n);
      if (last) return;
      if (flush(f_) != 0) failed_ = true;
      if (f_->wpos < f_->wend) {
        set_room(reinterpret_cast<char*>(f_->wpos), reinterpret_cast<char*>(f_->wend));
        return;
      }
      direct_ = false;
    } else if (n != 0 && !write_block(f_, s, n)) {
      failed_ = true;
    }
    if (!last) set_room(stage_, stage_ + sizeof stage_);
  }

 private:
  FILE* f_;
  bool direct_;
  char stage_[512];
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
