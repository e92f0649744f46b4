// Facts of the target machine that more than one routine depends on, each
// stated once.
#pragma once

#include <cstdint>

#include "../include/crt/ctype.hpp"

namespace crt::target {

// The target's long is 32 bits wide, like its int.
using long_type = std::int32_t;
using ulong_type = std::uint32_t;

// The white-space bytes of the "C" table (blank, and tab to carriage
// return), as isspace gives them.
constexpr bool is_space(int c) { return crt::isspace(c) != 0; }

}  // namespace crt::target
