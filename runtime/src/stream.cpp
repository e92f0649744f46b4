// Streams: buffering, text mode, switching between reading and writing, and
// the three standard streams.
#include "stream.hpp"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "console.hpp"
#include "host.hpp"
#include "terminal.hpp"

namespace crt {

namespace {
// Standard input reads in large blocks (the size is not visible to a
// program); standard output, when redirected, goes out in 512-byte blocks.
constexpr std::size_t stdin_size = 4096;
unsigned char stdin_store[unget_room + stdin_size];
unsigned char stdout_store[unget_room + bufsiz];
unsigned char stderr_store[unget_room];
}  // namespace

FILE std_err{nullptr, nullptr, nullptr, nullptr, stderr_store + unget_room, 0, 2,
             f_write | f_text | f_static, nullptr, nullptr, 0, 0};
FILE std_out{nullptr, nullptr, nullptr, nullptr, stdout_store + unget_room, bufsiz, 1,
             f_write | f_text | f_static, &std_err, nullptr, 0, 0};
FILE std_in{nullptr, nullptr, nullptr, nullptr, stdin_store + unget_room, stdin_size, 0,
            f_read | f_text | f_static, &std_out, nullptr, 0, 0};

namespace detail {

namespace {

FILE* open_streams = &std_in;

bool write_raw(FILE* f, const unsigned char* p, std::size_t n) {
  if (f->flags & f_bridge) return console::write_cp932(f->fd, p, n);
  return host::write_all(f->fd, p, n);
}

// Hands bytes to the host, each "\n" of a text stream as CR LF.
bool write_out(FILE* f, const unsigned char* p, std::size_t n) {
  bool ok;
  if (!(f->flags & f_text)) {
    ok = write_raw(f, p, n);
  } else {
    // Runs between newlines are copied whole; each newline gains its CR.
    unsigned char chunk[host_piece + 2];
    std::size_t used = 0;
    const unsigned char* end = p + n;
    ok = true;
    while (p < end && ok) {
      const void* hit = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
      const unsigned char* stop = hit ? static_cast<const unsigned char*>(hit) : end;
      while (p < stop && ok) {
        std::size_t take = static_cast<std::size_t>(stop - p);
        if (take > sizeof chunk - 2 - used) take = sizeof chunk - 2 - used;
        std::memcpy(chunk + used, p, take);
        used += take;
        p += take;
        if (used == sizeof chunk - 2) {
          ok = write_raw(f, chunk, used);
          used = 0;
        }
      }
      if (hit && ok) {
        chunk[used++] = '\r';
        chunk[used++] = '\n';
        ++p;
        if (used >= sizeof chunk - 2) {
          ok = write_raw(f, chunk, used);
          used = 0;
        }
      }
    }
    if (ok && used) ok = write_raw(f, chunk, used);
  }
  if (!ok) f->flags |= f_err | f_lost;
  return ok;
}

// Chooses the buffering of a standard stream on its first use.
void setup(FILE* f) {
  f->flags |= f_setup;
  if (!(f->flags & f_static)) return;
  if (::isatty(f->fd)) {
    f->flags |= f_console;
    if (console::utf8_locale()) f->flags |= f_bridge;
    if (f == &std_out) f->flags |= f_unbuf;
  }
  if (f == &std_err) f->flags |= f_unbuf;
}

// Leaves reading: the file's own position goes back to where the program
// stands, so that what is written next lands there.
void leave_read(FILE* f) {
  long long at = position(f);
  if (at >= 0) ::lseek(f->fd, static_cast<off_t>(at), SEEK_SET);
  f->flags &= ~f_rmode;
  f->rpos = f->rend = nullptr;
}

bool begin_write(FILE* f) {
  if (!(f->flags & f_setup)) setup(f);
  if (!(f->flags & f_write)) {
    f->flags |= f_err;
    return false;
  }
  if (f->flags & f_wmode) return true;
  if (f->flags & f_rmode) leave_read(f);
  f->flags |= f_wmode;
  if (!(f->flags & f_unbuf)) {
    f->wpos = f->buf;
    f->wend = f->buf + f->bufsize;
  }
  return true;
}

// Reads the next block from the host into the buffer.
bool refill(FILE* f) {
  for (;;) {
    if (f->flags & f_ended) {
      f->flags |= f_eof;
      return false;
    }
    if (f->flags & f_console) {
      // Ctrl+Z is input from here on, before the prompt asks for any.
      terminal::before_read(f->fd);
      // What a prompt left on the screen without a newline must be there
      // before the program waits.
      for (FILE* s = open_streams; s; s = s->next)
        if ((s->flags & f_console) && (s->flags & f_wmode)) flush(s);
    }
    f->rpos = f->rend = f->buf;
    f->raw_got = f->raw_len = 0;
    // A terminal's line is taken whole, or the shell would read its rest.
    static_assert(stdin_size >= console::InputBridge::line_size);
    long r = f->flags & f_bridge ? console::read_cp932(f->fd, f->buf, f->bufsize)
                                 : host::read(f->fd, f->buf, f->bufsize);
    if (r <= 0) {
      f->flags |= f_ended | f_eof;
      if (r < 0) f->flags |= f_err;
      return false;
    }
    std::size_t got = static_cast<std::size_t>(r);
    f->raw_got = got;
    f->raw_len = got;
    unsigned char* end = f->buf + got;
    if (f->flags & f_text) {
      // A Ctrl+Z ends the data, and every CR is dropped. A terminal out of
      // line mode passes its end-of-input key on as a byte: it ends the
      // data as well.
      void* z = std::memchr(f->buf, 0x1A, got);
      int end_key = f->flags & f_console ? terminal::end_key_as_byte(f->fd) : -1;
      if (end_key >= 0) {
        std::size_t before = z ? static_cast<std::size_t>(static_cast<unsigned char*>(z) - f->buf) : got;
        if (void* d = std::memchr(f->buf, end_key, before)) z = d;
      }
      if (z) {
        end = static_cast<unsigned char*>(z);
        f->flags |= f_ended;
        f->raw_len = static_cast<std::size_t>(end - f->buf);
      }
      // CR bytes at the very end belong to what comes next (the LF of their
      // newline may begin the next block): the data stands for the bytes
      // before them, and a read from there drops them again.
      while (f->raw_len > 0 && f->buf[f->raw_len - 1] == '\r') --f->raw_len;
      if (void* cr = std::memchr(f->buf, '\r', static_cast<std::size_t>(end - f->buf))) {
        unsigned char* out = static_cast<unsigned char*>(cr);
        unsigned char* p = out + 1;
        while (p < end) {
          void* next = std::memchr(p, '\r', static_cast<std::size_t>(end - p));
          unsigned char* stop = next ? static_cast<unsigned char*>(next) : end;
          std::memmove(out, p, static_cast<std::size_t>(stop - p));
          out += stop - p;
          p = stop + 1;
        }
        end = out;
      }
    }
    f->rend = end;
    if (f->rpos < f->rend) return true;
  }
}

// The file offset just after the raw bytes that gave the first `taken`
// bytes of the read buffer (text mode: CR bytes do not count).
long long raw_offset(FILE* f, long long start, std::size_t taken) {
  unsigned char raw[host_piece];
  long long at = start;
  std::size_t left = f->raw_len;
  for (std::size_t seen = 0; seen < taken && left > 0;) {
    long got = host::read_at(f->fd, raw, left < sizeof raw ? left : sizeof raw, at);
    if (got <= 0) return start + static_cast<long long>(taken);
    std::size_t i = 0;
    for (; i < static_cast<std::size_t>(got) && seen < taken; ++i)
      if (raw[i] != '\r') ++seen;
    at += static_cast<long long>(i);
    left -= static_cast<std::size_t>(got);
  }
  return at;
}

}  // namespace

bool begin_read(FILE* f) {
  if (!(f->flags & f_setup)) setup(f);
  if (!(f->flags & f_read)) {
    f->flags |= f_err;
    return false;
  }
  if (f->flags & f_rmode) return true;
  if (f->flags & f_wmode) {
    if (flush(f) != 0) return false;
    f->flags &= ~f_wmode;
    f->wpos = f->wend = nullptr;
  }
  f->flags |= f_rmode;
  f->rpos = f->rend = f->buf;
  f->raw_got = f->raw_len = 0;
  return true;
}

long long position(FILE* f) {
  off_t cur = ::lseek(f->fd, 0, SEEK_CUR);
  if (cur < 0) return -1;
  if (f->flags & f_wmode) {
    long long at = cur;
    if (f->flags & f_append) {
      struct stat st;
      if (::fstat(f->fd, &st) == 0) at = st.st_size;
    }
    if (f->wpos) {
      at += f->wpos - f->buf;
      if (f->flags & f_text)
        for (const unsigned char* p = f->buf; p < f->wpos; ++p) at += *p == '\n';
    }
    return at;
  }
  if (f->flags & f_rmode) {
    long long start = static_cast<long long>(cur) - static_cast<long long>(f->raw_got);
    long long taken = f->rpos - f->buf;  // negative after ungetc at the start
    if (taken <= 0 || !(f->flags & f_text)) return start + taken;
    if (f->rpos == f->rend) return start + static_cast<long long>(f->raw_len);
    return raw_offset(f, start, static_cast<std::size_t>(taken));
  }
  return cur;
}

bool settle(FILE* f) {
  bool ok = flush(f) == 0;
  f->flags &= ~(f_rmode | f_wmode);
  f->rpos = f->rend = f->wpos = f->wend = nullptr;
  f->raw_got = f->raw_len = 0;
  return ok;
}

bool fill(FILE* f) {
  if (!begin_read(f)) return false;
  if (f->rpos < f->rend) return true;
  return refill(f);
}

int flush(FILE* f) {
  if (!(f->flags & f_wmode) || !f->wpos) return 0;
  std::size_t n = static_cast<std::size_t>(f->wpos - f->buf);
  f->wpos = f->buf;
  if (n && !write_out(f, f->buf, n)) return eof;
  return 0;
}

std::size_t write_some(FILE* f, const unsigned char* p, std::size_t n) {
  if (!begin_write(f)) return 0;
  if (f->flags & f_unbuf) return write_out(f, p, n) ? n : 0;
  std::size_t done = 0;
  while (done < n) {
    if (f->wpos == f->wend && flush(f) != 0) return done;
    std::size_t room = static_cast<std::size_t>(f->wend - f->wpos);
    std::size_t take = n - done < room ? n - done : room;
    std::memcpy(f->wpos, p + done, take);
    f->wpos += take;
    done += take;
  }
  return done;
}

bool write_block(FILE* f, const char* data, std::size_t n) {
  return write_some(f, reinterpret_cast<const unsigned char*>(data), n) == n;
}

int put_slow(FILE* f, unsigned char c) {
  if (!begin_write(f)) return eof;
  if (f->flags & f_unbuf) return write_out(f, &c, 1) ? c : eof;
  if (f->wpos == f->wend && flush(f) != 0) return eof;
  *f->wpos++ = c;
  return c;
}

int get_slow(FILE* f) {
  if (!fill(f)) return eof;
  return *f->rpos++;
}

int flush_all() {
  int result = 0;
  for (FILE* s = open_streams; s; s = s->next) {
    if (flush(s) != 0) result = eof;
    if (s->flags & f_bridge) console::finish_output(s->fd);
  }
  return result;
}

void link_stream(FILE* f) {
  f->next = open_streams;
  open_streams = f;
}

void unlink_stream(FILE* f) {
  for (FILE** p = &open_streams; *p; p = &(*p)->next) {
    if (*p == f) {
      *p = f->next;
      break;
    }
  }
}

}  // namespace detail
}  // namespace crt
