// The console bridge: where a program's code-page-932 text meets the host.
// On an interactive terminal whose locale is UTF-8, text written is shown as
// UTF-8 and text typed reaches the program as code page 932; everywhere else
// bytes pass unchanged. The conversions are iconv's "CP932" tables.
#pragma once

#include <cstddef>
#include <string>

namespace crt::console {

// Writes all n bytes to fd, retrying after a signal. False on a write error.
bool write_all(int fd, const void* data, std::size_t n);

// True when the locale (LC_ALL, LC_CTYPE, LANG: the first one set) names
// UTF-8. Cached.
bool utf8_locale();

// Shows code-page-932 text on a terminal as UTF-8. A lead byte at the end of
// one write is kept and joined to the first byte of the next; a byte or pair
// that decodes to nothing is shown as '?'.
class OutputBridge {
 public:
  bool write(int fd, const unsigned char* data, std::size_t n);
  // Shows a lead byte still waiting for its second byte (at exit) as '?'.
  bool finish(int fd);

 private:
  int pending_ = -1;
};

// Hands what is typed on a terminal to the program as code page 932: a
// character the code page lacks becomes '?', a byte that is not UTF-8
// passes unchanged, and a character split across two reads is joined.
class InputBridge {
 public:
  // Returns what read() would: the bytes stored, 0 at the end, -1 on error.
  long read(int fd, unsigned char* buffer, std::size_t size);

 private:
  std::string carry_;  // an incomplete UTF-8 sequence from the last read
  std::string ready_;  // converted bytes that did not fit last time
  bool ended_ = false;
};

// The bridges of the standard streams (fds 0 to 2).
bool write_cp932(int fd, const unsigned char* data, std::size_t n);
void finish_output(int fd);
long read_cp932(int fd, unsigned char* buffer, std::size_t size);

// UTF-8 to code page 932 for text as a whole: a character the code page
// lacks becomes '?', a byte that is not UTF-8 passes unchanged. With `rest`,
// an incomplete sequence at the end is left there instead of converted.
std::string utf8_to_cp932(const char* text, std::size_t n, std::string* rest = nullptr);

// A command-line argument typed in a UTF-8 locale: converted as above, but an
// argument that is not valid UTF-8 passes unchanged as a whole.
std::string argument_to_cp932(const std::string& text);

// Code page 932 to UTF-8 for a file name handed to the host: text that does
// not decode passes unchanged.
std::string cp932_to_utf8(const std::string& text);

// Switches the terminal's suspend key off while the program runs, so that
// Ctrl+Z reaches the program; the terminal is put back at exit and on any
// signal that ends the process.
void take_terminal(int fd);
void restore_terminal();

}  // namespace crt::console
