// <string.h> of the target platform.
#pragma once
#include "crt/string.hpp"

#define NULL __null

using crt::size_t;
using crt::strlen;
using crt::strcmp;
using crt::strcpy;
using crt::strncpy;
using crt::strcat;
using crt::strncat;
using crt::strstr;

// Beyond the standard: see crt/string.hpp.
#define _mbcut ::crt::mbcut
