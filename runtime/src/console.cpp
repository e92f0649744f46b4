#include "console.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <termios.h>
#include <unistd.h>

namespace crt::console {
namespace {

bool write_all(int fd, const char* p, std::size_t n) {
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

iconv_t open_converter(const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  return cd;
}

iconv_t to_utf8() {
  static iconv_t cd = open_converter("UTF-8", "CP932");
  return cd;
}

iconv_t from_utf8() {
  static iconv_t cd = open_converter("CP932", "UTF-8");
  return cd;
}

bool valid(iconv_t cd) { return cd != reinterpret_cast<iconv_t>(-1); }

// Length of the UTF-8 sequence that starts with b, or 0 for a byte that
// starts none.
std::size_t utf8_length(unsigned char b) {
  if (b < 0x80) return 1;
  if (b >= 0xC2 && b <= 0xDF) return 2;
  if (b >= 0xE0 && b <= 0xEF) return 3;
  if (b >= 0xF0 && b <= 0xF4) return 4;
  return 0;
}

bool utf8_valid(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    std::size_t len = utf8_length(static_cast<unsigned char>(s[i]));
    if (len == 0 || i + len > s.size()) return false;
    for (std::size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += len;
  }
  return true;
}

// Converts UTF-8 to CP932; the input must hold whole sequences except maybe
// at its end, where an incomplete one is left in `rest`.
std::string convert_from_utf8(const char* p, std::size_t n, std::string* rest) {
  std::string out;
  iconv_t cd = from_utf8();
  if (!valid(cd)) {
    out.assign(p, n);
    return out;
  }
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char chunk[1024];
  char* in = const_cast<char*>(p);
  std::size_t left = n;
  while (left > 0) {
    char* o = chunk;
    std::size_t room = sizeof chunk;
    std::size_t r = iconv(cd, &in, &left, &o, &room);
    out.append(chunk, static_cast<std::size_t>(o - chunk));
    if (r != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) continue;
    if (errno == EINVAL) {  // incomplete sequence at the end
      if (rest) {
        rest->assign(in, left);
      } else {
        out += '?';
      }
      break;
    }
    // EILSEQ: a character the code page lacks, or a byte that is not UTF-8.
    std::size_t len = utf8_length(static_cast<unsigned char>(*in));
    if (len == 0 || len > left) len = 1;
    out += '?';
    in += len;
    left -= len;
  }
  return out;
}

int pending_lead[3] = {-1, -1, -1};

bool have_saved = false;
int saved_fd = -1;
struct termios saved_mode;
struct sigaction previous[32];
const int fatal_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGABRT, SIGILL};

void on_fatal_signal(int sig) {
  restore_terminal();
  sigaction(sig, &previous[sig], nullptr);
  raise(sig);
}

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

bool write_cp932(int fd, const unsigned char* data, std::size_t n) {
  iconv_t cd = to_utf8();
  if (!valid(cd)) return write_all(fd, reinterpret_cast<const char*>(data), n);
  int* pending = fd >= 0 && fd < 3 ? &pending_lead[fd] : nullptr;
  std::string in;
  in.reserve(n + 1);
  if (pending && *pending >= 0) {
    in += static_cast<char>(*pending);
    *pending = -1;
  }
  in.append(reinterpret_cast<const char*>(data), n);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char chunk[2048];
  char* ip = in.data();
  std::size_t left = in.size();
  while (left > 0) {
    char* o = chunk;
    std::size_t room = sizeof chunk;
    std::size_t r = iconv(cd, &ip, &left, &o, &room);
    if (!write_all(fd, chunk, static_cast<std::size_t>(o - chunk))) return false;
    if (r != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) continue;
    if (errno == EINVAL && pending && left == 1) {
      // A lead byte at the end: its second byte comes with the next write.
      *pending = static_cast<unsigned char>(*ip);
      break;
    }
    // A byte that decodes to nothing is shown as '?'.
    if (!write_all(fd, "?", 1)) return false;
    ++ip;
    --left;
  }
  return true;
}

void finish_output(int fd) {
  if (fd >= 0 && fd < 3 && pending_lead[fd] >= 0) {
    pending_lead[fd] = -1;
    write_all(fd, "?", 1);
  }
}

long read_cp932(int fd, unsigned char* buffer, std::size_t size) {
  static std::string carry;  // an incomplete UTF-8 sequence from the last read
  static std::string ready;  // converted bytes that did not fit last time
  for (;;) {
    if (!ready.empty()) {
      std::size_t n = ready.size() < size ? ready.size() : size;
      std::memcpy(buffer, ready.data(), n);
      ready.erase(0, n);
      return static_cast<long>(n);
    }
    char raw[1024];
    ssize_t r = ::read(fd, raw, sizeof raw);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) {
      if (!carry.empty()) {  // input ended inside a character
        carry.clear();
        ready = "?";
        continue;
      }
      return static_cast<long>(r);
    }
    std::string text = carry + std::string(raw, static_cast<std::size_t>(r));
    carry.clear();
    ready = convert_from_utf8(text.data(), text.size(), &carry);
    if (ready.empty()) continue;
  }
}

std::string utf8_to_cp932(const std::string& text) {
  bool plain = true;
  for (char c : text) plain = plain && static_cast<unsigned char>(c) < 0x80;
  if (plain || !utf8_valid(text)) return text;
  return convert_from_utf8(text.data(), text.size(), nullptr);
}

std::string cp932_to_utf8(const std::string& text) {
  bool plain = true;
  for (char c : text) plain = plain && static_cast<unsigned char>(c) < 0x80;
  iconv_t cd = to_utf8();
  if (plain || !valid(cd)) return text;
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

void take_terminal(int fd) {
  struct termios mode;
  if (tcgetattr(fd, &mode) != 0) return;
  saved_mode = mode;
  saved_fd = fd;
  have_saved = true;
  mode.c_cc[VSUSP] = _POSIX_VDISABLE;
  if (tcsetattr(fd, TCSANOW, &mode) != 0) {
    have_saved = false;
    return;
  }
  for (int sig : fatal_signals) {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = on_fatal_signal;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, &previous[sig]);
  }
}

void restore_terminal() {
  if (have_saved) {
    have_saved = false;
    tcsetattr(saved_fd, TCSANOW, &saved_mode);
  }
}

}  // namespace crt::console
