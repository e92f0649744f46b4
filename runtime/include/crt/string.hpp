#pragma once
#include "base.hpp"

namespace crt {

size_t strlen(const char* s);
int strcmp(const char* a, const char* b);
char* strcpy(char* dest, const char* src);
char* strncpy(char* dest, const char* src, size_t n);
char* strcat(char* dest, const char* src);
char* strncat(char* dest, const char* src, size_t n);
char* strstr(char* haystack, const char* needle);
const char* strstr(const char* haystack, const char* needle);

// Not of the standard library: where a width cut a word between the two
// bytes of a full-width character, drops the lone first byte at its end.
// Returns s.
char* mbcut(char* s);

}  // namespace crt
