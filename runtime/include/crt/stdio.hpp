// The target's standard input/output: declarations, and the inline fast
// paths of the byte routines. Programs reach these through <stdio.h>; the
// runtime includes this file directly.
#pragma once
#include "base.hpp"

namespace crt {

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
  host_size bufsize;
  int fd;
  unsigned flags;
  FILE* next;            // chain of open streams, flushed at exit
  unsigned char* owned;  // allocation of a stream opened by fopen
  host_size raw_got;     // bytes the last read of the host took into the buffer
  host_size raw_len;     // of these, the bytes the buffer's data stands for (up to a Ctrl+Z, and
                         // in text mode without the CR bytes that end them)
};

namespace detail {
// The slow paths of a byte read or written: filling and draining the
// buffer, text mode, the console, switching between reading and writing.
int get_slow(FILE* stream);
int put_slow(FILE* stream, unsigned char c);
}  // namespace detail

extern FILE std_in;
extern FILE std_out;
extern FILE std_err;

constexpr int eof = -1;
constexpr int seek_set = 0;
constexpr int seek_cur = 1;
constexpr int seek_end = 2;
constexpr int bufsiz = 512;

int printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
int fprintf(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
int vfprintf(FILE* stream, const char* format, __builtin_va_list args);

int scanf(const char* format, ...) __attribute__((format(scanf, 1, 2)));
int fscanf(FILE* stream, const char* format, ...) __attribute__((format(scanf, 2, 3)));
int vfscanf(FILE* stream, const char* format, __builtin_va_list args);

// A byte read or written on a buffered stream is a compare and a pointer
// bump; all else is out of line. putc writes the low 8 bits of c, so
// putc(EOF) writes the byte 0xFF.
inline int getc(FILE* stream) {
  return stream->rpos < stream->rend ? *stream->rpos++ : detail::get_slow(stream);
}
inline int putc(int c, FILE* stream) {
  if (stream->wpos < stream->wend) return *stream->wpos++ = static_cast<unsigned char>(c);
  return detail::put_slow(stream, static_cast<unsigned char>(c));
}
inline int fgetc(FILE* stream) { return getc(stream); }
inline int fputc(int c, FILE* stream) { return putc(c, stream); }
inline int getchar() { return getc(&std_in); }
inline int putchar(int c) { return putc(c, &std_out); }
int ungetc(int c, FILE* stream);

// gets is bounded: the caller passes the size of the array (the target
// header's gets macro supplies it from the array itself).
char* gets_bounded(char* buffer, size_t size);
int puts(const char* text);
char* fgets(char* buffer, int size, FILE* stream);
int fputs(const char* text, FILE* stream);

FILE* fopen(const char* path, const char* mode);
int fclose(FILE* stream);
int fflush(FILE* stream);
int fseek(FILE* stream, long offset, int origin);
long ftell(FILE* stream);
void rewind(FILE* stream);
size_t fread(void* buffer, size_t size, size_t count, FILE* stream);
size_t fwrite(const void* buffer, size_t size, size_t count, FILE* stream);
int feof(FILE* stream);
int ferror(FILE* stream);
void clearerr(FILE* stream);

// Not of the standard library: 1 when `name` names an existing file that is
// the very file open on `stream` (under any spelling, or a link to it), 0
// otherwise. A copy asks this before it opens its destination for writing.
int samefile(FILE* stream, const char* name);

}  // namespace crt
