// <time.h>.
#include "../include/crt/time.hpp"

#include <ctime>

namespace crt {

time_t time(time_t* timer) {
  auto now = static_cast<time_t>(std::time(nullptr));
  if (timer) *timer = now;
  return now;
}

}  // namespace crt
