// The console bridge: where a program's code-page-932 text meets the host.
// On an interactive terminal whose locale is UTF-8, text written is shown as
// UTF-8 and text typed reaches the program as code page 932; everywhere else
// bytes pass unchanged.
#pragma once

#include <cstddef>
#include <string>

namespace crt::console {

// True when the locale (LC_ALL, LC_CTYPE, LANG) names UTF-8. Cached.
bool utf8_locale();

// Writes code-page-932 bytes to a terminal as UTF-8. A lead byte at the end of
// one call is kept and joined to the next call's first byte. Returns false on
// a write error.
bool write_cp932(int fd, const unsigned char* data, std::size_t n);

// Writes out any lead byte still waiting (at exit).
void finish_output(int fd);

// Reads what was typed on a terminal and hands it over as code page 932;
// characters the code page lacks become '?'. Returns what read() would.
long read_cp932(int fd, unsigned char* buffer, std::size_t size);

// UTF-8 to code page 932 for a command-line argument or a file name: text
// that is not valid UTF-8 passes unchanged; a character the code page lacks
// becomes '?'.
std::string utf8_to_cp932(const std::string& text);

// Code page 932 to UTF-8 for a file name handed to the host: text that does
// not decode passes unchanged.
std::string cp932_to_utf8(const std::string& text);

// Switches the terminal's suspend key off while the program runs, so that
// Ctrl+Z reaches the program; the terminal is put back at exit and on any
// signal that ends the process.
void take_terminal(int fd);
void restore_terminal();

}  // namespace crt::console
