// The scanf engine.
#include "scan.hpp"

#include <cstdint>
#include <cstdlib>

namespace crt::detail {
namespace {

bool is_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int digit_value(int c, int base) {
  int v;
  if (c >= '0' && c <= '9') v = c - '0';
  else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  else return -1;
  return v < base ? v : -1;
}

// One byte of lookahead over a source, read only when a step asks to see it.
template <class Source>
class Reader {
 public:
  explicit Reader(Source& src) : src_(src) {}
  ~Reader() {
    if (have_) src_.unget(c_);
  }
  int peek() {
    if (!have_) {
      c_ = src_.get();
      have_ = true;
    }
    return c_;
  }
  void next() {
    have_ = false;
    ++count_;
  }
  long count() const { return count_; }

 private:
  Source& src_;
  int c_ = eof;
  bool have_ = false;
  long count_ = 0;
};

// A conversion's field: at most `width` bytes (0: no limit).
template <class Source>
class Field {
 public:
  Field(Reader<Source>& in, int width) : in_(in), left_(width > 0 ? width : -1) {}
  // The next byte of the field, or EOF at its end (the width reached, or
  // the input ended).
  int peek() { return left_ == 0 ? eof : in_.peek(); }
  void next() {
    in_.next();
    if (left_ > 0) --left_;
  }

 private:
  Reader<Source>& in_;
  int left_;
};

// An integer in the given base (0: as %i, from its prefix). Digits
// accumulate in 64 bits, wrapping. False when no digit was found.
template <class Source>
bool scan_integer(Field<Source>& in, int base, std::uint64_t& out) {
  bool negative = false;
  int c = in.peek();
  if (c == '-' || c == '+') {
    negative = c == '-';
    in.next();
  }
  bool any = false;
  if ((base == 0 || base == 16) && in.peek() == '0') {
    in.next();
    any = true;  // the 0 is a digit even when an x follows it
    c = in.peek();
    if (c == 'x' || c == 'X') {
      in.next();
      base = 16;
    } else if (base == 0) {
      base = 8;
    }
  }
  if (base == 0) base = 10;
  std::uint64_t v = 0;
  for (int d; (d = digit_value(in.peek(), base)) >= 0; in.next()) {
    v = v * static_cast<unsigned>(base) + static_cast<unsigned>(d);
    any = true;
  }
  out = negative ? 0 - v : v;
  return any;
}

// The text of a floating-point number: sign, digits, point, digits,
// exponent. False when it holds no digit.
template <class Source>
bool scan_float_text(Field<Source>& in, std::string& text) {
  auto take = [&] {
    text += static_cast<char>(in.peek());
    in.next();
  };
  auto is_digit = [&] { return in.peek() >= '0' && in.peek() <= '9'; };
  if (in.peek() == '-' || in.peek() == '+') take();
  bool digits = false;
  while (is_digit()) take(), digits = true;
  if (in.peek() == '.') {
    take();
    while (is_digit()) take(), digits = true;
  }
  if (!digits) return false;
  if (in.peek() == 'e' || in.peek() == 'E') {
    take();
    if (in.peek() == '-' || in.peek() == '+') take();
    while (is_digit()) take();
  }
  return true;
}

struct Conversion {
  bool suppress = false;
  int width = 0;
  char length = 0;  // 0, 'H' (hh), 'h', 'l', 'q' (ll, I64), 'L'
  unsigned char conv = 0;
};

const unsigned char* parse_conversion(const unsigned char* f, Conversion& directive) {
  if (*f == '*') directive.suppress = true, ++f;
  while (*f >= '0' && *f <= '9') {
    if (directive.width < 100000000) directive.width = directive.width * 10 + (*f - '0');
    ++f;
  }
  if (*f == 'h') {
    directive.length = 'h', ++f;
    if (*f == 'h') directive.length = 'H', ++f;
  } else if (*f == 'l') {
    directive.length = 'l', ++f;
    if (*f == 'l') directive.length = 'q', ++f;
  } else if (*f == 'L') {
    directive.length = 'L', ++f;
  } else if (f[0] == 'I' && f[1] == '6' && f[2] == '4') {
    directive.length = 'q', f += 3;
  }
  directive.conv = *f;
  if (*f) ++f;
  return f;
}

void store_integer(const Conversion& directive, va_list& ap, std::uint64_t v) {
  bool is_signed = directive.conv == 'd' || directive.conv == 'i';
  switch (directive.length) {
    case 'H': *va_arg(ap, signed char*) = static_cast<signed char>(v); break;
    case 'h': *va_arg(ap, short*) = static_cast<short>(v); break;
    case 'l':  // the target's long is 32 bits
      if (is_signed) *va_arg(ap, long*) = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
      else *va_arg(ap, unsigned long*) = static_cast<std::uint32_t>(v);
      break;
    case 'q':
    case 'L': *va_arg(ap, long long*) = static_cast<long long>(v); break;
    default: *va_arg(ap, int*) = static_cast<int>(static_cast<std::uint32_t>(v)); break;
  }
}

}  // namespace

template <class Source>
int scan(Source& src, const char* format, va_list args) {
  va_list ap;
  va_copy(ap, args);
  Reader<Source> in(src);
  int stored = 0;
  bool converted = false;  // a conversion (stored or not) is complete
  bool input_failed = false;
  const unsigned char* f = reinterpret_cast<const unsigned char*>(format);
  while (*f) {
    if (is_space(*f)) {
      // White space in the format matches any amount of it, none included.
      while (is_space(*f)) ++f;
      while (is_space(in.peek())) in.next();
      continue;
    }
    if (*f != '%') {
      int c = in.peek();
      if (c == eof) {
        input_failed = true;
        break;
      }
      if (c != *f) break;
      in.next();
      ++f;
      continue;
    }
    Conversion directive;
    f = parse_conversion(f + 1, directive);
    if (directive.conv == 'n') {
      if (!directive.suppress) *va_arg(ap, int*) = static_cast<int>(in.count());
      continue;
    }
    if (directive.conv != 'c' && directive.conv != '[')
      while (is_space(in.peek())) in.next();
    if (in.peek() == eof) {
      input_failed = true;
      break;
    }
    Field<Source> field(in, directive.width);
    bool ok = true;
    switch (directive.conv) {
      case '%':
        ok = field.peek() == '%';
        if (ok) field.next();
        break;
      case 'd':
      case 'i':
      case 'u':
      case 'o':
      case 'x':
      case 'X': {
        int base = directive.conv == 'o' ? 8 : (directive.conv == 'x' || directive.conv == 'X') ? 16 : directive.conv == 'i' ? 0 : 10;
        std::uint64_t v;
        ok = scan_integer(field, base, v);
        if (ok && !directive.suppress) store_integer(directive, ap, v);
        break;
      }
      case 'f':
      case 'e':
      case 'g':
      case 'E':
      case 'G': {
        std::string text;
        ok = scan_float_text(field, text);
        if (ok && !directive.suppress) {
          if (directive.length == 'L') *va_arg(ap, long double*) = std::strtold(text.c_str(), nullptr);
          else if (directive.length == 'l') *va_arg(ap, double*) = std::strtod(text.c_str(), nullptr);
          else *va_arg(ap, float*) = std::strtof(text.c_str(), nullptr);
        }
        break;
      }
      case 'c': {
        // No white space is skipped; the width is the number of bytes.
        int n = directive.width > 0 ? directive.width : 1;
        char* out = directive.suppress ? nullptr : va_arg(ap, char*);
        for (int i = 0; i < n && ok; ++i) {
          int c = field.peek();
          if (c == eof) {
            ok = false;
            input_failed = true;
            break;
          }
          if (out) out[i] = static_cast<char>(c);
          field.next();
        }
        break;
      }
      case 's': {
        char* out = directive.suppress ? nullptr : va_arg(ap, char*);
        std::size_t n = 0;
        for (int c; (c = field.peek()) != eof && !is_space(c); field.next())
          if (out) out[n++] = static_cast<char>(c);
        if (out) out[n] = '\0';
        break;
      }
      case '[': {
        bool member[256] = {};
        bool invert = false;
        if (*f == '^') invert = true, ++f;
        if (*f == ']') member[']'] = true, ++f;
        while (*f && *f != ']') {
          if (f[1] == '-' && f[2] && f[2] != ']' && f[0] <= f[2]) {
            for (int k = f[0]; k <= f[2]; ++k) member[k] = true;
            f += 3;
          } else {
            member[*f++] = true;
          }
        }
        if (*f == ']') ++f;
        char* out = directive.suppress ? nullptr : va_arg(ap, char*);
        std::size_t n = 0;
        for (int c; (c = field.peek()) != eof && member[c] != invert; field.next()) {
          if (out) out[n] = static_cast<char>(c);
          ++n;
        }
        ok = n > 0;
        if (ok && out) out[n] = '\0';
        break;
      }
      default:
        ok = false;  // a conversion this library does not know
        break;
    }
    if (!ok) break;
    if (directive.conv != '%') {
      converted = true;
      if (!directive.suppress) ++stored;
    }
  }
  va_end(ap);
  return input_failed && !converted ? eof : stored;
}

template int scan<StreamSource>(StreamSource&, const char*, va_list);
template int scan<StringSource>(StringSource&, const char*, va_list);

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
