// <stdio.h> of the target platform.
#pragma once
#include "crt/stdio.hpp"

#define NULL __null
#define EOF (-1)
#define BUFSIZ 512
#define SEEK_SET 0
#define SEEK_CUR 1
#define SEEK_END 2
#define stdin (&::crt::std_in)
#define stdout (&::crt::std_out)
#define stderr (&::crt::std_err)

using crt::FILE;
using crt::size_t;
using crt::printf;
using crt::fprintf;
using crt::scanf;
using crt::fscanf;
using crt::getchar;
using crt::putchar;
using crt::getc;
using crt::putc;
using crt::fgetc;
using crt::fputc;
using crt::ungetc;
using crt::puts;
using crt::fgets;
using crt::fputs;
using crt::fopen;
using crt::fclose;
using crt::fflush;
using crt::fseek;
using crt::ftell;
using crt::rewind;
using crt::fread;
using crt::fwrite;
using crt::feof;
using crt::ferror;
using crt::clearerr;

// Beyond the standard: see crt/stdio.hpp.
#define _samefile ::crt::samefile

// gets reads one line into the array it is given and never past its end:
// a line longer than the array keeps what fits, and the rest of that line
// is dropped.
template <crt::size_t N>
inline char* gets(char (&buffer)[N]) {
  return crt::gets_bounded(buffer, N);
}
