// The printf engine's driver: the parse of each conversion, the step that
// takes the arguments, the dispatch to the converters, and printf itself
// with its fast path over a stream's buffer.
#include <climits>
#include <cstdint>
#include <string.h>

#include "../include/crt/stdio.hpp"
#include "format.hpp"
#include "stream.hpp"
#include "target.hpp"

namespace crt::detail {
namespace {

// The arguments of one printf call, taken in the order of the format.
struct Arguments {
  va_list list;
};

// A width or precision written in the format; one too large for an int
// stays at the largest.
int read_count(const char*& p) {
  int n = 0;
  for (; *p >= '0' && *p <= '9'; ++p) n = n > (INT_MAX - 9) / 10 ? INT_MAX : n * 10 + (*p - '0');
  return n;
}

// The width and precision given as arguments ('*'). A negative width is
// the '-' flag and its magnitude; a negative precision is none.
void take_counts(Conversion& cv, Arguments& args) {
  if (cv.width_star) {
    int width = va_arg(args.list, int);
    if (width < 0) cv.minus = true, width = width == INT_MIN ? INT_MAX : -width;
    cv.width = width;
  }
  if (cv.precision_star) {
    cv.precision = va_arg(args.list, int);
    if (cv.precision < 0) cv.precision = -1;
  }
}

// The argument of d and i, as wide as its length modifier says.
std::int64_t take_signed(Length length, Arguments& args) {
  switch (length) {
    case Length::hh: return static_cast<signed char>(va_arg(args.list, int));
    case Length::h: return static_cast<short>(va_arg(args.list, int));
    case Length::l: return static_cast<target::long_type>(va_arg(args.list, long));
    case Length::ll: return va_arg(args.list, long long);
    default: return va_arg(args.list, int);
  }
}

// The argument of u, o, x and X.
std::uint64_t take_unsigned(Length length, Arguments& args) {
  switch (length) {
    case Length::hh: return static_cast<unsigned char>(va_arg(args.list, unsigned));
    case Length::h: return static_cast<unsigned short>(va_arg(args.list, unsigned));
    case Length::l: return static_cast<target::ulong_type>(va_arg(args.list, unsigned long));
    case Length::ll: return va_arg(args.list, unsigned long long);
    default: return va_arg(args.list, unsigned);
  }
}

// Takes the argument of a parsed conversion and hands it to the converter
// of its kind. False for a letter that is no conversion.
bool convert(Writer& w, const Conversion& cv, Arguments& args) {
  switch (cv.letter) {
    case 'd':
    case 'i': {
      std::int64_t v = take_signed(cv.length, args);
      bool negative = v < 0;
      convert_integer(w, cv, negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v), negative);
      return true;
    }
    case 'u':
    case 'o':
    case 'x':
    case 'X':
      convert_integer(w, cv, take_unsigned(cv.length, args), false);
      return true;
    case 'c':
      convert_char(w, cv, static_cast<char>(va_arg(args.list, int)));
      return true;
    case 's':
      convert_string(w, cv, va_arg(args.list, const char*));
      return true;
    case 'p':
      convert_pointer(w, cv, va_arg(args.list, const void*));
      return true;
    case 'f':
    case 'e':
    case 'E':
      convert_float(w, cv, cv.length == Length::L ? va_arg(args.list, long double) : va_arg(args.list, double));
      return true;
    case '%':
      w.put('%');
      return true;
    default:
      return false;
  }
}

}  // namespace

const char* parse_conversion(const char* p, Conversion& cv) {
  // Flags, width and precision are all below 'A'; a plain conversion such
  // as "%d" skips them at once.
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
      cv.width_star = true;
      ++p;
    } else {
      cv.width = read_count(p);
    }
    if (*p == '.') {
      ++p;
      if (*p == '*') {
        cv.precision_star = true;
        ++p;
      } else {
        cv.precision = read_count(p);
      }
    }
  }
  p = parse_length(p, cv.length, false);
  cv.letter = *p;
  return p;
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

int format(Writer& w, const char* fmt, va_list list) {
  Arguments args;
  va_copy(args.list, list);
  const char* p = fmt;
  for (;;) {
    if (*p != '%') {
      if (!*p) break;
      const char* text = p;
      p = strchrnul(p + 1, '%');
      w.write(text, static_cast<std::size_t>(p - text));
      if (!*p) break;
    }
    const char* start = p;
    Conversion cv;
    p = parse_conversion(p + 1, cv);
    take_counts(cv, args);
    if (!cv.letter) {
      // A lone '%' at the end of the format is written as it stands.
      w.write(start, static_cast<std::size_t>(p - start));
      break;
    }
    ++p;
    // An unknown conversion is written as it stands.
    if (!convert(w, cv, args)) w.write(start, static_cast<std::size_t>(p - start));
  }
  va_end(args.list);
  w.finish();
  return static_cast<int>(w.count());
}

namespace {

class StreamWriter final : public Writer {
 public:
  // A buffered stream takes the bytes straight into its buffer. An
  // unbuffered one (the console), like a buffer with no room left, gets them
  // through a 512-byte staging area, a block each time it fills and one at
  // the end: a call's output is one block when it is 512 bytes or less.
  explicit StreamWriter(FILE* f) : Writer(drain), f_(f), direct_(f->wpos < f->wend) {
    if (direct_) set_room(reinterpret_cast<char*>(f->wpos), reinterpret_cast<char*>(f->wend));
    else set_room(stage_, stage_ + sizeof stage_);
  }

 private:
  static void drain(Writer& w, char* s, std::size_t n, bool last) {
    auto& self = static_cast<StreamWriter&>(w);
    FILE* f = self.f_;
    if (self.direct_) {
      f->wpos = reinterpret_cast<unsigned char*>(s + n);
      if (last) return;
      if (flush(f) != 0) self.failed_ = true;
      if (f->wpos < f->wend) {
        self.set_room(reinterpret_cast<char*>(f->wpos), reinterpret_cast<char*>(f->wend));
        return;
      }
      self.direct_ = false;
    } else if (n != 0 && !write_block(f, s, n)) {
      self.failed_ = true;
    }
    if (!last) self.set_room(self.stage_, self.stage_ + sizeof self.stage_);
  }

  FILE* f_;
  bool direct_;
  char stage_[512];
};

// The two hexadecimal digits of each byte value, in upper or lower case.
struct HexPairs {
  char text[512];
  constexpr explicit HexPairs(const char* digits) : text() {
    for (int i = 0; i < 256; ++i) {
      text[2 * i] = digits[i >> 4];
      text[2 * i + 1] = digits[i & 15];
    }
  }
};
constexpr HexPairs upper_hex_pairs(upper_digits);
constexpr HexPairs lower_hex_pairs(lower_digits);

// The fast path of a call on a stream whose buffer has room: a format of
// literal text and plain conversions (d, i, u, x, X, c, s, with at most a
// '0' or '-' flag, a width below 100 and an l) whose whole output fits the
// room left, written straight into the buffer. It gives the same bytes as
// the general engine. Returns the byte count, or -1 when the format or the
// room asks for the general engine: nothing counts as written then, and the
// arguments are to be taken again from the start.
[[gnu::always_inline]] inline int format_direct(FILE* f, const char* fmt, va_list args) {
  char* out = reinterpret_cast<char*>(f->wpos);
  char* const begin = out;
  char* const end = reinterpret_cast<char*>(f->wend);
  if (out >= end) return -1;
  const char* p = fmt;
  for (;;) {
    char c = *p++;
    if (c != '%') {
      if (!c) {
        f->wpos = reinterpret_cast<unsigned char*>(out);
        return static_cast<int>(out - begin);
      }
      if (out == end) return -1;
      *out++ = c;
      continue;
    }
    c = *p++;
    bool minus = false, zero = false;
    if (c == '-' || c == '0') {
      minus = c == '-';
      zero = c == '0';
      c = *p++;
    }
    std::size_t width = 0;
    if (c >= '1' && c <= '9') {
      width = static_cast<std::size_t>(c - '0');
      c = *p++;
      if (c >= '0' && c <= '9') {
        width = width * 10 + static_cast<std::size_t>(c - '0');
        c = *p++;
      }
    }
    bool is_long = c == 'l';
    if (is_long) c = *p++;
    if (c == 'X' || c == 'x') {
      // Written in place: the digits, leading zeros included, from the last
      // one back, two at a time.
      target::ulong_type v =
          is_long ? static_cast<target::ulong_type>(va_arg(args, unsigned long)) : va_arg(args, unsigned);
      std::size_t len = static_cast<std::size_t>(35 - __builtin_clz(v | 1)) / 4;
      std::size_t fill = width > len ? width - len : 0;
      if (static_cast<std::size_t>(end - out) < len + fill) return -1;
      if (zero) {
        len += fill;
        fill = 0;
      } else if (fill && !minus) {
        fill_bytes(out, ' ', fill);
        out += fill;
        fill = 0;
      }
      const char* pairs = c == 'X' ? upper_hex_pairs.text : lower_hex_pairs.text;
      char* q = out + len;
      for (; q - out >= 2; v >>= 8) {
        q -= 2;
        std::memcpy(q, pairs + (v & 0xFF) * 2, 2);
      }
      if (q > out) *--q = pairs[(v & 15) * 2 + 1];
      out += len;
      if (fill) {
        fill_bytes(out, ' ', fill);
        out += fill;
      }
      continue;
    }
    char digits[16];
    char* const digits_end = digits + sizeof digits;
    const char* body;
    std::size_t len;
    bool negative = false;
    switch (c) {
      case 'd':
      case 'i': {
        target::long_type v = is_long ? static_cast<target::long_type>(va_arg(args, long)) : va_arg(args, int);
        negative = v < 0;
        auto magnitude = static_cast<target::ulong_type>(v);
        body = decimal_digits(digits_end, negative ? 0 - magnitude : magnitude);
        len = static_cast<std::size_t>(digits_end - body);
        break;
      }
      case 'u':
        body = decimal_digits(digits_end, is_long ? static_cast<target::ulong_type>(va_arg(args, unsigned long))
                                                  : va_arg(args, unsigned));
        len = static_cast<std::size_t>(digits_end - body);
        break;
      case 'c':
        digits[0] = static_cast<char>(va_arg(args, int));
        body = digits;
        len = 1;
        break;
      case 's': {
        const char* s = va_arg(args, const char*);
        if (!s) s = "(null)";
        if (width != 0 && !minus) {
          body = s;
          len = std::strlen(s);
          break;
        }
        // Copied as far as the room goes, then the blanks after it.
        const char* t = s;
        while (*t && out < end) *out++ = *t++;
        if (*t) goto general;
        len = static_cast<std::size_t>(t - s);
        if (width > len) {
          if (static_cast<std::size_t>(end - out) < width - len) goto general;
          fill_bytes(out, ' ', width - len);
          out += width - len;
        }
        continue;
      }
      case '%':
        if (width || minus || zero || is_long) goto general;
        if (out == end) goto general;
        *out++ = '%';
        continue;
      default:
        goto general;
    }
    {
      std::size_t used = len + (negative ? 1 : 0);
      std::size_t fill = width > used ? width - used : 0;
      if (static_cast<std::size_t>(end - out) < used + fill) goto general;
      if (fill && !minus && !zero) {
        fill_bytes(out, ' ', fill);
        out += fill;
      }
      if (negative) *out++ = '-';
      if (fill && zero) {
        fill_bytes(out, '0', fill);
        out += fill;
      }
      copy_bytes(out, body, len);
      out += len;
      if (fill && minus) {
        fill_bytes(out, ' ', fill);
        out += fill;
      }
    }
    continue;
  general:
    return -1;
  }
}

// The general engine on a stream.
int format_stream(FILE* f, const char* fmt, va_list args) {
  StreamWriter w(f);
  int n = format(w, fmt, args);
  return w.failed() ? -1 : n;
}

}  // namespace
}  // namespace crt::detail

namespace crt {

// Each call tries the fast path first; where it declines, the arguments
// are taken again from the start by the general engine.

int vfprintf(FILE* stream, const char* format, va_list args) {
  va_list first;
  va_copy(first, args);
  int n = detail::format_direct(stream, format, first);
  va_end(first);
  return n >= 0 ? n : detail::format_stream(stream, format, args);
}

int printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = detail::format_direct(&std_out, format, args);
  va_end(args);
  if (n >= 0) return n;
  va_start(args, format);
  n = detail::format_stream(&std_out, format, args);
  va_end(args);
  return n;
}

int fprintf(FILE* stream, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = detail::format_direct(stream, format, args);
  va_end(args);
  if (n >= 0) return n;
  va_start(args, format);
  n = detail::format_stream(stream, format, args);
  va_end(args);
  return n;
}

}  // namespace crt
