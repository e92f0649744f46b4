// <time.h> of the target platform.
#pragma once
#include "crt/time.hpp"

#define NULL __null

using crt::time_t;
using crt::time;
