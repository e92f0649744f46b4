#include "names.hpp"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "console.hpp"
#include "host.hpp"

namespace crt::names {
namespace {

// True when the n bytes are well-formed UTF-8; *plain then says whether they
// are all ASCII.
bool well_formed(const unsigned char* s, std::size_t n, bool* plain) {
  *plain = true;
  for (std::size_t i = 0; i < n;) {
    int len = console::utf8_sequence(s + i, n - i);
    if (len <= 0) return false;
    *plain = *plain && len == 1;
    i += static_cast<std::size_t>(len);
  }
  return true;
}

// The argument conversion, into out (room for n bytes). Returns the length.
std::size_t as_cp932(const unsigned char* s, std::size_t n, unsigned char* out) {
  bool plain;
  if (well_formed(s, n, &plain) && !plain) return console::utf8_to_cp932(s, n, out);
  std::memcpy(out, s, n);
  return n;
}

// The host's usual spelling of n bytes of a name, allocated.
char* spelt(const unsigned char* s, std::size_t n) {
  if (n > (SIZE_MAX - 1) / 3) return nullptr;
  auto* out = static_cast<unsigned char*>(std::malloc(3 * n + 1));
  if (!out) return nullptr;
  bool plain = true;
  for (std::size_t i = 0; i < n; ++i) plain = plain && s[i] < 0x80;
  std::size_t len = plain ? n : console::cp932_to_utf8(s, n, out);
  if (plain) std::memcpy(out, s, n);
  out[len] = '\0';
  return reinterpret_cast<char*>(out);
}

// A name the host may spell otherwise than its usual spelling: one with a
// byte beyond ASCII, or a 0x5C (which a typed yen sign is).
bool may_differ(const unsigned char* s, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (s[i] >= 0x80 || s[i] == 0x5C) return true;
  return false;
}

// The code point of the well-formed sequence of len bytes at p.
char32_t code_point(const unsigned char* p, int len) {
  if (len == 1) return p[0];
  char32_t c = p[0] & (0x7F >> len);
  for (int k = 1; k < len; ++k) c = c << 6 | (p[k] & 0x3Fu);
  return c;
}

// True when the character other is a look-alike spelling of the character
// usual, as spelt by the host's converter: the seven characters of the code
// page that have two spellings in common use, and the yen sign for a lone
// 0x5C.
bool look_alike(char32_t usual, char32_t other) {
  static const char32_t pairs[][2] = {{0xFF5E, 0x301C}, {0x2225, 0x2016}, {0xFF0D, 0x2212}, {0x2015, 0x2014},
                                      {0xFFE0, 0x00A2}, {0xFFE1, 0x00A3}, {0xFFE2, 0x00AC}, {0x005C, 0x00A5}};
  for (const auto& pair : pairs)
    if (pair[0] == usual && pair[1] == other) return true;
  return false;
}

// True when the UTF-8 name e (n bytes) is the usual spelling u (m bytes)
// with some of its characters in their look-alike spelling, and no other
// difference.
bool spelt_alike(const unsigned char* e, std::size_t n, const unsigned char* u, std::size_t m) {
  std::size_t i = 0, j = 0;
  while (i < n && j < m) {
    int a = console::utf8_sequence(e + i, n - i);
    int b = console::utf8_sequence(u + j, m - j);
    if (a <= 0 || b <= 0) return false;
    char32_t ec = code_point(e + i, a), uc = code_point(u + j, b);
    if (ec != uc && !look_alike(uc, ec)) return false;
    i += static_cast<std::size_t>(a);
    j += static_cast<std::size_t>(b);
  }
  return i == n && j == m;
}

// How well a directory entry stands for a component of len bytes at want
// whose usual spelling is usual: 2 when its name is those very bytes and not
// UTF-8 (a name made on the code page's own machine), 1 when it is the usual
// spelling with look-alikes in it, 0 when it is another file. A name that is
// well-formed UTF-8 never stands for its own bytes: many code-page-932 names
// are also UTF-8 for other characters (ﾎｱ is the bytes of α).
int stands_for(const char* entry, const unsigned char* want, std::size_t len, const char* usual) {
  const auto* e = reinterpret_cast<const unsigned char*>(entry);
  std::size_t n = std::strlen(entry);
  bool plain;
  if (!well_formed(e, n, &plain)) return n == len && std::memcmp(e, want, len) == 0 ? 2 : 0;
  return spelt_alike(e, n, reinterpret_cast<const unsigned char*>(usual), std::strlen(usual)) ? 1 : 0;
}

// The name in dir of the entry that a component names: its usual spelling
// where there is such an entry, whatever it is (a link to nothing too); else
// the entry named in the component's own bytes; else the first in byte order
// of those spelt with look-alikes; else the usual spelling again. The answer
// never hangs on the directory's order.
// Allocated; null when memory ran out.
char* find_entry(int dir, const unsigned char* part, std::size_t len) {
  char* usual = spelt(part, len);
  struct stat st;
  if (!usual || len == 0 || !may_differ(part, len)) return usual;
  if (fstatat(dir, usual, &st, AT_SYMLINK_NOFOLLOW) == 0) return usual;
  int scan = host::open_at(dir, ".", O_RDONLY | O_DIRECTORY);
  if (scan < 0) return usual;
  DIR* d = fdopendir(scan);
  if (!d) {
    ::close(scan);
    return usual;
  }
  char* found = nullptr;
  int found_rank = 0;
  bool out_of_memory = false;
  while (struct dirent* e = readdir(d)) {
    int rank = stands_for(e->d_name, part, len, usual);
    if (rank == 0 || rank < found_rank || (rank == found_rank && std::strcmp(e->d_name, found) >= 0)) continue;
    std::free(found);
    found = strdup(e->d_name);
    found_rank = rank;
    if (!found) out_of_memory = true;
    if (!found || rank == 2) break;
  }
  closedir(d);
  if (out_of_memory) {
    std::free(usual);
    return nullptr;
  }
  if (!found) return usual;
  std::free(usual);
  return found;
}

// Opens a name one component at a time, each found as find_entry finds it;
// with O_CREAT, a last component that no entry stands for is created under
// its usual spelling in the directory found.
int open_by_lookup(const unsigned char* p, int oflags) {
  int dir = AT_FDCWD;
  if (*p == '/') {
    dir = host::open("/", O_PATH | O_DIRECTORY);
    if (dir < 0) return -1;
  }
  int fd;
  for (;;) {
    while (*p == '/') ++p;
    const unsigned char* end = p;
    while (*end && *end != '/') ++end;
    const unsigned char* next = end;
    while (*next == '/') ++next;
    bool last = *next == '\0';
    char* entry = nullptr;
    if (last && *end && (oflags & O_CREAT)) {
      errno = EISDIR;  // nothing is made under a name ending in '/'
      fd = -1;
    } else if (!(entry = find_entry(dir, p, static_cast<std::size_t>(end - p)))) {
      errno = ENOMEM;
      fd = -1;
    } else {
      int flags = !last ? O_PATH | O_DIRECTORY : *end ? oflags | O_DIRECTORY : oflags;
      fd = host::open_at(dir, entry, flags);
      int saved = errno;
      std::free(entry);
      errno = saved;
    }
    if (dir != AT_FDCWD) {
      int saved = errno;
      ::close(dir);
      errno = saved;
    }
    if (last || fd < 0) return fd;
    dir = fd;
    p = next;
  }
}

}  // namespace

char* argument_to_cp932(const char* text) {
  std::size_t n = std::strlen(text);
  auto* out = static_cast<unsigned char*>(std::malloc(n + 1));
  if (!out) return nullptr;
  out[as_cp932(reinterpret_cast<const unsigned char*>(text), n, out)] = '\0';
  return reinterpret_cast<char*>(out);
}

char* host_spelling(const char* name) { return spelt(reinterpret_cast<const unsigned char*>(name), std::strlen(name)); }

int open_named(const char* name, int oflags) {
  if (std::strpbrk(name, "?*")) {  // never the second byte of a pair
    errno = ENOENT;
    return -1;
  }
  if (!console::utf8_locale()) return host::open(name, oflags);
  char* usual = host_spelling(name);
  if (!usual) {
    errno = ENOMEM;
    return -1;
  }
  // An existing file first, under any spelling; a new one under the usual,
  // in the directories the lookup finds.
  const auto* bytes = reinterpret_cast<const unsigned char*>(name);
  int fd = host::open(usual, oflags & ~O_CREAT);
  if (fd < 0 && errno == ENOENT) {
    if (may_differ(bytes, std::strlen(name))) fd = open_by_lookup(bytes, oflags);
    else if (oflags & O_CREAT) fd = host::open(usual, oflags);
  }
  int saved = errno;
  std::free(usual);
  errno = saved;
  return fd;
}

}  // namespace crt::names
