// Character and line input and output.
#include <cstring>

#include "../include/crt/stdio.hpp"
#include "cp932.hpp"
#include "stream.hpp"

namespace crt {

int ungetc(int c, FILE* stream) {
  if (c == eof) return eof;
  // An empty read buffer is set up first; the room before the buffer takes
  // a few bytes pushed back at its start.
  if (!detail::begin_read(stream)) return eof;
  if (stream->rpos <= stream->buf - unget_room) return eof;
  *--stream->rpos = static_cast<unsigned char>(c);
  stream->flags &= ~f_eof;
  return static_cast<unsigned char>(c);
}

namespace {

// Copies bytes of standard input or a file up to and including the next
// "\n" (which is not stored when `keep_newline` is false), storing at most
// `room` of them; the rest of the line is dropped when `drop_rest` is set
// and left unread otherwise. Returns the number of bytes stored, or -1 when
// the data ended (or failed) before any byte.
long read_line(FILE* f, char* out, std::size_t room, bool keep_newline, bool drop_rest, bool* cut = nullptr) {
  if (f->rpos >= f->rend && !detail::fill(f)) return -1;
  std::size_t n = 0;
  for (;;) {
    std::size_t avail = static_cast<std::size_t>(f->rend - f->rpos);
    const void* nl = std::memchr(f->rpos, '\n', avail);
    std::size_t len = nl ? static_cast<std::size_t>(static_cast<const unsigned char*>(nl) - f->rpos) + 1 : avail;
    std::size_t body = nl && !keep_newline ? len - 1 : len;
    std::size_t take = body < room - n ? body : room - n;
    std::memcpy(out + n, f->rpos, take);
    n += take;
    if (take < body && cut) *cut = true;
    if (!drop_rest && take < body) {
      f->rpos += take;  // the array is full: the rest waits for the next call
      return static_cast<long>(n);
    }
    f->rpos += len;
    if (nl) return static_cast<long>(n);
    if (!drop_rest && n == room) return static_cast<long>(n);
    if (!detail::fill(f)) return static_cast<long>(n);  // a last line without a newline
  }
}

}  // namespace

char* gets_bounded(char* buffer, size_t size) {
  if (size == 0) return nullptr;
  unsigned errors = std_in.flags & f_err;
  // What does not fit in the array is dropped with the rest of the line; a
  // character that the cut would split goes with it.
  bool cut = false;
  long n = read_line(&std_in, buffer, size - 1, false, true, &cut);
  if (n < 0 || (!errors && (std_in.flags & f_err))) return nullptr;
  if (cut) n = static_cast<long>(cp932::whole_prefix(reinterpret_cast<unsigned char*>(buffer), static_cast<std::size_t>(n)));
  buffer[n] = '\0';
  return buffer;
}

int puts(const char* text) {
  size_t n = static_cast<size_t>(std::strlen(text));
  // One call, one write: the text and its newline go out together.
  char small[512];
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
  if (size == 1) {
    buffer[0] = '\0';
    return buffer;
  }
  unsigned errors = stream->flags & f_err;
  long n = read_line(stream, buffer, static_cast<std::size_t>(size - 1), true, false);
  if (n < 0 || (!errors && (stream->flags & f_err))) return nullptr;
  buffer[n] = '\0';
  return buffer;
}

int fputs(const char* text, FILE* stream) {
  return detail::write_block(stream, text, std::strlen(text)) ? 0 : eof;
}

int feof(FILE* stream) { return (stream->flags & f_eof) != 0; }
int ferror(FILE* stream) { return (stream->flags & f_err) != 0; }

// The indicators are cleared; data that has ended (a Ctrl+Z, the end of the
// file) stays ended until the stream is positioned again.
void clearerr(FILE* stream) { stream->flags &= ~(f_eof | f_err); }

int fflush(FILE* stream) {
  if (!stream) return detail::flush_all();
  return detail::flush(stream);
}

}  // namespace crt
