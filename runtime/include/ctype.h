// <ctype.h> of the target platform.
#pragma once
#include "crt/ctype.hpp"

using crt::isupper;
using crt::islower;
using crt::isalpha;
using crt::isdigit;
using crt::isalnum;
using crt::isspace;
using crt::isprint;
using crt::toupper;
using crt::tolower;
