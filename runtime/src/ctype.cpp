// <ctype.h> on the "C" table: bytes 0x80 and above belong to no class, and
// any int a program passes (a sign-extended char included) is answered.
#include "../include/crt/ctype.hpp"

namespace crt {
namespace {
bool ascii(int c) { return c >= 0 && c < 0x80; }
}  // namespace

int isupper(int c) { return c >= 'A' && c <= 'Z'; }
int islower(int c) { return c >= 'a' && c <= 'z'; }
int isalpha(int c) { return isupper(c) || islower(c); }
int isdigit(int c) { return c >= '0' && c <= '9'; }
int isalnum(int c) { return isalpha(c) || isdigit(c); }
int isspace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
int isprint(int c) { return ascii(c) && c >= 0x20 && c < 0x7F; }
int toupper(int c) { return islower(c) ? c - 32 : c; }
int tolower(int c) { return isupper(c) ? c + 32 : c; }

}  // namespace crt
