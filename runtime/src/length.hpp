// The length modifiers of printf and scanf conversions, read by one parser.
#pragma once

namespace crt::detail {

enum class Length {
  none,
  hh,  // char
  h,   // short
  l,   // long (32 bits on the target)
  ll,  // long long; scanf also takes I64 for it
  L,   // long double
};

// Reads a length modifier at p, if one stands there, into `length`; returns
// the position after it. `with_i64` takes I64 as ll (scanf's reading).
template <class Char>
const Char* parse_length(const Char* p, Length& length, bool with_i64) {
  switch (p[0]) {
    case 'h':
      if (p[1] == 'h') {
        length = Length::hh;
        return p + 2;
      }
      length = Length::h;
      return p + 1;
    case 'l':
      if (p[1] == 'l') {
        length = Length::ll;
        return p + 2;
      }
      length = Length::l;
      return p + 1;
    case 'L':
      length = Length::L;
      return p + 1;
    case 'I':
      if (with_i64 && p[1] == '6' && p[2] == '4') {
        length = Length::ll;
        return p + 3;
      }
      break;
    default:
      break;
  }
  length = Length::none;
  return p;
}

}  // namespace crt::detail
