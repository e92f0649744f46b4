// <stdlib.h>: conversion, random numbers, memory and exit.
#include "../include/crt/stdlib.hpp"

#include <cstdint>
#include <cstdlib>

#include "stream.hpp"

namespace crt {
namespace {
// The generator starts as if seeded with srand(1).
std::uint32_t rand_state = 1u * 22695477u + 1u;
}  // namespace

int atoi(const char* text) {
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  std::uint32_t v = 0;
  while (*p >= '0' && *p <= '9') v = v * 10u + static_cast<std::uint32_t>(*p++ - '0');
  return static_cast<int>(negative ? 0u - v : v);
}

int rand() {
  rand_state = rand_state * 22695477u + 1u;
  return static_cast<int>((rand_state >> 16) & 0x7FFF);
}

void srand(unsigned int seed) {
  rand_state = seed;
  rand();
}

void* malloc(size_t size) {
  if (size == 0) return nullptr;
  return std::malloc(size);
}

void free(void* block) { std::free(block); }

void exit(int status) {
  detail::flush_all();
  std::exit(status);
}

int abs(int value) { return value < 0 ? static_cast<int>(0u - static_cast<unsigned>(value)) : value; }

}  // namespace crt
