// Block scans over byte strings, written once for any vector width.
//
// No include guard: string.cpp includes this file once for each instruction
// set, each time inside a namespace of its own that defines `vec`:
//   vec::width                    bytes in a block (16 or 32), a power of 2
//   vec::zeros(b)                 bit i set where byte i of aligned block b is 0
//   vec::zeros_unaligned(p)       the same for the block of bytes from any p
//   vec::hits(b, c, nuls)         bit i set where byte i is c; nuls as zeros(b)
//   vec::any_zero4(b)             whether one of the 4 aligned blocks from b holds a 0
//   vec::any_stop4(b, c)          whether one of them holds a 0 or c
//
// A scan reads whole blocks that never cross a page: aligned ones, and one
// unaligned block at the start when it stays within its page. So it may
// reach before the start or past the terminator without touching memory
// that a byte-by-byte scan could not reach; bytes outside the string are
// masked off and never decide anything. CRT_BLOCK_SCAN keeps the address
// sanitizer from taking those reads for overruns; the caller checks the
// bytes that the result stands for.

inline const char* block_of(const char* p) {
  return reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(p) & ~(vec::width - 1));
}

// Pages are a multiple of 4096 bytes.
inline bool block_within_page(const char* p) {
  return (reinterpret_cast<std::uintptr_t>(p) & 4095) <= 4096 - vec::width;
}

inline unsigned offset_in_block(const char* p) {
  return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(p) & (vec::width - 1));
}

// Rounds an address down to a group of four blocks.
inline const char* group_of(const char* p) {
  return reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(p) & ~(4 * vec::width - 1));
}

// The number of bytes before the terminator (a 32-bit size, as the
// target's; no string of the target is longer).
CRT_BLOCK_SCAN size_t scan_length(const char* s) {
  unsigned mask = block_within_page(s) ? vec::zeros_unaligned(s) : vec::zeros(block_of(s)) >> offset_in_block(s);
  if (mask) return static_cast<size_t>(__builtin_ctz(mask));
  auto at = [s](const char* b, unsigned m) {
    return static_cast<size_t>(b - s) + static_cast<size_t>(__builtin_ctz(m));
  };
  // The next four blocks one by one, then groups of four from the group
  // that holds the first byte not yet looked at (it may overlap blocks
  // already seen, which hold no 0).
  const char* b = block_of(s) + vec::width;
  if ((mask = vec::zeros(b))) return at(b, mask);
  if ((mask = vec::zeros(b + vec::width))) return at(b + vec::width, mask);
  if ((mask = vec::zeros(b + 2 * vec::width))) return at(b + 2 * vec::width, mask);
  if ((mask = vec::zeros(b + 3 * vec::width))) return at(b + 3 * vec::width, mask);
  b = group_of(b + 4 * vec::width);
  while (!vec::any_zero4(b)) b += 4 * vec::width;
  if ((mask = vec::zeros(b))) return at(b, mask);
  if ((mask = vec::zeros(b + vec::width))) return at(b + vec::width, mask);
  if ((mask = vec::zeros(b + 2 * vec::width))) return at(b + 2 * vec::width, mask);
  return at(b + 3 * vec::width, vec::zeros(b + 3 * vec::width));
}

// The first place of `needle` (not empty) in `haystack`, or null. Each place
// of the needle's first byte before the terminator is a candidate, compared
// in full; the comparison stops at the first difference, so it never reads
// past the haystack's terminator.
CRT_BLOCK_SCAN const char* scan_find(const char* haystack, const char* needle) {
  const char first = needle[0];
  const char* b = block_of(haystack);
  unsigned live = ~0u << offset_in_block(haystack);
  for (;; b += vec::width, live = ~0u) {
    // Groups of four blocks with neither the first byte nor the terminator
    // are passed over a group at a time.
    if (live == ~0u && (reinterpret_cast<std::uintptr_t>(b) & (4 * vec::width - 1)) == 0)
      while (!vec::any_stop4(b, first)) {
        b += 4 * vec::width;
        if (vec::any_stop4(b, first)) break;
        b += 4 * vec::width;
      }
    unsigned zeros;
    unsigned hits = vec::hits(b, first, zeros) & live;
    zeros &= live;
    if (zeros) hits &= (zeros & (0u - zeros)) - 1;  // only before the terminator
    for (; hits; hits &= hits - 1) {
      const char* h = b + __builtin_ctz(hits);
      const char* n = needle;
      while (*n && *h == *n) ++h, ++n;
      if (!*n) return b + __builtin_ctz(hits);
    }
    if (zeros) return nullptr;
  }
}
