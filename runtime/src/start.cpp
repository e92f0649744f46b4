// Start-up and the end of a run, as the target's start-up code does them.
#include <cstdlib>
#include <linux/limits.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "console.hpp"
#include "stream.hpp"

namespace crt::detail {
namespace {

// The strings that argv points at after start-up; never freed.
std::vector<std::string>* arguments;

// argv[0] holds at most this many characters.
constexpr std::size_t path_limit = 255;

void at_exit() {
  flush_all();
  console::restore_terminal();
}

void set_fpu_extended() {
#if defined(__x86_64__) || defined(__i386__)
  // 64-bit significand, round to nearest even, all exceptions masked.
  unsigned short control = 0x037F;
  __asm__ volatile("fldcw %0" : : "m"(control));
#endif
}

// argv[0] is the program's full path; in a UTF-8 locale every argument
// reaches main as code page 932.
void prepare_arguments(int argc, char** argv) {
  if (!argv || argc <= 0) return;
  bool translate = console::utf8_locale();
  char path[PATH_MAX + 1];
  ssize_t n = ::readlink("/proc/self/exe", path, PATH_MAX);
  std::string self = n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string(argv[0]);
  arguments = new std::vector<std::string>();
  arguments->reserve(static_cast<std::size_t>(argc));
  arguments->push_back(translate ? console::argument_to_cp932(self) : self);
  if (arguments->back().size() > path_limit) arguments->back().resize(path_limit);
  for (int i = 1; i < argc; ++i)
    arguments->push_back(translate ? console::argument_to_cp932(argv[i]) : std::string(argv[i]));
  for (int i = 0; i < argc; ++i) argv[i] = (*arguments)[static_cast<std::size_t>(i)].data();
}

void start(int argc, char** argv, char**) {
  set_fpu_extended();
  prepare_arguments(argc, argv);
  if (::isatty(0)) console::take_terminal(0);
  std::atexit(at_exit);
}

}  // namespace

// Runs before main with main's own arguments.
__attribute__((used, section(".init_array"))) void (*const run_start)(int, char**, char**) = start;

}  // namespace crt::detail
