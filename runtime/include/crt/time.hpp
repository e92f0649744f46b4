#pragma once

namespace crt {

// The target's time_t is a 32-bit long.
using time_t = int;

time_t time(time_t* timer);

}  // namespace crt
