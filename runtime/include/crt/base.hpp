// Types shared by the target's headers. Everything here lives in namespace
// crt so that the host's C library can never answer for a program's call.
#pragma once

namespace crt {

// The target is a 32-bit machine: its size_t is 32 bits wide.
using size_t = unsigned int;

// Sizes of the host's memory, inside the runtime's own structures.
using host_size = decltype(sizeof 0);

}  // namespace crt
