#include "console.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iconv.h>
#include <termios.h>
#include <unistd.h>

namespace crt::console {
namespace {

const iconv_t no_converter = reinterpret_cast<iconv_t>(-1);

iconv_t to_utf8() {
  static iconv_t cd = iconv_open("UTF-8", "CP932");
  return cd;
}

iconv_t from_utf8() {
  static iconv_t cd = iconv_open("CP932", "UTF-8");
  return cd;
}

// Length of the well-formed UTF-8 sequence at p (n bytes available), 0 when
// there is none there, or -1 when the n bytes are the start of one.
int utf8_sequence(const unsigned char* p, std::size_t n) {
  unsigned char b = p[0];
  if (b < 0x80) return 1;
  int len;
  unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
  if (b >= 0xC2 && b <= 0xDF) len = 2;
  else if (b >= 0xE0 && b <= 0xEF) len = 3, lo = b == 0xE0 ? 0xA0 : 0x80, hi = b == 0xED ? 0x9F : 0xBF;
  else if (b >= 0xF0 && b <= 0xF4) len = 4, lo = b == 0xF0 ? 0x90 : 0x80, hi = b == 0xF4 ? 0x8F : 0xBF;
  else return 0;
  for (int k = 1; k < len; ++k) {
    if (static_cast<std::size_t>(k) >= n) return -1;
    unsigned char c = p[k];
    if (k == 1 ? (c < lo || c > hi) : (c & 0xC0) != 0x80) return 0;
  }
  return len;
}

bool is_lead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool is_trail(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

OutputBridge output_bridges[3];
InputBridge input_bridge;

bool have_saved = false;
int saved_fd = -1;
struct termios saved_mode;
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

void on_fatal_signal(int sig, siginfo_t* info, void*) {
  restore_terminal();
  sigaction(sig, &previous[sig], nullptr);
  // A fault raised by an instruction comes again when the handler returns,
  // now to the handling it had before; any other signal is sent again.
  bool fault = sig == SIGSEGV || sig == SIGBUS || sig == SIGILL || sig == SIGFPE;
  if (!(fault && info && info->si_code > 0)) raise(sig);
}

}  // namespace

bool write_all(int fd, const void* data, std::size_t n) {
  auto* p = static_cast<const char*>(data);
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

// Present when the program runs under a sanitizer, which ends the process on
// its own after a report.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {
void restore_at_death() { restore_terminal(); }
}  // namespace

bool utf8_locale() {
  static const bool answer = [] {
    const char* names[] = {"LC_ALL", "LC_CTYPE", "LANG"};
    for (const char* name : names) {
      const char* v = std::getenv(name);
      if (v && *v) {
        std::string s(v);
        for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        return s.find("utf-8") != std::string::npos || s.find("utf8") != std::string::npos;
      }
    }
    return false;
  }();
  return answer;
}

std::string utf8_to_cp932(const char* text, std::size_t n, std::string* rest) {
  std::string out;
  out.reserve(n);
  iconv_t cd = from_utf8();
  if (cd == no_converter) return std::string(text, n);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  std::size_t left = n;
  char chunk[1024];
  while (left > 0) {
    char* in = const_cast<char*>(reinterpret_cast<const char*>(p));
    char* o = chunk;
    std::size_t room = sizeof chunk;
    std::size_t r = iconv(cd, &in, &left, &o, &room);
    out.append(chunk, static_cast<std::size_t>(o - chunk));
    p = reinterpret_cast<const unsigned char*>(in);
    if (r != static_cast<std::size_t>(-1) || left == 0) break;
    if (errno == E2BIG) continue;
    int len = utf8_sequence(p, left);
    if (len < 0 && rest) {  // incomplete at the end: the rest comes later
      rest->assign(reinterpret_cast<const char*>(p), left);
      break;
    }
    if (len > 0) {
      out += '?';  // a character the code page lacks
    } else {
      len = 1;  // not UTF-8 (or cut short at the very end): the byte as it is
      out += static_cast<char>(*p);
    }
    p += len;
    left -= static_cast<std::size_t>(len);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  return out;
}

std::string argument_to_cp932(const std::string& text) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data());
  bool plain = true;
  for (std::size_t i = 0; i < text.size();) {
    int len = utf8_sequence(p + i, text.size() - i);
    if (len <= 0) return text;
    plain = plain && len == 1;
    i += static_cast<std::size_t>(len);
  }
  return plain ? text : utf8_to_cp932(text.data(), text.size());
}

std::string cp932_to_utf8(const std::string& text) {
  bool plain = true;
  for (char c : text) plain = plain && static_cast<unsigned char>(c) < 0x80;
  iconv_t cd = to_utf8();
  if (plain || cd == no_converter) return text;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  std::string out(text.size() * 3 + 4, '\0');
  char* ip = const_cast<char*>(text.data());
  std::size_t left = text.size();
  char* op = out.data();
  std::size_t room = out.size();
  if (iconv(cd, &ip, &left, &op, &room) == static_cast<std::size_t>(-1)) return text;
  out.resize(out.size() - room);
  return out;
}

bool OutputBridge::write(int fd, const unsigned char* data, std::size_t n) {
  iconv_t cd = to_utf8();
  if (cd == no_converter) return write_all(fd, reinterpret_cast<const char*>(data), n);
  unsigned char joined[2];
  if (pending_ >= 0 && n > 0) {
    // The lead byte kept from the last write and the first byte of this one.
    joined[0] = static_cast<unsigned char>(pending_);
    joined[1] = data[0];
    pending_ = -1;
    if (!write(fd, joined, 2)) return false;
    ++data;
    --n;
  }
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char chunk[2048];
  char* ip = const_cast<char*>(reinterpret_cast<const char*>(data));
  std::size_t left = n;
  while (left > 0) {
    char* o = chunk;
    std::size_t room = sizeof chunk;
    std::size_t r = iconv(cd, &ip, &left, &o, &room);
    if (!write_all(fd, chunk, static_cast<std::size_t>(o - chunk))) return false;
    if (r != static_cast<std::size_t>(-1) || left == 0) break;
    if (errno == E2BIG) continue;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(ip);
    if (left == 1 && is_lead(p[0])) {
      pending_ = p[0];  // its second byte comes with the next write
      break;
    }
    // A byte, or a pair, that stands for no character.
    std::size_t skip = left >= 2 && is_lead(p[0]) && is_trail(p[1]) ? 2 : 1;
    if (!write_all(fd, "?", 1)) return false;
    ip += skip;
    left -= skip;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  return true;
}

bool OutputBridge::finish(int fd) {
  if (pending_ < 0) return true;
  pending_ = -1;
  return write_all(fd, "?", 1);
}

long InputBridge::read(int fd, unsigned char* buffer, std::size_t size) {
  for (;;) {
    if (!ready_.empty()) {
      std::size_t n = ready_.size() < size ? ready_.size() : size;
      std::memcpy(buffer, ready_.data(), n);
      ready_.erase(0, n);
      return static_cast<long>(n);
    }
    if (ended_) return 0;
    char raw[1024];
    ssize_t r = ::read(fd, raw, sizeof raw);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) {
      if (carry_.empty()) return static_cast<long>(r);
      // The input ended inside a character: its bytes pass as they are.
      ready_.swap(carry_);
      carry_.clear();
      ended_ = r == 0;
      continue;
    }
    std::string text = carry_;
    text.append(raw, static_cast<std::size_t>(r));
    carry_.clear();
    ready_ = utf8_to_cp932(text.data(), text.size(), &carry_);
  }
}

bool write_cp932(int fd, const unsigned char* data, std::size_t n) {
  if (fd < 0 || fd > 2) {
    OutputBridge once;
    return once.write(fd, data, n) && once.finish(fd);
  }
  return output_bridges[fd].write(fd, data, n);
}

void finish_output(int fd) {
  if (fd >= 0 && fd <= 2) output_bridges[fd].finish(fd);
}

long read_cp932(int fd, unsigned char* buffer, std::size_t size) { return input_bridge.read(fd, buffer, size); }

void take_terminal(int fd) {
  // Only the foreground job owns the terminal's keys.
  if (tcgetpgrp(fd) != getpgrp()) return;
  struct termios mode;
  if (tcgetattr(fd, &mode) != 0) return;
  // A descriptor of our own: the terminal is put back even when the
  // program has closed its standard input.
  int own = fcntl(fd, F_DUPFD_CLOEXEC, 10);
  if (own < 0) return;
  saved_mode = mode;
  saved_fd = own;
  mode.c_cc[VSUSP] = _POSIX_VDISABLE;
  if (!set_mode(own, mode)) {
    ::close(own);
    return;
  }
  have_saved = true;
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(restore_at_death);
  // A crash through a stack overflow still restores the terminal.
  stack_t alt;
  std::memset(&alt, 0, sizeof alt);
  alt.ss_sp = signal_stack;
  alt.ss_size = sizeof signal_stack;
  stack_t old_alt;
  if (sigaltstack(nullptr, &old_alt) == 0 && (old_alt.ss_flags & SS_DISABLE)) sigaltstack(&alt, nullptr);
  for (int sig : fatal_signals) {
    struct sigaction old;
    if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_sigaction = on_fatal_signal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, &previous[sig]);
  }
}

void restore_terminal() {
  if (have_saved) {
    have_saved = false;
    set_mode(saved_fd, saved_mode);
  }
}

}  // namespace crt::console
