// <stdlib.h>: conversion, random numbers, memory and exit.
#include "../include/crt/stdlib.hpp"

#include <cstdint>
#include <cstdlib>

#include "stream.hpp"
#include "target.hpp"

namespace crt {
namespace {

// The generator: state = state * 22695477 + 1 (32 bits), a draw being bits
// 16 to 30 of the new state. A run starts as if seeded with srand(1), which
// draws and discards one value: the state after that first draw.
constexpr std::uint32_t next_state(std::uint32_t s) { return s * 22695477u + 1u; }
std::uint32_t rand_state = next_state(1u);

// The target is a 32-bit process whose user address space is 2 GB: no block
// of that size or more can ever be handed out there.
constexpr size_t largest_block = 0x7FFFFFFFu;

}  // namespace

// Leading white space, one optional sign, then decimal digits up to the first
// byte that is not one; no digit gives 0. The value is gathered in 32 bits,
// so one beyond the int range keeps its low 32 bits.
int atoi(const char* text) {
  auto* p = reinterpret_cast<const unsigned char*>(text);
  while (target::is_space(*p)) ++p;
  bool negative = *p == '-';
  if (*p == '+' || *p == '-') ++p;
  std::uint32_t v = 0;
  for (unsigned d; (d = static_cast<unsigned>(*p) - '0') < 10u; ++p) v = v * 10u + d;
  return static_cast<int>(negative ? 0u - v : v);
}

int rand() {
  rand_state = next_state(rand_state);
  return static_cast<int>((rand_state >> 16) & 0x7FFFu);
}

void srand(unsigned int seed) {
  rand_state = seed;
  rand();
}

// A request of 0 bytes gives a null pointer, as on the target.
void* malloc(size_t size) {
  if (size == 0 || size > largest_block) return nullptr;
  return std::malloc(size);
}

void free(void* block) { std::free(block); }

// Every stream still open is flushed before the process ends.
void exit(int status) {
  detail::flush_all();
  std::exit(status);
}

int abs(int value) { return value < 0 ? static_cast<int>(0u - static_cast<unsigned>(value)) : value; }

}  // namespace crt
