// <stdlib.h> of the target platform.
#pragma once
#include "crt/stdlib.hpp"

#define NULL __null
// A macro with the same value as crt::rand_max, so the two must change together.
#define RAND_MAX 32767
#define EXIT_SUCCESS 0
#define EXIT_FAILURE 1

using crt::size_t;
using crt::atoi;
using crt::rand;
using crt::srand;
using crt::malloc;
using crt::free;
using crt::exit;
using crt::abs;
