// The printf engine's driver: the parse of each conversion, the step that
// takes the arguments, the dispatch to the converters, and printf itself.
#include <climits>
#include <cstdint>
#include <string.h>

#include "../include/crt/stdio.hpp"
#include "format.hpp"
#include "stream.hpp"
#include "target.hpp"

namespace crt::detail {
namespace {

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
  // A buffered stream takes the bytes straight into its buffer; an
  // unbuffered one (the console) gets each call's output as one block.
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
