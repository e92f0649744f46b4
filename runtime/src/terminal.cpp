#include "terminal.hpp"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace crt::terminal {
namespace {

// The state is shared with the signal handlers; each change from the main
// path happens with the handled signals blocked.
volatile sig_atomic_t wanted = 0;  // a read from the terminal has begun
volatile sig_atomic_t held = 0;    // the suspend key is off by our doing
volatile sig_atomic_t done = 0;    // given back for good
int own_fd = -1;                   // our descriptor of the terminal
cc_t saved_key;

struct sigaction previous[NSIG];
// Every signal whose default action ends the process.
const int fatal_signals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,  SIGTRAP,   SIGABRT, SIGBUS,  SIGFPE,
                             SIGUSR1, SIGSEGV, SIGUSR2, SIGPIPE, SIGALRM,   SIGTERM, SIGXCPU, SIGXFSZ,
                             SIGVTALRM, SIGPROF, SIGIO, SIGPWR,  SIGSYS};
alignas(16) char signal_stack[1 << 16];

// Sets the terminal's mode even from a background process group, where
// tcsetattr would otherwise stop the process.
bool set_mode(int fd, const struct termios& mode) {
  sigset_t block, old;
  sigemptyset(&block);
  sigaddset(&block, SIGTTOU);
  sigprocmask(SIG_BLOCK, &block, &old);
  bool ok = tcsetattr(fd, TCSANOW, &mode) == 0;
  sigprocmask(SIG_SETMASK, &old, nullptr);
  return ok;
}

// Switches the suspend key off, remembering the key it had. Only the
// foreground job owns the terminal's keys.
void take_key() {
  if (tcgetpgrp(own_fd) != getpgrp()) return;
  struct termios mode;
  if (tcgetattr(own_fd, &mode) != 0) return;
  if (mode.c_cc[VSUSP] == _POSIX_VDISABLE) {
    // Already off: by us before a stop, or by the terminal's owner.
    return;
  }
  cc_t key = mode.c_cc[VSUSP];
  mode.c_cc[VSUSP] = _POSIX_VDISABLE;
  if (!set_mode(own_fd, mode)) return;
  saved_key = key;
  held = 1;
}

void put_back() {
  if (!held) return;
  held = 0;
  struct termios mode;
  if (tcgetattr(own_fd, &mode) != 0 || mode.c_cc[VSUSP] != _POSIX_VDISABLE) return;
  mode.c_cc[VSUSP] = saved_key;
  set_mode(own_fd, mode);
}

void on_continue(int) {
  int saved_errno = errno;
  if (wanted && !done) take_key();
  errno = saved_errno;
}

struct sigaction stop_action;

// A stop sent to the process (by kill: typed, Ctrl+Z is input): the key goes back
// first, as not every shell puts its own mode back while a job is stopped.
// After the stop, or when the stop was discarded, the key is taken again.
void on_stop(int) {
  int saved_errno = errno;
  put_back();
  struct sigaction stop_now;
  std::memset(&stop_now, 0, sizeof stop_now);
  stop_now.sa_handler = SIG_DFL;
  sigaction(SIGTSTP, &stop_now, nullptr);
  raise(SIGTSTP);  // held back until the mask lets it through
  sigset_t only, old;
  sigemptyset(&only);
  sigaddset(&only, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &only, &old);
  sigprocmask(SIG_SETMASK, &old, nullptr);
  sigaction(SIGTSTP, &stop_action, nullptr);
  if (wanted && !done) take_key();
  errno = saved_errno;
}

// True when standard output is a pipe: a pager at its other end saves the
// terminal's mode and puts it back after the program has ended, so a key
// taken by the program would stay off for the shell.
bool output_is_pipe() {
  struct stat st;
  return ::fstat(1, &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode));
}

void on_fatal_signal(int sig, siginfo_t* info, void*) {
  put_back();
  done = 1;
  sigaction(sig, &previous[sig], nullptr);
  // A fault raised by an instruction comes again when the handler returns,
  // now to the handling it had before; any other signal is sent again.
  bool fault = sig == SIGSEGV || sig == SIGBUS || sig == SIGILL || sig == SIGFPE;
  if (!(fault && info && info->si_code > 0)) raise(sig);
}

void put_back_at_death() { give_back(); }

// Blocks the signals whose handlers share the state, for as long as it lives.
class Quiet {
 public:
  Quiet() {
    sigset_t block;
    sigfillset(&block);
    sigprocmask(SIG_BLOCK, &block, &old_);
  }
  ~Quiet() { sigprocmask(SIG_SETMASK, &old_, nullptr); }

 private:
  sigset_t old_;
};

void install_handlers() {
  // A crash through a stack overflow still gives the key back.
  stack_t alt;
  std::memset(&alt, 0, sizeof alt);
  alt.ss_sp = signal_stack;
  alt.ss_size = sizeof signal_stack;
  stack_t old_alt;
  if (sigaltstack(nullptr, &old_alt) == 0 && (old_alt.ss_flags & SS_DISABLE)) sigaltstack(&alt, nullptr);
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  sigfillset(&action.sa_mask);
  action.sa_sigaction = on_fatal_signal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  for (int sig : fatal_signals) {
    struct sigaction old;
    if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
    sigaction(sig, &action, &previous[sig]);
  }
  struct sigaction cont;
  std::memset(&cont, 0, sizeof cont);
  sigfillset(&cont.sa_mask);
  cont.sa_handler = on_continue;
  cont.sa_flags = SA_RESTART;
  sigaction(SIGCONT, &cont, nullptr);
  struct sigaction old_stop;
  std::memset(&stop_action, 0, sizeof stop_action);
  sigfillset(&stop_action.sa_mask);
  stop_action.sa_handler = on_stop;
  stop_action.sa_flags = SA_RESTART;
  if (sigaction(SIGTSTP, nullptr, &old_stop) == 0 && old_stop.sa_handler == SIG_DFL)
    sigaction(SIGTSTP, &stop_action, nullptr);
}

}  // namespace

// Present when the program runs under a sanitizer, which ends the process on
// its own after a report.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

void before_read(int fd) {
  if (held || done) return;
  Quiet quiet;
  if (!wanted) {
    if (output_is_pipe()) {
      // Ctrl+D ends the input there, and Ctrl+Z stops the job as usual.
      done = 1;
      return;
    }
    // A descriptor of our own: the key is given back even when the program
    // has closed its standard input.
    own_fd = fcntl(fd, F_DUPFD_CLOEXEC, 10);
    if (own_fd < 0) {
      done = 1;
      return;
    }
    wanted = 1;
    install_handlers();
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(put_back_at_death);
  }
  take_key();
}

int end_key_as_byte(int fd) {
  struct termios mode;
  if (tcgetattr(fd, &mode) != 0 || (mode.c_lflag & ICANON) || mode.c_cc[VEOF] == _POSIX_VDISABLE) return -1;
  return mode.c_cc[VEOF];
}

void give_back() {
  if (!wanted) return;  // never read from the terminal: nothing to give back
  Quiet quiet;
  put_back();
  done = 1;
}

}  // namespace crt::terminal
