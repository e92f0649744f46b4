// <math.h> of the target platform.
#pragma once
#include "crt/math.hpp"

#define HUGE_VAL (__builtin_huge_val())

using crt::sqrt;
using crt::sin;
using crt::cos;
using crt::tan;
using crt::pow;
