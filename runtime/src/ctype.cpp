// <ctype.h> on the "C" table: bytes 0x80 and above belong to no class, and
// any int a program passes (EOF, or a sign-extended char from -128 to -1) is
// answered without a table look-up, so no value reaches outside a table.
// A class test gives 1 when it holds and 0 when it does not.
#include "../include/crt/ctype.hpp"

namespace crt {

int isupper(int c) { return c >= 'A' && c <= 'Z'; }
int islower(int c) { return c >= 'a' && c <= 'z'; }
int isalpha(int c) { return isupper(c) || islower(c); }
int isdigit(int c) { return c >= '0' && c <= '9'; }
int isalnum(int c) { return isalpha(c) || isdigit(c); }
int isspace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
int isprint(int c) { return c >= 0x20 && c <= 0x7E; }
// Only the ASCII letters change; every other value comes back as it was.
int toupper(int c) { return islower(c) ? c - ('a' - 'A') : c; }
int tolower(int c) { return isupper(c) ? c + ('a' - 'A') : c; }

}  // namespace crt
