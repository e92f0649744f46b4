// Names that cross between a program and the host: command-line arguments
// and file names. Inside a program they are code page 932; in a UTF-8 locale
// the host's are UTF-8.
#pragma once

#include <cstddef>

namespace crt::names {

// A command-line argument typed in a UTF-8 locale, as code page 932: a
// character the code page lacks becomes '?'; an argument that is not valid
// UTF-8 passes unchanged as a whole. Allocated with malloc, never longer than
// the argument; null when memory ran out.
char* argument_to_cp932(const char* text);

// The host's usual spelling of a code-page-932 name in a UTF-8 locale (text
// that does not decode passes unchanged). Allocated with malloc; null when
// memory ran out.
char* host_spelling(const char* name);

// Opens the file a program names, as open() would (O_CLOEXEC added). A name
// holding '?' or '*', which the target's file system never allows in a name,
// names no file (ENOENT). In a UTF-8 locale a name reaches an existing file
// whose own name, read as the program would read it, is the program's name:
// a file spelt with the other Unicode spelling of a character that has two
// (〜 ～, ‖ ∥, − －, — ―, ¢ ￠, £ ￡, ¬ ￢), or a file whose name is the code
// page 932 bytes themselves and not UTF-8 at all. The usual spelling wins
// where both exist. Directories on the way are found the same way; a new
// file gets the usual spelling, in the directory found.
int open_named(const char* name, int oflags);

}  // namespace crt::names
