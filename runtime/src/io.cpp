// Character and line input and output.
#include <cstring>

#include "../include/crt/stdio.hpp"
#include "stream.hpp"

namespace crt {

using detail::get_byte;
using detail::put_byte;

int getchar() { return get_byte(&std_in); }
int getc(FILE* stream) { return get_byte(stream); }
int fgetc(FILE* stream) { return get_byte(stream); }

int putchar(int c) { return put_byte(&std_out, static_cast<unsigned char>(c)); }
int putc(int c, FILE* stream) { return put_byte(stream, static_cast<unsigned char>(c)); }
int fputc(int c, FILE* stream) { return put_byte(stream, static_cast<unsigned char>(c)); }

int ungetc(int c, FILE* stream) {
  if (c == eof) return eof;
  if (stream->rpos > stream->buf) {
    *--stream->rpos = static_cast<unsigned char>(c);
  } else if (stream->rpos == stream->rend && stream->buf) {
    stream->rpos = stream->buf;
    stream->rend = stream->buf + 1;
    *stream->rpos = static_cast<unsigned char>(c);
  } else {
    return eof;
  }
  stream->flags &= ~f_eof;
  return static_cast<unsigned char>(c);
}

char* gets_bounded(char* buffer, size_t size) {
  int c = get_byte(&std_in);
  if (c == eof) return nullptr;
  size_t n = 0;
  for (; c != eof && c != '\n'; c = get_byte(&std_in)) {
    // What does not fit in the array is dropped with the rest of the line.
    if (n + 1 < size) buffer[n++] = static_cast<char>(c);
  }
  if (size > 0) buffer[n] = '\0';
  return buffer;
}

int puts(const char* text) {
  size_t n = std::strlen(text);
  // One call, one write: the text and its newline go out together.
  char small[256];
  if (n < sizeof small) {
    std::memcpy(small, text, n);
    small[n] = '\n';
    return detail::write_block(&std_out, small, n + 1) ? 0 : eof;
  }
  if (!detail::write_block(&std_out, text, n)) return eof;
  return detail::write_block(&std_out, "\n", 1) ? 0 : eof;
}

char* fgets(char* buffer, int size, FILE* stream) {
  if (size <= 0) return nullptr;
  int n = 0;
  while (n + 1 < size) {
    int c = get_byte(stream);
    if (c == eof) break;
    buffer[n++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  if (n == 0 && size > 1) return nullptr;
  buffer[n] = '\0';
  return buffer;
}

int fputs(const char* text, FILE* stream) {
  return detail::write_block(stream, text, std::strlen(text)) ? 0 : eof;
}

int feof(FILE* stream) { return (stream->flags & f_eof) != 0; }
int ferror(FILE* stream) { return (stream->flags & f_err) != 0; }
void clearerr(FILE* stream) { stream->flags &= ~(f_eof | f_err); }

int fflush(FILE* stream) {
  if (!stream) {
    detail::flush_all();
    return 0;
  }
  return detail::flush(stream);
}

}  // namespace crt
