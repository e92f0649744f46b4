// The console bridge between code page 932 and a UTF-8 terminal, on pipes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "console.hpp"
#include "names.hpp"

namespace {

using crt::console::InputBridge;
using crt::console::OutputBridge;

class Pipe {
 public:
  Pipe() {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    read_ = fds[0];
    write_ = fds[1];
  }
  ~Pipe() {
    close(read_);
    if (write_ >= 0) close(write_);
  }
  int in() const { return write_; }
  int out() const { return read_; }
  void put(const std::string& bytes) { ASSERT_EQ(write(write_, bytes.data(), bytes.size()), (ssize_t)bytes.size()); }
  void end() {
    close(write_);
    write_ = -1;
  }
  // What has been written so far, without waiting for more.
  std::string take() {
    std::string all;
    int flags = fcntl(read_, F_GETFL);
    fcntl(read_, F_SETFL, flags | O_NONBLOCK);
    char buf[4096];
    for (ssize_t n; (n = read(read_, buf, sizeof buf)) > 0;) all.append(buf, static_cast<std::size_t>(n));
    fcntl(read_, F_SETFL, flags);
    return all;
  }

 private:
  int read_ = -1;
  int write_ = -1;
};

std::string shown(const std::string& cp932) {
  Pipe p;
  OutputBridge bridge;
  EXPECT_TRUE(bridge.write(p.in(), reinterpret_cast<const unsigned char*>(cp932.data()), cp932.size()));
  EXPECT_TRUE(bridge.finish(p.in()));
  return p.take();
}

TEST(ConsoleOutput, CodePage932ShownAsUtf8) {
  struct {
    std::string cp932;
    std::string utf8;
  } cases[] = {
      {"\x95\x5C\x8E\xA6", "表示"},
      {"\x81\x60\x81\x84\x8F\x5C\x83\x5C", "～＞十ソ"},
      // A lone 0x5C is the yen sign; the second byte of a pair is not.
      {"\\120 ~", "¥120 ~"},
      {"\x95\x5C\\n\x82", "表¥n?"},
      {"\t\b\a\r\n", "\t\b\a\r\n"},  // control bytes pass unchanged
      {"\xB1\xDD", "ｱﾝ"},            // half-width katakana
      // Bytes that stand for no character: one '?' for a byte, or a pair.
      {"a\x80" "b\xFF", "a?b?"},
      {"\x85\x40x", "?x"},
      {"\x82\n", "?\n"},
      {"end\x82", "end?"},  // a lead byte left at the end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(shown(c.cp932), c.utf8);
  }
}

TEST(ConsoleOutput, CharacterSplitAcrossTwoWrites) {
  Pipe p;
  OutputBridge bridge;
  const unsigned char first[] = {'x', 0x82};
  const unsigned char second[] = {0xA0, 0x82};
  const unsigned char third[] = {0xA2};
  EXPECT_TRUE(bridge.write(p.in(), first, sizeof first));
  EXPECT_EQ(p.take(), "x");  // the lead byte waits for its partner
  EXPECT_TRUE(bridge.write(p.in(), second, sizeof second));
  EXPECT_TRUE(bridge.write(p.in(), third, sizeof third));
  EXPECT_EQ(p.take(), "あい");
  EXPECT_TRUE(bridge.finish(p.in()));
  EXPECT_EQ(p.take(), "");
}

// Everything an InputBridge hands over until the end of the input.
std::string typed(Pipe& p, std::size_t size = 4096) {
  InputBridge bridge;
  std::string all;
  unsigned char buf[4096];
  for (long n; (n = bridge.read(p.out(), buf, size)) > 0;) all.append(reinterpret_cast<char*>(buf), static_cast<std::size_t>(n));
  return all;
}

TEST(ConsoleInput, TypedUtf8ArrivesAsCodePage932) {
  struct {
    std::string utf8;
    std::string cp932;
  } cases[] = {
      {"あ～A\n", "\x82\xA0\x81\x60" "A\n"},
      {"表\x1a\n", "\x95\x5C\x1a\n"},
      {"é😀x\n", "??x\n"},                 // characters the code page lacks
      {"東\U000E0041\U000E007F\n", "\x93\x8C??\n"},  // tag characters among them
      {"メモ‾\n", "\x83\x81\x83\x82?\n"},      // the code page has no overline
      {"新\xE3\x81\x1a\n", "\x90\x56?\x1a\n"},  // a character cut by a Ctrl+Z
      {"\xFF\xFE\x82\n", "\xFF\xFE\x82\n"},  // bytes that are not UTF-8 pass unchanged
      {"a\xE3\x81", "a?"},                  // the input ends inside a character
      {"a\xE3\x81\nb\xC3\n", "a?\nb?\n"},     // lines cut inside a character
      {"\xE3\x81x\n", "\xE3\x81x\n"},          // not cut by the line's end: bytes as they are
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    Pipe p;
    p.put(c.utf8);
    p.end();
    EXPECT_EQ(typed(p), c.cp932);
  }
}

TEST(ConsoleInput, TheEndKeyAsAByteCutsACharacterAsCtrlZDoes) {
  // Out of line mode the terminal passes its end-of-input key on as a byte.
  Pipe p;
  p.put("新\xE3\x81\x04x\n");
  p.end();
  InputBridge bridge;
  unsigned char buf[64];
  long n = bridge.read(p.out(), buf, sizeof buf, [](int) { return 0x04; });
  ASSERT_GE(n, 4);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), 4), "\x90\x56?\x04");
}

TEST(ConsoleInput, CharacterSplitAcrossReadsAndSmallBuffers) {
  // The host's reads take 4096 bytes at a time: あ straddles the first two.
  Pipe p;
  std::string text = std::string(4095, 'a') + "あ\n";
  p.put(text);
  p.end();
  EXPECT_EQ(typed(p), std::string(4095, 'a') + "\x82\xA0\n");

  Pipe q;
  q.put("表示\n");
  q.end();
  EXPECT_EQ(typed(q, 1), "\x95\x5C\x8E\xA6\n");
}

TEST(ConsoleInput, AWholeTerminalLineIsTakenAtOnce) {
  // A line of up to 4096 bytes leaves the host in one read, however little
  // the program asks for: nothing of it is left for the next reader.
  Pipe p;
  std::string line = "80" + std::string(4000, ' ') + "echo LEAKED\n";
  p.put(line);
  InputBridge bridge;
  unsigned char buf[16];
  ASSERT_EQ(bridge.read(p.out(), buf, sizeof buf), 16);
  EXPECT_EQ(p.take(), "");
  std::string rest(reinterpret_cast<char*>(buf), 16);
  for (long n; rest.size() < line.size() && (n = bridge.read(p.out(), buf, sizeof buf)) > 0;)
    rest.append(reinterpret_cast<char*>(buf), static_cast<std::size_t>(n));
  EXPECT_EQ(rest, line);
}

std::string owned(char* text) {
  std::string s = text ? text : "(null)";
  std::free(text);
  return s;
}

TEST(ConsoleNames, ArgumentsAndFileNames) {
  auto argument = [](const std::string& s) { return owned(crt::names::argument_to_cp932(s.c_str())); };
  auto host = [](const std::string& s) { return owned(crt::names::host_spelling(s.c_str())); };
  EXPECT_EQ(argument("あ"), "\x82\xA0");
  EXPECT_EQ(argument("plain-ascii"), "plain-ascii");
  EXPECT_EQ(argument("é"), "?");
  EXPECT_EQ(argument("東\U000E0041.txt"), "\x93\x8C?.txt");  // a tag character too
  EXPECT_EQ(argument("メモ‾.txt"), "\x83\x81\x83\x82?.txt");  // and an overline
  // Both spellings of a doubled character give its one code; a yen sign is 0x5C.
  EXPECT_EQ(argument("〜～―—¥"), "\x81\x60\x81\x60\x81\x5C\x81\x5C\x5C");
  // Not UTF-8: the whole argument passes unchanged.
  EXPECT_EQ(argument("\xFF\x41"), "\xFF\x41");
  EXPECT_EQ(argument("あ\xE3\x81"), "あ\xE3\x81");
  EXPECT_EQ(host("\x95\x5C.txt"), "表.txt");
  EXPECT_EQ(host("\x81\x60\x81\x5C"), "～―");  // the usual spellings
  EXPECT_EQ(host("dir/a.txt"), "dir/a.txt");
  EXPECT_EQ(host("bad\x82"), "bad\x82");
  std::string long_name, long_utf8;
  for (int i = 0; i < 300; ++i) long_name += "\xB1\x82\xA0", long_utf8 += "ｱあ";
  EXPECT_EQ(host(long_name), long_utf8);  // the most room a name takes
}

}  // namespace
