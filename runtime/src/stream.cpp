// Streams: buffering, text mode and the three standard streams.
#include "stream.hpp"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "console.hpp"

namespace crt {

namespace {
unsigned char stdin_buffer[bufsiz];
unsigned char stdout_buffer[bufsiz];
}  // namespace

FILE std_err{nullptr, nullptr, nullptr, nullptr, nullptr, 0, 2, f_write | f_text | f_static, nullptr, nullptr};
FILE std_out{nullptr, nullptr, nullptr, nullptr, stdout_buffer, bufsiz, 1, f_write | f_text | f_static, &std_err, nullptr};
FILE std_in{nullptr, nullptr, nullptr, nullptr, stdin_buffer, bufsiz, 0, f_read | f_text | f_static, &std_out, nullptr};

namespace detail {

FILE* open_streams = &std_in;

namespace {

bool write_raw(FILE* f, const unsigned char* p, std::size_t n) {
  if (f->flags & f_console) return console::write_cp932(f->fd, p, n);
  while (n > 0) {
    ssize_t w = ::write(f->fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

// Hands bytes to the host, each "\n" of a text stream as CR LF.
bool write_out(FILE* f, const unsigned char* p, std::size_t n) {
  bool ok;
  if (!(f->flags & f_text)) {
    ok = write_raw(f, p, n);
  } else {
    unsigned char chunk[1024];
    std::size_t used = 0;
    ok = true;
    for (std::size_t i = 0; i < n && ok; ++i) {
      if (used + 2 > sizeof chunk) {
        ok = write_raw(f, chunk, used);
        used = 0;
      }
      if (p[i] == '\n') chunk[used++] = '\r';
      chunk[used++] = p[i];
    }
    if (ok && used) ok = write_raw(f, chunk, used);
  }
  if (!ok) f->flags |= f_err;
  return ok;
}

// Chooses the buffering of a stream on its first use.
void setup(FILE* f) {
  f->flags |= f_setup;
  if ((f->flags & f_static) && ::isatty(f->fd)) {
    f->flags |= f_console;
    if (f == &std_out) f->flags |= f_unbuf;
  }
  if (f == &std_err) f->flags |= f_unbuf;
  if (f->flags & f_unbuf) {
    f->wpos = f->wend = nullptr;
  } else if (f->flags & f_write) {
    f->wpos = f->buf;
    f->wend = f->buf + f->bufsize;
  }
  if (f->flags & f_read) f->rpos = f->rend = f->buf;
}

}  // namespace

int flush(FILE* f) {
  if (!(f->flags & f_setup)) return 0;
  if (f->wpos && f->wpos > f->buf) {
    std::size_t n = static_cast<std::size_t>(f->wpos - f->buf);
    f->wpos = f->buf;
    if (!write_out(f, f->buf, n)) return eof;
  }
  return 0;
}

bool write_block(FILE* f, const char* data, std::size_t n) {
  if (!(f->flags & f_setup)) setup(f);
  if (!(f->flags & f_write)) {
    f->flags |= f_err;
    return false;
  }
  const unsigned char* p = reinterpret_cast<const unsigned char*>(data);
  if (f->flags & f_unbuf) return write_out(f, p, n);
  while (n > 0) {
    if (f->wpos == f->wend && flush(f) != 0) return false;
    std::size_t room = static_cast<std::size_t>(f->wend - f->wpos);
    std::size_t take = n < room ? n : room;
    std::memcpy(f->wpos, p, take);
    f->wpos += take;
    p += take;
    n -= take;
  }
  return true;
}

int put_slow(FILE* f, unsigned char c) {
  if (!(f->flags & f_setup)) setup(f);
  if (!(f->flags & f_write)) {
    f->flags |= f_err;
    return eof;
  }
  if (f->flags & f_unbuf) return write_out(f, &c, 1) ? c : eof;
  if (f->wpos == f->wend && flush(f) != 0) return eof;
  *f->wpos++ = c;
  return c;
}

int get_slow(FILE* f) {
  if (!(f->flags & f_setup)) setup(f);
  if (!(f->flags & f_read)) {
    f->flags |= f_err;
    return eof;
  }
  if (f->wpos && f->wpos > f->buf && flush(f) != 0) return eof;
  f->wpos = f->wend = nullptr;  // a stream in use for reading takes no bytes
  for (;;) {
    if (f->flags & f_ended) {
      f->flags |= f_eof;
      f->rpos = f->rend = f->buf;
      return eof;
    }
    if (f->flags & f_console) {
      // What a prompt left on the screen without a newline must be there
      // before the program waits.
      for (FILE* s = open_streams; s; s = s->next)
        if ((s->flags & f_console) && (s->flags & f_write)) flush(s);
    }
    long r;
    if (f->flags & f_console) {
      r = console::read_cp932(f->fd, f->buf, f->bufsize);
    } else {
      do r = ::read(f->fd, f->buf, f->bufsize);
      while (r < 0 && errno == EINTR);
    }
    if (r <= 0) {
      f->flags |= f_ended | f_eof;
      if (r < 0) f->flags |= f_err;
      f->rpos = f->rend = f->buf;
      return eof;
    }
    unsigned char* end = f->buf + r;
    if (f->flags & f_text) {
      // Every CR is dropped, and a Ctrl+Z ends the data.
      unsigned char* out = f->buf;
      for (unsigned char* p = f->buf; p < end; ++p) {
        if (*p == '\r') continue;
        if (*p == 0x1A) {
          f->flags |= f_ended;
          break;
        }
        *out++ = *p;
      }
      end = out;
    }
    f->rpos = f->buf;
    f->rend = end;
    if (f->rpos < f->rend) return *f->rpos++;
  }
}

void flush_all() {
  for (FILE* s = open_streams; s; s = s->next) {
    flush(s);
    if (s->flags & f_console) console::finish_output(s->fd);
  }
}

}  // namespace detail
}  // namespace crt
