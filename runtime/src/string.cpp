// <string.h>: byte strings; a full-width character is two bytes, and bytes
// compare as unsigned values (0 to 255).
#include "../include/crt/string.hpp"

#include "cp932.hpp"

#include <cstddef>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#define CRT_VECTOR_SCANS 1
#endif
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// The scans and their block reads are not instrumented (string_scan.hpp).
#define CRT_BLOCK_READ __attribute__((no_sanitize_address))
#define CRT_BLOCK_SCAN __attribute__((no_sanitize_address, noinline))
#else
#define CRT_BLOCK_READ
#define CRT_BLOCK_SCAN inline
#endif

namespace crt {
namespace detail {
bool choose_string_scans(bool wide);
}
namespace {

// Under the address sanitizer: reports a read of the n bytes from s that
// a byte-by-byte routine would have made and the block scans made unseen
// (a string without its terminator). Nothing otherwise.
inline void check_string([[maybe_unused]] const char* s, [[maybe_unused]] std::size_t n) {
#if defined(__SANITIZE_ADDRESS__)
  if (void* bad = __asan_region_is_poisoned(const_cast<char*>(s), n))
    (void)*static_cast<volatile const char*>(bad);  // reported as the read it is
#endif
}

#if CRT_VECTOR_SCANS
// 16-byte blocks: every x86-64 processor has SSE2.
namespace narrow {
struct vec {
  static constexpr std::uintptr_t width = 16;
  CRT_BLOCK_READ static __m128i load(const char* b) { return _mm_load_si128(reinterpret_cast<const __m128i*>(b)); }
  CRT_BLOCK_READ static unsigned mask(__m128i v) { return static_cast<unsigned>(_mm_movemask_epi8(v)); }
  CRT_BLOCK_READ static unsigned zeros(const char* b) { return mask(_mm_cmpeq_epi8(load(b), _mm_setzero_si128())); }
  CRT_BLOCK_READ static unsigned zeros_unaligned(const char* p) {
    return mask(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), _mm_setzero_si128()));
  }
  CRT_BLOCK_READ static unsigned hits(const char* b, char c, unsigned& nuls) {
    __m128i v = load(b);
    nuls = mask(_mm_cmpeq_epi8(v, _mm_setzero_si128()));
    return mask(_mm_cmpeq_epi8(v, _mm_set1_epi8(c)));
  }
  // The smallest byte of the four blocks is 0 only where one holds a 0.
  CRT_BLOCK_READ static bool any_zero4(const char* b) {
    __m128i low = _mm_min_epu8(_mm_min_epu8(load(b), load(b + 16)), _mm_min_epu8(load(b + 32), load(b + 48)));
    return mask(_mm_cmpeq_epi8(low, _mm_setzero_si128())) != 0;
  }
  // min(v ^ c, v) is 0 exactly where v is c or 0.
  CRT_BLOCK_READ static __m128i stop(const char* b, __m128i c) {
    __m128i v = load(b);
    asm("" : "+x"(v));  // one load, kept in a register, serves both uses
    return _mm_min_epu8(_mm_xor_si128(v, c), v);
  }
  CRT_BLOCK_READ static bool any_stop4(const char* b, char c) {
    __m128i k = _mm_set1_epi8(c);
    __m128i low =
        _mm_min_epu8(_mm_min_epu8(stop(b, k), stop(b + 16, k)), _mm_min_epu8(stop(b + 32, k), stop(b + 48, k)));
    return mask(_mm_cmpeq_epi8(low, _mm_setzero_si128())) != 0;
  }
};
#include "string_scan.hpp"
}  // namespace narrow

// 32-byte blocks, where the processor has AVX2.
#pragma GCC push_options
#pragma GCC target("avx2")
namespace wide {
struct vec {
  static constexpr std::uintptr_t width = 32;
  CRT_BLOCK_READ static __m256i load(const char* b) { return _mm256_load_si256(reinterpret_cast<const __m256i*>(b)); }
  CRT_BLOCK_READ static unsigned mask(__m256i v) { return static_cast<unsigned>(_mm256_movemask_epi8(v)); }
  CRT_BLOCK_READ static unsigned zeros(const char* b) {
    return mask(_mm256_cmpeq_epi8(load(b), _mm256_setzero_si256()));
  }
  CRT_BLOCK_READ static unsigned zeros_unaligned(const char* p) {
    return mask(_mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), _mm256_setzero_si256()));
  }
  CRT_BLOCK_READ static unsigned hits(const char* b, char c, unsigned& nuls) {
    __m256i v = load(b);
    nuls = mask(_mm256_cmpeq_epi8(v, _mm256_setzero_si256()));
    return mask(_mm256_cmpeq_epi8(v, _mm256_set1_epi8(c)));
  }
  CRT_BLOCK_READ static bool any_zero4(const char* b) {
    __m256i low = _mm256_min_epu8(_mm256_min_epu8(load(b), load(b + 32)), _mm256_min_epu8(load(b + 64), load(b + 96)));
    return mask(_mm256_cmpeq_epi8(low, _mm256_setzero_si256())) != 0;
  }
  CRT_BLOCK_READ static __m256i stop(const char* b, __m256i c) {
    __m256i v = load(b);
    asm("" : "+x"(v));
    return _mm256_min_epu8(_mm256_xor_si256(v, c), v);
  }
  CRT_BLOCK_READ static bool any_stop4(const char* b, char c) {
    __m256i k = _mm256_set1_epi8(c);
    __m256i low = _mm256_min_epu8(_mm256_min_epu8(stop(b, k), stop(b + 32, k)),
                                  _mm256_min_epu8(stop(b + 64, k), stop(b + 96, k)));
    return mask(_mm256_cmpeq_epi8(low, _mm256_setzero_si256())) != 0;
  }
};
#include "string_scan.hpp"
}  // namespace wide
#pragma GCC pop_options

// The scans in use: the widest blocks this processor has, chosen on the
// first call.
size_t first_length(const char* s);
const char* first_find(const char* haystack, const char* needle);
size_t (*length_scan)(const char*) = first_length;
const char* (*find_scan)(const char*, const char*) = first_find;

bool has_avx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}

size_t first_length(const char* s) {
  detail::choose_string_scans(true);
  return length_scan(s);
}

const char* first_find(const char* haystack, const char* needle) {
  detail::choose_string_scans(true);
  return find_scan(haystack, needle);
}
#endif

}  // namespace

namespace detail {
// Sets the string scans to 16-byte blocks (false) or to the widest blocks
// the processor has (true); returns whether wide blocks are now in use.
bool choose_string_scans(bool wide) {
#if CRT_VECTOR_SCANS
  wide = wide && has_avx2();
  length_scan = wide ? wide::scan_length : narrow::scan_length;
  find_scan = wide ? wide::scan_find : narrow::scan_find;
  return wide;
#else
  (void)wide;
  return false;
#endif
}
}  // namespace detail

size_t strlen(const char* s) {
#if CRT_VECTOR_SCANS
  size_t n = length_scan(s);
  check_string(s, std::size_t{n} + 1);
  return n;
#else
  const char* p = s;
  while (*p) ++p;
  return static_cast<size_t>(p - s);
#endif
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
#if CRT_VECTOR_SCANS
  const char* at = find_scan(haystack, needle);
#if defined(__SANITIZE_ADDRESS__)
  // The bytes up to the match and the match itself, or the whole haystack.
  check_string(haystack, at ? static_cast<std::size_t>(at - haystack) + strlen(needle) : strlen(haystack) + 1);
#endif
  return at;
#else
  for (; *haystack; ++haystack) {
    const char* h = haystack;
    const char* n = needle;
    while (*n && *h == *n) ++h, ++n;
    if (!*n) return haystack;
  }
  return nullptr;
#endif
}

char* strstr(char* haystack, const char* needle) {
  return const_cast<char*>(strstr(static_cast<const char*>(haystack), needle));
}

char* mbcut(char* s) {
  size_t n = strlen(s);
  s[cp932::whole_prefix(reinterpret_cast<const unsigned char*>(s), n)] = '\0';
  return s;
}

}  // namespace crt
