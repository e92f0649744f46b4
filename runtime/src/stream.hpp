// The stream object and the internals shared by the routines that use it.
#pragma once
#include "../include/crt/stdio.hpp"

#include <cstddef>

namespace crt {

// Room before a stream's buffer for bytes pushed back with ungetc.
constexpr std::size_t unget_room = 8;

// Text-mode bytes pass to and from the host through a staging area of this
// size on the stack (newlines gaining their CR on the way out; ftell reading
// back the CR bytes a buffer's data stood for), a piece at a time.
constexpr std::size_t host_piece = 8192;

// struct FILE itself is in the target's header, for the inline fast paths
// of getc and putc.


enum : unsigned {
  f_read = 1u << 0,      // opened for reading
  f_write = 1u << 1,     // opened for writing
  f_text = 1u << 2,      // text mode: "\n" written as CR LF, CR dropped and Ctrl+Z ends reading
  f_eof = 1u << 3,       // end-of-file indicator (feof)
  f_err = 1u << 4,       // error indicator (ferror)
  f_setup = 1u << 5,     // buffering chosen (done on first use)
  f_unbuf = 1u << 6,     // every call written through at once
  f_console = 1u << 7,   // an interactive terminal
  f_append = 1u << 8,    // every write goes to the end of the file
  f_ended = 1u << 9,     // the data ended (Ctrl+Z, end of file or a read error): no more reads from fd
  f_static = 1u << 10,   // one of the three standard streams
  f_bridge = 1u << 11,   // a terminal with a UTF-8 locale: text crosses the console bridge
  f_rmode = 1u << 12,    // the buffer holds bytes read
  f_wmode = 1u << 13,    // the buffer holds bytes written
  f_lost = 1u << 14,     // a write failed at some time: fclose reports it
};

namespace detail {

// Writes n bytes to the stream as one call would (printf, fputs, fwrite):
// through the buffer on a buffered stream, at once on an unbuffered one.
// Returns false after a write error.
bool write_block(FILE* f, const char* data, std::size_t n);

// As write_block; returns how many of the n bytes the stream took.
std::size_t write_some(FILE* f, const unsigned char* data, std::size_t n);

// Makes the stream ready for reading (after a flush of what was written)
// without reading anything. False on a stream not open for reading.
bool begin_read(FILE* f);

// Makes the read buffer hold at least one unread byte; false at the end of
// the data or after an error (the indicators are then set).
bool fill(FILE* f);

// Writes what the buffer holds. Returns 0, or EOF after a write error.
int flush(FILE* f);

// Flushes every open stream (fflush(NULL), and at exit). Returns 0, or EOF
// when a write failed.
int flush_all();

// The position in the file that the program has reached on the stream, as
// ftell reports it; -1 where the file has none.
long long position(FILE* f);

// Drops the read buffer and the write buffer (after a flush) so that the
// next access starts at the file's own position. False when pending bytes
// could not be written.
bool settle(FILE* f);

// Streams opened by fopen join and leave the chain flushed at exit.
void link_stream(FILE* f);
void unlink_stream(FILE* f);

}  // namespace detail
}  // namespace crt
