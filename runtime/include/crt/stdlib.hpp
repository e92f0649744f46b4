/*
 * Declares number parsing, random numbers, heap and exit routines.
 */
#pragma once
#include "base.hpp"

namespace crt {

int atoi(const char* text);
int rand();
void srand(unsigned int seed);
// size holds 32 bits, even on 64-bit hosts.
void* malloc(size_t size);
void free(void* block);
[[noreturn]] void exit(int status);
int abs(int value);

}  // namespace crt
