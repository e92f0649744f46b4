// The target's <stdio.h> states its numbers as macros, for a program's #if
// and case labels, and the runtime uses its own constants of the same
// meaning: here each pair is held to one value. Nothing else is compiled in
// this file, which sees only the target's header, as a program does.
#include "../include/stdio.h"

static_assert(EOF == crt::eof);
static_assert(BUFSIZ == crt::bufsiz);
static_assert(SEEK_SET == crt::seek_set);
static_assert(SEEK_CUR == crt::seek_cur);
static_assert(SEEK_END == crt::seek_end);
