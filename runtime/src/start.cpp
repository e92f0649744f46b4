// Start-up and the end of a run, as the target's start-up code does them.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <linux/limits.h>
#include <unistd.h>

#include "console.hpp"
#include "cp932.hpp"
#include "host.hpp"
#include "names.hpp"
#include "stream.hpp"
#include "terminal.hpp"

namespace crt::detail {
namespace {

// argv[0] holds at most this many bytes.
constexpr std::size_t path_limit = 255;

// At the end of a run (return from main, or exit): every stream flushed, the
// terminal's suspend key given back. Output to standard output that could
// not be written ends the run with status 1 and a line on standard error,
// except a broken pipe: its reader has gone, which ends a run quietly.
void at_exit() {
  flush_all();
  terminal::give_back();
  if ((std_out.flags & f_lost) && host::write_error(std_out.fd) != EPIPE) {
    static const char message[] = "stdout: write error\n";
    write_block(&std_err, message, sizeof message - 1);
    flush(&std_err);
    ::_exit(1);
  }
}

void set_fpu_extended() {
#if defined(__x86_64__) || defined(__i386__)
  // 64-bit significand, round to nearest even, all exceptions masked.
  unsigned short control = 0x037F;
  __asm__ volatile("fldcw %0" : : "m"(control));
#endif
}

// argv[0]: the program's full path, when it needs no copy of its own.
char self[path_limit + 1];

bool plain(const char* text) {
  for (; *text; ++text)
    if (static_cast<unsigned char>(*text) >= 0x80) return false;
  return true;
}

// In a UTF-8 locale an argument reaches main as code page 932 (a copy, never
// freed); plain ASCII is the same in both and is left where it is.
char* as_typed(char* text) {
  if (plain(text) || !console::utf8_locale()) return text;
  char* copy = names::argument_to_cp932(text);
  return copy ? copy : text;
}

// argv[0] is the program's full path, cut to path_limit bytes without
// cutting a character in two.
void prepare_arguments(int argc, char** argv) {
  if (!argv || argc <= 0) return;
  char found[PATH_MAX + 1];
  ssize_t n = ::readlink("/proc/self/exe", found, PATH_MAX);
  if (n > 0) found[n] = '\0';
  char* given = n > 0 ? found : argv[0];
  char* path = as_typed(given);
  std::size_t length = std::strlen(path);
  if (path == given) {
    path = static_cast<char*>(std::memcpy(self, given, length < path_limit ? length : path_limit));
    path[length < path_limit ? length : path_limit] = '\0';
  }
  if (length > path_limit) path[cp932::whole_prefix(reinterpret_cast<unsigned char*>(path), path_limit)] = '\0';
  argv[0] = path;
  for (int i = 1; i < argc; ++i) argv[i] = as_typed(argv[i]);
}

void start(int argc, char** argv, char**) {
  set_fpu_extended();
  prepare_arguments(argc, argv);
  std::atexit(at_exit);
}

}  // namespace

// Runs before main with main's own arguments.
__attribute__((used, section(".init_array"))) void (*const run_start)(int, char**, char**) = start;

}  // namespace crt::detail
