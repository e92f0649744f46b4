#include "names.hpp"

#include <cerrno>
#include <climits>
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

// True when a directory entry's name, converted as a typed name is, gives
// the len bytes at want. Only a name that is not UTF-8 at all stands for its
// own bytes: many code-page-932 names are also well-formed UTF-8 for other
// characters (ﾎｱ is the bytes of α), and such a file is not the one named.
bool reads_as(const char* entry, const unsigned char* want, std::size_t len) {
  std::size_t n = std::strlen(entry);
  if (n < len || n > NAME_MAX) return false;  // the conversion never lengthens
  unsigned char converted[NAME_MAX];
  std::size_t m = as_cp932(reinterpret_cast<const unsigned char*>(entry), n, converted);
  return m == len && std::memcmp(converted, want, len) == 0;
}

// The name in dir of the entry that a component names: its usual spelling
// where there is such an entry, else the first entry that reads as the
// component, else the usual spelling again. Allocated; null when memory ran
// out.
char* find_entry(int dir, const unsigned char* part, std::size_t len) {
  char* usual = spelt(part, len);
  struct stat st;
  if (!usual || len == 0 || fstatat(dir, usual, &st, 0) == 0 || !may_differ(part, len)) return usual;
  int scan = host::open_at(dir, ".", O_RDONLY | O_DIRECTORY);
  if (scan < 0) return usual;
  DIR* d = fdopendir(scan);
  if (!d) {
    ::close(scan);
    return usual;
  }
  char* found = nullptr;
  while (struct dirent* e = readdir(d)) {
    if (reads_as(e->d_name, part, len)) {
      found = strdup(e->d_name);
      break;
    }
  }
  closedir(d);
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
    char* entry = find_entry(dir, p, static_cast<std::size_t>(end - p));
    if (!entry) {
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
