// <time.h>.
#include "../include/crt/time.hpp"

#include <cstdint>
#include <ctime>

#include "target.hpp"

namespace crt {

// Seconds since 1970-01-01 00:00 UTC. The target works them out from the
// local time and the time zone (TZ where it is set); on this host the clock
// itself counts UTC seconds, and the local time and its zone follow the same
// TZ setting, so that difference is the clock's own count. The target's
// time_t is a 32-bit long: the count keeps its low 32 bits.
time_t time(time_t* timer) {
  auto seconds = static_cast<target::ulong_type>(static_cast<std::int64_t>(std::time(nullptr)));
  auto now = static_cast<time_t>(seconds);
  if (timer) *timer = now;
  return now;
}

}  // namespace crt
