// The host's file calls as the runtime makes them: each one is retried when a
// signal interrupts it, so no caller sees EINTR.
#pragma once

#include <cstddef>

namespace crt::host {

// What read() returns: the bytes stored, 0 at the end, -1 on an error.
long read(int fd, void* buffer, std::size_t n);

// Writes all n bytes. False on a write error, with errno saying which.
bool write_all(int fd, const void* data, std::size_t n);

// The errno of the last write to fd that failed, for the standard
// descriptors 0 to 2; 0 when none has failed.
int write_error(int fd);

// open() and openat() with permission bits 0666 for a file they create.
int open(const char* path, int oflags);
int open_at(int dir, const char* name, int oflags);

}  // namespace crt::host
