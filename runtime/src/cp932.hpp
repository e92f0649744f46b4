// The shape of code page 932 text: a lead byte followed by a trail byte is
// one full-width character; every other byte stands alone.
#pragma once

#include <cstddef>

namespace crt::cp932 {

constexpr bool is_lead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
constexpr bool is_trail(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

// How many of the first n bytes of s can be kept without cutting a character
// in two: n, or n - 1 when byte n - 1 is the lead byte of a pair.
inline std::size_t whole_prefix(const unsigned char* s, std::size_t n) {
  std::size_t i = 0;
  while (i < n) {
    if (is_lead(s[i]) && i + 1 < n && is_trail(s[i + 1])) i += 2;
    else if (is_lead(s[i]) && i + 1 == n) return i;
    else ++i;
  }
  return n;
}

}  // namespace crt::cp932
