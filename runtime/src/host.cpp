/*
 * Runs each blocking POSIX call through one retry loop; write_all also records why a write to
 * descriptors 0 to 2 failed, for write_error to report later.
 */
#include "host.hpp"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace crt::host {
namespace {

// Indexed by descriptor; a later successful write does not clear an entry.
int standard_write_errors[3];

// Makes a host call again for as long as a signal interrupts it.
template <class Call>
auto retried(Call call) {
  for (;;) {
    auto r = call();
    // errno is meaningful only after a negative result, so r is tested first.
    if (r >= 0 || errno != EINTR) return r;
  }
}

}  // namespace

long read(int fd, void* buffer, std::size_t n) {
  return retried([&] { return ::read(fd, buffer, n); });
}

long read_at(int fd, void* buffer, std::size_t n, long long offset) {
  return retried([&] { return ::pread(fd, buffer, n, static_cast<off_t>(offset)); });
}

bool write_all(int fd, const void* data, std::size_t n) {
  auto* p = static_cast<const char*>(data);
  while (n > 0) {
    ssize_t w = retried([&] { return ::write(fd, p, n); });
    if (w < 0) {
      if (fd >= 0 && fd <= 2) standard_write_errors[fd] = errno;
      return false;
    }
    // A write may be partial: with n = 10 and w = 4, the next pass sends the remaining 6.
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

int write_error(int fd) { return fd >= 0 && fd <= 2 ? standard_write_errors[fd] : 0; }

int open(const char* path, int oflags) {
  // The process's umask still narrows 0666.
  return retried([&] { return ::open(path, oflags | O_CLOEXEC, 0666); });
}

int open_at(int dir, const char* name, int oflags) {
  return retried([&] { return ::openat(dir, name, oflags | O_CLOEXEC, 0666); });
}

}  // namespace crt::host
