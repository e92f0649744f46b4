// The host's calls that can wait, and so be cut short by a signal: reads,
// writes and opens. Each is retried here when a signal interrupts it, so no
// caller sees EINTR. The runtime's other host calls (lseek, fstat, isatty,
// close, the terminal's mode and signals) are made where they are needed:
// none of them waits, and close is never made twice, as the descriptor is
// gone even when it reports EINTR.
#pragma once

#include <cstddef>

namespace crt::host {

// What read() returns: the bytes stored, 0 at the end, -1 on an error.
long read(int fd, void* buffer, std::size_t n);

// What pread() returns: up to n bytes of the file from `offset` on; the
// file's own position does not move.
long read_at(int fd, void* buffer, std::size_t n, long long offset);

// Writes all n bytes. False on a write error, with errno saying which.
bool write_all(int fd, const void* data, std::size_t n);

// The errno of the last write to fd that failed, for the standard
// descriptors 0 to 2; 0 when none has failed.
int write_error(int fd);

// open() and openat() with permission bits 0666 for a file they create.
int open(const char* path, int oflags);
int open_at(int dir, const char* name, int oflags);

}  // namespace crt::host
