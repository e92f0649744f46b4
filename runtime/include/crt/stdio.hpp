// The target's standard input/output: declarations only. Programs reach
// these through <stdio.h>; the runtime includes this file directly.
#pragma once
#include "base.hpp"

namespace crt {

struct FILE;

extern FILE std_in;
extern FILE std_out;
extern FILE std_err;

constexpr int eof = -1;
constexpr int seek_set = 0;
constexpr int seek_cur = 1;
constexpr int seek_end = 2;
constexpr int bufsiz = 512;

int printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
int fprintf(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
int vfprintf(FILE* stream, const char* format, __builtin_va_list args);

int scanf(const char* format, ...) __attribute__((format(scanf, 1, 2)));
int fscanf(FILE* stream, const char* format, ...) __attribute__((format(scanf, 2, 3)));
int vfscanf(FILE* stream, const char* format, __builtin_va_list args);

int getchar();
int putchar(int c);
int getc(FILE* stream);
int putc(int c, FILE* stream);
int fgetc(FILE* stream);
int fputc(int c, FILE* stream);
int ungetc(int c, FILE* stream);

// gets is bounded: the caller passes the size of the array (the target
// header's gets macro supplies it from the array itself).
char* gets_bounded(char* buffer, size_t size);
int puts(const char* text);
char* fgets(char* buffer, int size, FILE* stream);
int fputs(const char* text, FILE* stream);

FILE* fopen(const char* path, const char* mode);
int fclose(FILE* stream);
int fflush(FILE* stream);
int fseek(FILE* stream, long offset, int origin);
long ftell(FILE* stream);
void rewind(FILE* stream);
size_t fread(void* buffer, size_t size, size_t count, FILE* stream);
size_t fwrite(const void* buffer, size_t size, size_t count, FILE* stream);
int feof(FILE* stream);
int ferror(FILE* stream);
void clearerr(FILE* stream);

// Not of the standard library: 1 when `name` names an existing file that is
// the very file open on `stream` (under any spelling, or a link to it), 0
// otherwise. A copy asks this before it opens its destination for writing.
int samefile(FILE* stream, const char* name);

}  // namespace crt
