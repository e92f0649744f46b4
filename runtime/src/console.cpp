#include "console.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iconv.h>

#include "cp932.hpp"
#include "host.hpp"

namespace crt::console {
namespace {

const iconv_t no_converter = reinterpret_cast<iconv_t>(-1);

iconv_t to_utf8() {
  static iconv_t cd = iconv_open("UTF-8", "CP932");
  return cd;
}

iconv_t from_utf8() {
  static iconv_t cd = iconv_open("CP932", "UTF-8");
  return cd;
}

// One call of iconv over the bytes at *in; false when it stopped early (errno
// says why). The converter starts afresh each time.
bool convert_some(iconv_t cd, const unsigned char*& in, std::size_t& left, unsigned char*& out, std::size_t& room) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* ip = const_cast<char*>(reinterpret_cast<const char*>(in));
  char* op = reinterpret_cast<char*>(out);
  std::size_t r = iconv(cd, &ip, &left, &op, &room);
  in = reinterpret_cast<const unsigned char*>(ip);
  out = reinterpret_cast<unsigned char*>(op);
  return r != static_cast<std::size_t>(-1);
}

// True when the text at p starts with `word` (lower case), in any case.
bool starts_with(const char* p, const char* word) {
  for (; *word; ++p, ++word)
    if ((*p >= 'A' && *p <= 'Z' ? *p + 32 : *p) != *word) return false;
  return true;
}

// True when a locale's name holds "utf-8" or "utf8" in any case.
bool names_utf8(const char* v) {
  for (; *v; ++v)
    if (starts_with(v, "utf-8") || starts_with(v, "utf8")) return true;
  return false;
}

OutputBridge output_bridges[3];
InputBridge input_bridge;

}  // namespace

bool utf8_locale() {
  static const bool answer = [] {
    const char* names[] = {"LC_ALL", "LC_CTYPE", "LANG"};
    for (const char* name : names) {
      const char* v = std::getenv(name);
      if (v && *v) return names_utf8(v);
    }
    return false;
  }();
  return answer;
}

int utf8_sequence(const unsigned char* p, std::size_t n) {
  unsigned char b = p[0];
  if (b < 0x80) return 1;
  int len;
  unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
  if (b >= 0xC2 && b <= 0xDF) len = 2;
  else if (b >= 0xE0 && b <= 0xEF) len = 3, lo = b == 0xE0 ? 0xA0 : 0x80, hi = b == 0xED ? 0x9F : 0xBF;
  else if (b >= 0xF0 && b <= 0xF4) len = 4, lo = b == 0xF0 ? 0x90 : 0x80, hi = b == 0xF4 ? 0x8F : 0xBF;
  else return 0;
  for (int k = 1; k < len; ++k) {
    if (static_cast<std::size_t>(k) >= n) return -1;
    unsigned char c = p[k];
    if (k == 1 ? (c < lo || c > hi) : (c & 0xC0) != 0x80) return 0;
  }
  return len;
}

namespace {

// Converts n bytes that hold no character found by next_lacking; see
// utf8_to_cp932.
std::size_t convert_piece(iconv_t cd, const unsigned char* text, std::size_t n, unsigned char* out, std::size_t* rest) {
  unsigned char* o = out;
  std::size_t room = n;  // a character never takes more bytes in code page 932
  const unsigned char* p = text;
  std::size_t left = n;
  while (left > 0) {
    if (convert_some(cd, p, left, o, room) || left == 0 || errno == E2BIG) break;
    int len = utf8_sequence(p, left);
    if (len < 0 && rest) {  // incomplete at the end: the rest comes later
      *rest = left;
      break;
    }
    if (len > 0) {
      *o = '?';  // a character the code page lacks
    } else {
      len = 1;  // not UTF-8 (or cut short at the very end): the byte as it is
      *o = *p;
    }
    ++o;
    --room;
    p += len;
    left -= static_cast<std::size_t>(len);
  }
  return static_cast<std::size_t>(o - out);
}

// The first character in [p, end) that the code page lacks but the converter
// turns into something else, or null; *len is its length. Those are the tag
// characters (U+E0000-E007F), dropped without a trace, and the overline
// (U+203E), turned into the tilde.
const unsigned char* next_lacking(const unsigned char* p, const unsigned char* end, int* len) {
  for (; p < end; ++p) {
    std::size_t left = static_cast<std::size_t>(end - p);
    if (*p == 0xF3 && left >= 4 && p[1] == 0xA0 && (p[2] == 0x80 || p[2] == 0x81) && (p[3] & 0xC0) == 0x80) {
      *len = 4;
      return p;
    }
    if (*p == 0xE2 && left >= 3 && p[1] == 0x80 && p[2] == 0xBE) {
      *len = 3;
      return p;
    }
  }
  return nullptr;
}

}  // namespace

std::size_t utf8_to_cp932(const unsigned char* text, std::size_t n, unsigned char* out, std::size_t* rest) {
  if (rest) *rest = 0;
  iconv_t cd = from_utf8();
  if (cd == no_converter) {
    std::memcpy(out, text, n);
    return n;
  }
  // Such a character becomes '?' like any other the code page lacks.
  const unsigned char* end = text + n;
  std::size_t made = 0;
  for (const unsigned char* from = text;;) {
    int len = 0;
    const unsigned char* lacking = next_lacking(from, end, &len);
    made += convert_piece(cd, from, static_cast<std::size_t>((lacking ? lacking : end) - from), out + made,
                          lacking ? nullptr : rest);
    if (!lacking) return made;
    out[made++] = '?';
    from = lacking + len;
  }
}

std::size_t cp932_to_utf8(const unsigned char* text, std::size_t n, unsigned char* out) {
  iconv_t cd = to_utf8();
  const unsigned char* p = text;
  std::size_t left = n;
  unsigned char* o = out;
  std::size_t room = 3 * n;
  if (cd == no_converter || !convert_some(cd, p, left, o, room)) {
    std::memcpy(out, text, n);
    return n;
  }
  return static_cast<std::size_t>(o - out);
}

bool OutputBridge::write(int fd, const unsigned char* data, std::size_t n) {
  if (pending_ >= 0 && n > 0) {
    // The lead byte kept from the last write and the first byte of this one.
    unsigned char joined[2] = {static_cast<unsigned char>(pending_), data[0]};
    pending_ = -1;
    if (!convert(fd, joined, 2)) return false;
    ++data;
    --n;
  }
  // A 0x5C that stands alone (not the second byte of a pair) is the yen sign.
  std::size_t start = 0;
  for (std::size_t i = 0; i < n;) {
    if (cp932::is_lead(data[i]) && i + 1 < n && cp932::is_trail(data[i + 1])) {
      i += 2;
    } else if (data[i] == 0x5C && to_utf8() != no_converter) {
      if (!convert(fd, data + start, i - start) || !host::write_all(fd, "\xC2\xA5", 2)) return false;
      start = ++i;
    } else {
      ++i;
    }
  }
  return convert(fd, data + start, n - start);
}

bool OutputBridge::convert(int fd, const unsigned char* data, std::size_t n) {
  iconv_t cd = to_utf8();
  if (cd == no_converter) return host::write_all(fd, data, n);
  unsigned char chunk[2048];
  std::size_t left = n;
  while (left > 0) {
    unsigned char* o = chunk;
    std::size_t room = sizeof chunk;
    bool whole = convert_some(cd, data, left, o, room);
    if (!host::write_all(fd, chunk, static_cast<std::size_t>(o - chunk))) return false;
    if (whole || left == 0) break;
    if (errno == E2BIG) continue;
    if (left == 1 && cp932::is_lead(data[0])) {
      pending_ = data[0];  // its second byte comes with the next write
      break;
    }
    // A byte, or a pair, that stands for no character.
    std::size_t skip = left >= 2 && cp932::is_lead(data[0]) && cp932::is_trail(data[1]) ? 2 : 1;
    if (!host::write_all(fd, "?", 1)) return false;
    data += skip;
    left -= skip;
  }
  return true;
}

bool OutputBridge::finish(int fd) {
  if (pending_ < 0) return true;
  pending_ = -1;
  return host::write_all(fd, "?", 1);
}

long InputBridge::read(int fd, unsigned char* buffer, std::size_t size, int (*end_key_of)(int fd)) {
  for (;;) {
    if (ready_at_ < ready_len_) {
      std::size_t n = ready_len_ - ready_at_ < size ? ready_len_ - ready_at_ : size;
      std::memcpy(buffer, ready_ + ready_at_, n);
      ready_at_ += n;
      return static_cast<long>(n);
    }
    if (ended_) return 0;
    // The carried bytes, then a whole line of the terminal after them.
    unsigned char raw[sizeof carry_ + line_size];
    std::memcpy(raw, carry_, carry_len_);
    long r = host::read(fd, raw + carry_len_, line_size);
    ready_at_ = 0;
    if (r <= 0) {
      if (carry_len_ == 0) return r;
      // The input ended inside a character: what came of it stands for a
      // character the code page lacks.
      ready_[0] = '?';
      ready_len_ = 1;
      carry_len_ = 0;
      ended_ = r == 0;
      continue;
    }
    std::size_t total = carry_len_ + static_cast<std::size_t>(r);
    // The mode as the read found it: it may have changed while it waited.
    int end_key = end_key_of(fd);
    // Line by line: a line ends with its newline, also where the terminal
    // cut it short, or with a Ctrl+Z or the end key, so a character cut
    // there is never completed.
    ready_len_ = 0;
    std::size_t at = 0;
    std::size_t rest = 0;
    while (at < total) {
      std::size_t end = at;
      while (end < total && raw[end] != '\n' && raw[end] != 0x1A && raw[end] != end_key) ++end;
      ready_len_ += utf8_to_cp932(raw + at, end - at, ready_ + ready_len_, &rest);
      if (end == total) break;
      if (rest) ready_[ready_len_++] = '?';
      ready_[ready_len_++] = raw[end];
      rest = 0;
      at = end + 1;
    }
    std::memcpy(carry_, raw + total - rest, rest);
    carry_len_ = rest;
  }
}

bool write_cp932(int fd, const unsigned char* data, std::size_t n) { return output_bridges[fd].write(fd, data, n); }

void finish_output(int fd) {
  if (fd >= 0 && fd <= 2) output_bridges[fd].finish(fd);
}

long read_cp932(int fd, unsigned char* buffer, std::size_t size) { return input_bridge.read(fd, buffer, size); }

}  // namespace crt::console
