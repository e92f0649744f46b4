// <string.h>: byte strings; a full-width character is two bytes.
#include "../include/crt/string.hpp"

namespace crt {

size_t strlen(const char* s) {
  const char* p = s;
  while (*p) ++p;
  return static_cast<size_t>(p - s);
}

int strcmp(const char* a, const char* b) {
  auto* x = reinterpret_cast<const unsigned char*>(a);
  auto* y = reinterpret_cast<const unsigned char*>(b);
  while (*x && *x == *y) ++x, ++y;
  return *x < *y ? -1 : *x > *y ? 1 : 0;
}

char* strcpy(char* dest, const char* src) {
  char* d = dest;
  while ((*d++ = *src++)) {
  }
  return dest;
}

char* strncpy(char* dest, const char* src, size_t n) {
  size_t i = 0;
  for (; i < n && src[i]; ++i) dest[i] = src[i];
  for (; i < n; ++i) dest[i] = '\0';
  return dest;
}

char* strcat(char* dest, const char* src) {
  strcpy(dest + strlen(dest), src);
  return dest;
}

char* strncat(char* dest, const char* src, size_t n) {
  char* d = dest + strlen(dest);
  size_t i = 0;
  for (; i < n && src[i]; ++i) d[i] = src[i];
  d[i] = '\0';
  return dest;
}

const char* strstr(const char* haystack, const char* needle) {
  if (!*needle) return haystack;
  for (; *haystack; ++haystack) {
    const char* h = haystack;
    const char* n = needle;
    while (*n && *h == *n) ++h, ++n;
    if (!*n) return haystack;
  }
  return nullptr;
}

char* strstr(char* haystack, const char* needle) {
  return const_cast<char*>(strstr(static_cast<const char*>(haystack), needle));
}

}  // namespace crt
