// The console bridge: where a program's code-page-932 text meets the host.
// On an interactive terminal whose locale is UTF-8, text written is shown as
// UTF-8 and text typed reaches the program as code page 932; everywhere else
// bytes pass unchanged. The conversions are iconv's "CP932" tables, except
// that a lone 0x5C is shown as the yen sign that a Japanese console shows
// (a typed yen sign is 0x5C in those tables already).
#pragma once

#include <cstddef>

#include "terminal.hpp"

namespace crt::console {

// True when the locale (LC_ALL, LC_CTYPE, LANG: the first one set) names
// UTF-8. Cached.
bool utf8_locale();

// Length of the well-formed UTF-8 sequence at p (n bytes available), 0 when
// there is none there, or -1 when the n bytes are the start of one.
int utf8_sequence(const unsigned char* p, std::size_t n);

// UTF-8 to code page 932: a character the code page lacks becomes '?' (the
// overline and the tag characters too, which iconv turns into '~' or drops), a
// byte that is not UTF-8 passes unchanged. The result is never longer than
// the text: `out` has room for n bytes. Returns the bytes stored. With
// `rest`, an incomplete sequence at the end is not converted: *rest is set
// to its length (0 when there is none).
std::size_t utf8_to_cp932(const unsigned char* text, std::size_t n, unsigned char* out,
                          std::size_t* rest = nullptr);

// Code page 932 to UTF-8 as iconv's tables have it, for a name handed to the
// host: text that does not decode passes unchanged. `out` has room for
// 3 * n bytes (the most it takes). Returns the bytes stored.
std::size_t cp932_to_utf8(const unsigned char* text, std::size_t n, unsigned char* out);

// Shows code-page-932 text on a terminal as UTF-8. A lead byte at the end of
// one write is kept and joined to the first byte of the next; a byte or pair
// that decodes to nothing is shown as '?'.
class OutputBridge {
 public:
  bool write(int fd, const unsigned char* data, std::size_t n);
  // Shows a lead byte still waiting for its second byte (at exit) as '?'.
  bool finish(int fd);

 private:
  bool convert(int fd, const unsigned char* data, std::size_t n);
  int pending_ = -1;
};

// Hands what is typed on a terminal to the program as code page 932: a
// character the code page lacks becomes '?', a byte that is not UTF-8
// passes unchanged, and a character split across two reads is joined. A
// character cut short by the end of a line (the terminal keeps 4,095 bytes
// of one), by a Ctrl+Z, by the end key or by the end of the input becomes
// '?' too.
class InputBridge {
 public:
  // Returns what read() would: the bytes stored, 0 at the end, -1 on error.
  // end_key_of gives the byte that a terminal out of line mode passes on
  // for its end-of-input key, or -1.
  long read(int fd, unsigned char* buffer, std::size_t size, int (*end_key_of)(int fd) = terminal::end_key_as_byte);

  // A read of the host takes up to this many bytes: a whole line of a
  // terminal in canonical mode, so that nothing typed is left for the next
  // program that reads the terminal.
  static constexpr std::size_t line_size = 4096;

 private:
  unsigned char carry_[4];  // an incomplete UTF-8 sequence from the last read
  std::size_t carry_len_ = 0;
  unsigned char ready_[line_size + sizeof carry_];  // converted, not yet handed over
  std::size_t ready_at_ = 0;
  std::size_t ready_len_ = 0;
  bool ended_ = false;
};

// The bridges of the standard streams: fd is 0, 1 or 2.
bool write_cp932(int fd, const unsigned char* data, std::size_t n);
void finish_output(int fd);
long read_cp932(int fd, unsigned char* buffer, std::size_t size);

}  // namespace crt::console
