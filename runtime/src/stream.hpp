// The stream object and the internals shared by the routines that use it.
#pragma once
#include "../include/crt/stdio.hpp"

#include <cstddef>

namespace crt {

// Room before a stream's buffer for bytes pushed back with ungetc.
constexpr std::size_t unget_room = 8;

// A stream is a handful of buffer pointers and flags. A byte read or written
// on the fast path is a compare and a pointer bump; everything else (filling,
// flushing, text-mode translation, the console bridge, switching between
// reading and writing) is out of line.
//
// The buffer holds either bytes read (f_rmode: rpos..rend unread) or bytes
// written (f_wmode: buf..wpos pending), never both; the pointer pair of the
// other direction is then empty, so its fast path falls into the slow path,
// which switches. Text-mode translation happens between the buffer and the
// host: the buffer always holds the program's bytes.
struct FILE {
  unsigned char* rpos;  // next byte to read; rpos == rend means refill
  unsigned char* rend;
  unsigned char* wpos;  // next free byte; wpos == wend means flush first
  unsigned char* wend;
  unsigned char* buf;   // unget_room bytes before it belong to the buffer too
  std::size_t bufsize;
  int fd;
  unsigned flags;
  FILE* next;            // chain of open streams, flushed at exit
  unsigned char* owned;  // allocation of a stream opened by fopen
  std::size_t raw_got;   // bytes the last read of the host took into the buffer
  std::size_t raw_len;   // of these, the bytes the buffer's data stands for (up to a Ctrl+Z)
};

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

// Slow path of a byte written to a stream.
int put_slow(FILE* f, unsigned char c);

// Slow path of a byte read: refills the buffer, returns the byte or EOF.
int get_slow(FILE* f);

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
