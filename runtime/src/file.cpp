// Files: opening, closing, positioning, and block reads and writes.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../include/crt/stdio.hpp"
#include "names.hpp"
#include "stream.hpp"
#include "target.hpp"

namespace crt {
namespace {

// Buffer of a stream opened by fopen. Its size is not visible to a program;
// a large one saves calls to the host on long files.
constexpr std::size_t file_buffer_size = 65536;

// The largest offset the target's long holds.
constexpr long long long_max = static_cast<target::ulong_type>(-1) >> 1;

// Parses a mode: "r", "w" or "a", then '+' (reading and writing) and 'b'
// (binary) or 't' (text, the default) in any order.
bool parse_mode(const char* mode, int& oflags, unsigned& flags) {
  if (!mode) return false;
  switch (mode[0]) {
    case 'r': oflags = O_RDONLY, flags = f_read; break;
    case 'w': oflags = O_WRONLY | O_CREAT | O_TRUNC, flags = f_write; break;
    case 'a': oflags = O_WRONLY | O_CREAT | O_APPEND, flags = f_write | f_append; break;
    default: return false;
  }
  bool plus = false, binary = false, text = false;
  for (const char* p = mode + 1; *p; ++p) {
    if (*p == '+' && !plus) plus = true;
    else if (*p == 'b' && !binary && !text) binary = true;
    else if (*p == 't' && !binary && !text) text = true;
    else return false;
  }
  if (plus) {
    oflags = (oflags & ~(O_RDONLY | O_WRONLY)) | O_RDWR;
    flags |= f_read | f_write;
  }
  if (!binary) flags |= f_text;
  return true;
}

}  // namespace

FILE* fopen(const char* path, const char* mode) {
  int oflags;
  unsigned flags;
  if (!path || !parse_mode(mode, oflags, flags)) {
    errno = EINVAL;
    return nullptr;
  }
  if (!*path) {
    errno = ENOENT;
    return nullptr;
  }
  int fd = names::open_named(path, oflags);
  if (fd < 0) return nullptr;
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    errno = EISDIR;
    return nullptr;
  }
  void* block = std::malloc(sizeof(FILE) + unget_room + file_buffer_size);
  if (!block) {
    ::close(fd);
    errno = ENOMEM;
    return nullptr;
  }
  unsigned char* storage = static_cast<unsigned char*>(block) + sizeof(FILE);
  FILE* f = static_cast<FILE*>(block);  // malloc's memory takes the plain struct as it is
  *f = FILE{nullptr, nullptr, nullptr, nullptr, storage + unget_room, file_buffer_size, fd,
            flags | f_setup, nullptr, static_cast<unsigned char*>(block), 0, 0};
  detail::link_stream(f);
  return f;
}

int fclose(FILE* stream) {
  if (!stream) return eof;
  // A write that failed at any time, now or before, is reported.
  bool ok = detail::settle(stream) && !(stream->flags & f_lost);
  if (stream->flags & f_static) {
    ok = ::close(stream->fd) == 0 && ok;
    stream->flags &= ~(f_read | f_write);
    return ok ? 0 : eof;
  }
  detail::unlink_stream(stream);
  ok = ::close(stream->fd) == 0 && ok;
  std::free(stream->owned);
  return ok ? 0 : eof;
}

int fseek(FILE* stream, long offset, int origin) {
  if (origin != seek_set && origin != seek_cur && origin != seek_end) {
    errno = EINVAL;
    return -1;
  }
  // A stream that cannot be positioned keeps what it has buffered.
  if (::lseek(stream->fd, 0, SEEK_CUR) < 0) return -1;
  // The target is found before anything is dropped, so that a seek that
  // fails leaves the stream where it was.
  long long target = offset;
  if (origin == seek_cur) {
    long long at = detail::position(stream);
    if (at < 0) return -1;
    target += at;
  } else if (origin == seek_end) {
    // What waits to be written may make the file longer: it goes first. The
    // position the program sees stays as it is.
    if (detail::flush(stream) != 0) return -1;
    off_t here = ::lseek(stream->fd, 0, SEEK_CUR);
    off_t end = ::lseek(stream->fd, 0, SEEK_END);
    if (here < 0 || end < 0 || ::lseek(stream->fd, here, SEEK_SET) < 0) return -1;
    target += end;
  }
  if (target < 0) {
    errno = EINVAL;
    return -1;
  }
  if (!detail::settle(stream)) return -1;
  if (::lseek(stream->fd, static_cast<off_t>(target), SEEK_SET) < 0) return -1;
  stream->flags &= ~(f_eof | f_ended);
  return 0;
}

long ftell(FILE* stream) {
  long long at = detail::position(stream);
  if (at > long_max) {
    errno = EOVERFLOW;
    return -1;
  }
  return static_cast<long>(at);
}

void rewind(FILE* stream) {
  fseek(stream, 0, seek_set);
  stream->flags &= ~f_err;
}

size_t fread(void* buffer, size_t size, size_t count, FILE* stream) {
  if (size == 0 || count == 0) return 0;
  std::uint64_t total = static_cast<std::uint64_t>(size) * count;
  unsigned char* out = static_cast<unsigned char*>(buffer);
  std::uint64_t done = 0;
  while (done < total && detail::fill(stream)) {
    std::uint64_t avail = static_cast<std::uint64_t>(stream->rend - stream->rpos);
    std::size_t take = static_cast<std::size_t>(total - done < avail ? total - done : avail);
    std::memcpy(out + done, stream->rpos, take);
    stream->rpos += take;
    done += take;
  }
  return static_cast<size_t>(done / size);
}

size_t fwrite(const void* buffer, size_t size, size_t count, FILE* stream) {
  if (size == 0 || count == 0) return 0;
  std::uint64_t total = static_cast<std::uint64_t>(size) * count;
  const unsigned char* in = static_cast<const unsigned char*>(buffer);
  std::uint64_t done = 0;
  while (done < total) {
    std::size_t part = static_cast<std::size_t>(total - done < (1u << 30) ? total - done : (1u << 30));
    std::size_t took = detail::write_some(stream, in + done, part);
    done += took;
    if (took < part) break;
  }
  return static_cast<size_t>(done / size);
}

int samefile(FILE* stream, const char* name) {
  if (!stream || !name || !*name) return 0;
  struct stat open_one, named;
  if (::fstat(stream->fd, &open_one) != 0) return 0;
  int fd = names::open_named(name, O_PATH);  // looks the file up, opens nothing
  if (fd < 0) return 0;
  bool same = ::fstat(fd, &named) == 0 && named.st_dev == open_one.st_dev && named.st_ino == open_one.st_ino;
  ::close(fd);
  return same ? 1 : 0;
}

}  // namespace crt
