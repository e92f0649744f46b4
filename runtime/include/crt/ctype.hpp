// <ctype.h> on the "C" table, inline: bytes 0x80 and above belong to no
// class, and any int a program passes (EOF, or a sign-extended char from
// -128 to -1) is answered without a table look-up, so no value reaches
// outside a table. A class test gives 1 when it holds and 0 when it does not.
#pragma once

namespace crt {

constexpr int isupper(int c) { return c >= 'A' && c <= 'Z'; }
constexpr int islower(int c) { return c >= 'a' && c <= 'z'; }
constexpr int isalpha(int c) { return isupper(c) || islower(c); }
constexpr int isdigit(int c) { return c >= '0' && c <= '9'; }
constexpr int isalnum(int c) { return isalpha(c) || isdigit(c); }
constexpr int isspace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr int isprint(int c) { return c >= 0x20 && c <= 0x7E; }
// Only the ASCII letters change; every other value comes back as it was.
constexpr int toupper(int c) { return islower(c) ? c - ('a' - 'A') : c; }
constexpr int tolower(int c) { return isupper(c) ? c + ('a' - 'A') : c; }

}  // namespace crt
