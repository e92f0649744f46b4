// The stream object and the internals shared by the routines that use it.
#pragma once
#include "../include/crt/stdio.hpp"

#include <cstddef>

namespace crt {

// A stream is a handful of buffer pointers and flags. A byte read or written
// on the fast path is a compare and a pointer bump; everything else (filling,
// flushing, text-mode translation, the console bridge) is out of line.
struct FILE {
  unsigned char* rpos;  // next byte to read; rpos == rend means refill
  unsigned char* rend;
  unsigned char* wpos;  // next free byte; wpos == wend means flush first
  unsigned char* wend;
  unsigned char* buf;
  std::size_t bufsize;
  int fd;
  unsigned flags;
  FILE* next;  // chain of open streams, flushed at exit
  unsigned char* owned;  // buffer allocated by the runtime, freed on close
};

enum : unsigned {
  f_read = 1u << 0,      // opened for reading
  f_write = 1u << 1,     // opened for writing
  f_text = 1u << 2,      // text mode: "\n" written as CR LF, CR dropped on read
  f_eof = 1u << 3,       // end of data seen (sticky until clearerr/fseek)
  f_err = 1u << 4,
  f_setup = 1u << 5,     // buffering chosen (done on first use)
  f_unbuf = 1u << 6,     // every call written through at once
  f_console = 1u << 7,   // a terminal: output through the console bridge
  f_append = 1u << 8,
  f_ended = 1u << 9,     // Ctrl+Z or end of file reached: no more reads from fd
  f_static = 1u << 10,   // one of the three standard streams
};

namespace detail {

// Writes n bytes to the stream as one call would (printf, fputs, fwrite):
// through the buffer on a buffered stream, at once on an unbuffered one.
// Returns false after a write error.
bool write_block(FILE* f, const char* data, std::size_t n);

// Slow path of a byte written to a stream.
int put_slow(FILE* f, unsigned char c);

// Slow path of a byte read: refills the buffer, returns the byte or EOF.
int get_slow(FILE* f);

// Writes what the buffer holds. Returns 0, or EOF after a write error.
int flush(FILE* f);

// Flushes every open stream (at exit, and before the process ends).
void flush_all();

inline int put_byte(FILE* f, unsigned char c) {
  if (f->wpos < f->wend) {
    *f->wpos++ = c;
    return c;
  }
  return put_slow(f, c);
}

inline int get_byte(FILE* f) {
  if (f->rpos < f->rend) return *f->rpos++;
  return get_slow(f);
}

}  // namespace detail
}  // namespace crt
