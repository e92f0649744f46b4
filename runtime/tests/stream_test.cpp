// Files through the runtime's streams: modes, text-mode translation, reading
// after writing, positions, block reads and writes, and failures.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "../include/crt/stdio.hpp"
#include "child_process.hpp"
#include "stream.hpp"

namespace {

// Googletest builds a fresh fixture object for each test, so dir_ and the files under it are not
// shared between tests. put and get go through the standard library's binary streams, which lets a
// test compare the raw bytes on disk with what the crt streams make of them.
class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/stream_test_XXXXXX";
    // mkdtemp writes the chosen name over the X's in place, so pattern must be a writable array
    // and dir_ can be set only afterwards.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::string command = "rm -rf '" + dir_ + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  std::string path(const char* name) const { return dir_ + "/" + name; }
  void put(const char* name, const std::string& bytes) const {
    // The temporary ofstream is destroyed at the end of this statement, which flushes and closes
    // it, so the bytes are on disk before a test opens the file.
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  // Sees only what has reached the file, not what a crt stream still buffers, so tests normally
  // close the stream first. A missing file and an empty one both give "".
  std::string get(const char* name) const {
    std::ifstream in(path(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  crt::FILE* open(const char* name, const char* mode) const { return crt::fopen(path(name).c_str(), mode); }

  std::string dir_;
};

// Reads a stream to its end with fgetc.
std::string drain(crt::FILE* f) {
  std::string out;
  // c must stay an int: as a char, the byte 0xFF could not be told from crt::eof, and the loop
  // would stop in the middle of the data.
  for (int c; (c = crt::fgetc(f)) != crt::eof;) out += static_cast<char>(c);
  return out;
}

TEST_F(Files, TextModeWritesEachNewlineAsCrLf) {
  crt::FILE* f = open("t.txt", "w");
  ASSERT_NE(f, nullptr);
  crt::fputs("a\nb\n", f);
  crt::fputc('\n', f);
  // The second byte of the argument, 0x5C, has the value of a backslash; it must pass through %s
  // as plain data.
  crt::fprintf(f, "%d %s\n", 1, "\x95\x5C");
  crt::fputs("no end", f);
  EXPECT_EQ(crt::fclose(f), 0);
  // The newlines came by way of fputs, fputc and fprintf, and each must gain its CR. The last text
  // has no newline, and closing the stream adds none.
  EXPECT_EQ(get("t.txt"), "a\r\nb\r\n\r\n1 \x95\x5C\r\nno end");

  crt::FILE* b = open("b.bin", "wb");
  ASSERT_NE(b, nullptr);
  crt::fputs("a\nb\r\n\x1a", b);
  EXPECT_EQ(crt::fclose(b), 0);
  EXPECT_EQ(get("b.bin"), "a\nb\r\n\x1a");
}

TEST_F(Files, TextModeReadingDropsCrAndStopsAtCtrlZ) {
  // The literal is split after \x1a because the a of "after" would otherwise count as another hex
  // digit. The length 30 ends the data at "after" and leaves out the literal's final \r\n.
  put("in.txt", std::string("L1\r\nL2\nlone\rCR\r\n\xFF\x82\xA0 last\x1a" "after\r\n", 30));
  crt::FILE* f = open("in.txt", "r");
  ASSERT_NE(f, nullptr);
  // The CR inside "lone\rCR" goes too, although no LF follows it, while the lone LF after L2 stays
  // a newline.
  EXPECT_EQ(drain(f), "L1\nL2\nloneCR\n\xFF\x82\xA0 last");
  EXPECT_TRUE(crt::feof(f));
  EXPECT_EQ(crt::fgetc(f), crt::eof);  // the data stays ended
  crt::clearerr(f);
  EXPECT_EQ(crt::fgetc(f), crt::eof);
  crt::rewind(f);  // until the stream is positioned again
  EXPECT_EQ(crt::fgetc(f), 'L');
  crt::fclose(f);

  crt::FILE* b = open("in.txt", "rb");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(drain(b), std::string("L1\r\nL2\nlone\rCR\r\n\xFF\x82\xA0 last\x1a" "after\r\n", 30));
  crt::fclose(b);
}

TEST_F(Files, FgetsDeliversLongLinesIn255ByteParts) {
  std::string longline(600, 'g');
  put("c.txt", std::string(254, 'x') + "\r\n" + longline + "\r\n" + "last");
  crt::FILE* f = open("c.txt", "r");
  ASSERT_NE(f, nullptr);
  // fgets keeps one place for the terminating NUL, so 256 chars hold at most 255 bytes of text.
  char line[256];
  std::string parts;
  int count = 0;
  while (crt::fgets(line, 256, f)) {
    parts += line;
    parts += '|';
    ++count;
  }
  // 254 bytes and the newline fit in one part once the CR is gone.
  EXPECT_EQ(parts, std::string(254, 'x') + "\n|" + std::string(255, 'g') + "|" + std::string(255, 'g') + "|" +
                        std::string(90, 'g') + "\n|last|");
  // One part for the x line, three for the 600 g's (255 + 255 + 90 with the newline), and one for
  // "last", which ends without a newline.
  EXPECT_EQ(count, 5);
  crt::fclose(f);
}

TEST_F(Files, WritePlusRereadsWhatItWrote) {
  // Numbers as text, back through fseek and fscanf.
  crt::FILE* f = open("num.txt", "w+");
  ASSERT_NE(f, nullptr);
  for (int i = 1; i <= 10; ++i) crt::fprintf(f, "%d ", i);
  // An update stream needs a flush or a positioning call between writing and reading; this one
  // also goes back to the first number.
  EXPECT_EQ(crt::fseek(f, 0, crt::seek_set), 0);
  int sum = 0;
  for (int i = 0; i < 10; ++i) {
    int v = 0;
    // The space after %d skips the blank behind each number. On the tenth call that skip runs into
    // the end of the file, and the call must still return 1.
    EXPECT_EQ(crt::fscanf(f, "%d ", &v), 1);
    // Weighting by place checks the order as well as the values: the same ten numbers reversed
    // would give 220.
    sum += v * (i + 1);
  }
  EXPECT_EQ(sum, 385);  // 1*1 + 2*2 + ... + 10*10
  EXPECT_EQ(crt::fclose(f), 0);
  EXPECT_EQ(get("num.txt"), "1 2 3 4 5 6 7 8 9 10 ");

  crt::FILE* t = open("txt.dat", "w+");
  ASSERT_NE(t, nullptr);
  crt::fprintf(t, "%d", 2147483647);
  crt::fseek(t, 0, crt::seek_set);
  int back = 0;
  // Here the end of the file comes right behind the last digit, and the number must still be
  // converted.
  EXPECT_EQ(crt::fscanf(t, "%d", &back), 1);
  EXPECT_EQ(back, 2147483647);
  crt::fclose(t);
  EXPECT_EQ(get("txt.dat"), "2147483647");
}

TEST_F(Files, BinaryRecordsRoundTrip) {
  struct Student {
    int no;
    char name[20];
    int score[5];
  };
  // 4 + 20 + 20 bytes with no padding. The literal 44 in the calls below, and 220 for five
  // records, rest on this.
  static_assert(sizeof(Student) == 44);
  Student out[5] = {};
  for (int i = 0; i < 5; ++i) {
    out[i].no = i + 1;
    out[i].name[0] = static_cast<char>(0x82);
    out[i].name[1] = static_cast<char>(0xA0 + i);
    // The first record's scores run from 10 to 14, so the data holds 0x0D as well as 0x0A.
    for (int j = 0; j < 5; ++j) out[i].score[j] = 10 * i + j + 0x0A;  // 0x0A in the data: no translation
  }
  crt::FILE* f = open("bin2.dat", "w+b");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(crt::fwrite(out, 44, 5, f), 5u);
  crt::fseek(f, 0, crt::seek_set);
  Student in[5];
  EXPECT_EQ(crt::fread(in, 44, 5, f), 5u);
  // Strings built with an explicit length compare all 220 bytes, including the zeros that would
  // end a C string.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(in), 220), std::string(reinterpret_cast<char*>(out), 220));
  // The earlier read asked for exactly what was there; it takes this further one, which finds
  // nothing, to be sure that the end indicator is set.
  EXPECT_EQ(crt::fread(in, 44, 1, f), 0u);
  EXPECT_TRUE(crt::feof(f));
  EXPECT_EQ(crt::fclose(f), 0);
  EXPECT_EQ(get("bin2.dat").size(), 220u);

  crt::FILE* i = open("bin.dat", "w+b");
  int value = 2147483647, again = 0;
  EXPECT_EQ(crt::fwrite(&value, 4, 1, i), 1u);
  crt::fseek(i, 0, crt::seek_set);
  EXPECT_EQ(crt::fread(&again, 4, 1, i), 1u);
  EXPECT_EQ(again, 2147483647);
  crt::fclose(i);
  // The value is 0x7FFFFFFF, stored low byte first as on a little-endian host.
  EXPECT_EQ(get("bin.dat"), "\xFF\xFF\xFF\x7F");
}

TEST_F(Files, FreadReturnsWholeElementsOnly) {
  put("17.bin", std::string(17, 'z'));
  crt::FILE* f = open("17.bin", "rb");
  ASSERT_NE(f, nullptr);
  unsigned char buf[16];
  EXPECT_EQ(crt::fread(buf, 1, 16, f), 16u);
  EXPECT_EQ(crt::fread(buf, 1, 16, f), 1u);
  EXPECT_EQ(crt::fread(buf, 1, 16, f), 0u);
  crt::rewind(f);
  // Four elements of four bytes take 16 of the 17 bytes; the result counts elements, not bytes.
  EXPECT_EQ(crt::fread(buf, 4, 4, f), 4u);
  EXPECT_EQ(crt::fread(buf, 4, 4, f), 0u);  // one byte left: no whole element
  crt::fclose(f);
}

TEST_F(Files, PositionsCountTheBytesOfTheFile) {
  crt::FILE* f = open("p.txt", "w+");
  ASSERT_NE(f, nullptr);
  crt::fputs("ab\ncd", f);
  EXPECT_EQ(crt::ftell(f), 6);  // the newline takes two bytes in the file
  crt::rewind(f);
  EXPECT_EQ(crt::ftell(f), 0);
  EXPECT_EQ(crt::fgetc(f), 'a');
  EXPECT_EQ(crt::fgetc(f), 'b');
  EXPECT_EQ(crt::fgetc(f), '\n');
  // Three characters were read, but a, b, CR and LF make four bytes.
  EXPECT_EQ(crt::ftell(f), 4);
  EXPECT_EQ(crt::fseek(f, -1, crt::seek_end), 0);
  EXPECT_EQ(crt::fgetc(f), 'd');
  // Reading d left the position at 6, so this goes to offset 2, where the CR stands.
  EXPECT_EQ(crt::fseek(f, -4, crt::seek_cur), 0);
  EXPECT_EQ(crt::fgetc(f), '\n');  // from the CR of the line end, which reading drops
  EXPECT_EQ(crt::fseek(f, -1, crt::seek_set), -1);
  // 7 is none of the three origins.
  EXPECT_EQ(crt::fseek(f, 0, 7), -1);
  crt::fclose(f);
}

// A seek that fails leaves the stream as it was: its position, what it
// reads next, and what it has still to write.
TEST_F(Files, FailedSeekLeavesTheStreamWhereItWas) {
  std::string bytes(100000, '\0');
  // The low byte of each offset is stored there, so near the start the value that getc returns is
  // the position it was read from.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i & 0xFF);
  put("bytes.bin", bytes);
  struct Case {
    long offset;
    int origin;
  };
  const Case cases[] = {
      {-1000000L, crt::seek_end},
      {-100001L, crt::seek_end},  // one byte before the start
      {-4, crt::seek_cur},
      {-1, crt::seek_set},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.offset) + " from " + std::to_string(c.origin));
    crt::FILE* f = open("bytes.bin", "rb");
    ASSERT_NE(f, nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(crt::getc(f), i);
    // Cleared first, so that the EINVAL below must come from the seek and not from an earlier
    // call.
    errno = 0;
    EXPECT_EQ(crt::fseek(f, c.offset, c.origin), -1);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(crt::ftell(f), 3);
    EXPECT_EQ(crt::getc(f), 3);
    crt::fclose(f);
  }
  crt::FILE* f = open("bytes.bin", "rb");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(crt::fseek(f, -100000L, crt::seek_end), 0);  // the start itself
  EXPECT_EQ(crt::getc(f), 0);
  EXPECT_EQ(crt::fseek(f, -3, crt::seek_cur), -1);
  EXPECT_EQ(crt::getc(f), 1);
  crt::fclose(f);

  // Text being written, with newlines still in the buffer.
  crt::FILE* w = open("lines.txt", "w+");
  ASSERT_NE(w, nullptr);
  crt::fputs("one\ntwo\n", w);
  EXPECT_EQ(crt::fseek(w, -1000000L, crt::seek_end), -1);
  // Eight characters were written, and the two newlines take two bytes each.
  EXPECT_EQ(crt::ftell(w), 10);
  crt::fputs("three\n", w);
  // "three\n" takes 7 bytes in the file, so with 17 in total this lands at offset 10, where that
  // line starts.
  EXPECT_EQ(crt::fseek(w, -7, crt::seek_end), 0);  // the end counts what was waiting
  EXPECT_EQ(drain(w), "three\n");
  EXPECT_EQ(crt::fclose(w), 0);
  EXPECT_EQ(get("lines.txt"), "one\r\ntwo\r\nthree\r\n");
}

TEST_F(Files, WritingAfterReadingLandsWhereTheReadStopped) {
  put("rw.txt", "a\r\nb\r\nc");
  crt::FILE* f = open("rw.txt", "r+");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(crt::fgetc(f), 'a');
  EXPECT_EQ(crt::fgetc(f), '\n');
  // The position is 3 here, past a, CR and LF, so the X goes over the b.
  EXPECT_EQ(crt::fseek(f, 0, crt::seek_cur), 0);
  crt::fputc('X', f);
  crt::fseek(f, 0, crt::seek_set);
  EXPECT_EQ(drain(f), "a\nX\nc");
  EXPECT_EQ(crt::fclose(f), 0);
  EXPECT_EQ(get("rw.txt"), "a\r\nX\r\nc");

  // Without the fseek between them as well.
  put("rw2.bin", "hello world");
  crt::FILE* g = open("rw2.bin", "rb+");
  char word[6] = {};
  EXPECT_EQ(crt::fread(word, 1, 5, g), 5u);
  // The stream may have read further ahead than the five bytes delivered. The write must still
  // land at offset 5, over the space and the w, and the next read must go on at offset 7.
  crt::fputs("XY", g);
  EXPECT_EQ(crt::fgetc(g), 'o');
  crt::fclose(g);
  EXPECT_EQ(get("rw2.bin"), "helloXYorld");
}

TEST_F(Files, AppendWritesAtTheEnd) {
  put("log.txt", "start");
  crt::FILE* f = open("log.txt", "a");
  ASSERT_NE(f, nullptr);
  crt::fputs("more\n", f);
  EXPECT_EQ(crt::fclose(f), 0);
  crt::FILE* g = open("log.txt", "a+");
  ASSERT_NE(g, nullptr);
  crt::fseek(g, 0, crt::seek_set);
  EXPECT_EQ(crt::fgetc(g), 's');
  // The seek moves the reading position, but in append mode the write below still goes to the end
  // of the file.
  crt::fseek(g, 0, crt::seek_set);
  crt::fputs("end", g);
  crt::fclose(g);
  EXPECT_EQ(get("log.txt"), "startmore\r\nend");
}

TEST_F(Files, ModesThatCreateAndModesThatDoNot) {
  EXPECT_EQ(open("missing.txt", "r"), nullptr);
  EXPECT_EQ(open("missing.txt", "r+"), nullptr);
  // The failed r+ must not have left an empty file behind.
  EXPECT_NE(access(path("missing.txt").c_str(), F_OK), 0);
  EXPECT_EQ(open("nodir/out.txt", "w"), nullptr);
  EXPECT_EQ(crt::fopen(dir_.c_str(), "r"), nullptr);  // a directory is no file
  for (const char* bad : {"", "x", "rw", "r++", "rbt", "q+"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(open("any.txt", bad), nullptr);
  }
  put("old.txt", "old contents");
  crt::FILE* f = open("old.txt", "w");
  ASSERT_NE(f, nullptr);
  crt::fclose(f);
  EXPECT_EQ(get("old.txt"), "");  // emptied
  for (const char* mode : {"rb", "r+b", "rb+", "rt", "w+", "wb"}) {
    SCOPED_TRACE(mode);
    crt::FILE* g = open("old.txt", mode);
    EXPECT_NE(g, nullptr);
    if (g) crt::fclose(g);
  }
}

TEST_F(Files, WrongDirectionFailsWithTheErrorIndicator) {
  put("ro.txt", "abc");
  crt::FILE* r = open("ro.txt", "r");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(crt::fputc('x', r), crt::eof);
  EXPECT_TRUE(crt::ferror(r));
  EXPECT_LT(crt::fputs("x", r), 0);
  EXPECT_LT(crt::fprintf(r, "%d", 5), 0);
  crt::clearerr(r);
  EXPECT_FALSE(crt::ferror(r));
  // The refused writes neither moved the reading position nor used up input.
  EXPECT_EQ(crt::fgetc(r), 'a');
  crt::fclose(r);
  EXPECT_EQ(get("ro.txt"), "abc");

  crt::FILE* w = open("wo.txt", "w");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(crt::fgetc(w), crt::eof);
  EXPECT_TRUE(crt::ferror(w));
  char line[8];
  EXPECT_EQ(crt::fgets(line, 8, w), nullptr);
  crt::fclose(w);
}

TEST(FileErrors, FailedWritesAreReportedByFflushAndFclose) {
  // On Linux this device can be opened, but writes to it fail for lack of space, so the error
  // appears only when the buffer is written out.
  crt::FILE* f = crt::fopen("/dev/full", "w");
  if (!f) GTEST_SKIP() << "no /dev/full";
  EXPECT_EQ(crt::fputs("lost\n", f), 0);  // still in the buffer
  EXPECT_EQ(crt::fflush(f), crt::eof);
  EXPECT_TRUE(crt::ferror(f));
  crt::clearerr(f);
  // The loss is still reported when the stream is closed.
  EXPECT_EQ(crt::fclose(f), crt::eof);

  crt::FILE* g = crt::fopen("/dev/full", "wb");
  ASSERT_NE(g, nullptr);
  // Static storage keeps a block of this size off the stack and fills it with zeros.
  static char block[200000];  // more than a buffer holds
  EXPECT_LT(crt::fwrite(block, 1, sizeof block, g), sizeof block);
  EXPECT_EQ(crt::fclose(g), crt::eof);

  crt::FILE* h = crt::fopen("/dev/full", "w");
  ASSERT_NE(h, nullptr);
  crt::fputc('x', h);
  // The one byte was still buffered, so fclose is the first call that can report the loss.
  EXPECT_EQ(crt::fclose(h), crt::eof);
}

TEST_F(Files, UngetcGivesBackBytes) {
  put("u.txt", "xyz");
  crt::FILE* f = open("u.txt", "r");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(crt::ungetc('a', f), 'a');  // before anything was read
  EXPECT_EQ(crt::fgetc(f), 'a');
  EXPECT_EQ(crt::fgetc(f), 'x');
  EXPECT_EQ(crt::ungetc('q', f), 'q');
  // Pushing back eof does nothing: the q given back before it must still be the next byte read.
  EXPECT_EQ(crt::ungetc(crt::eof, f), crt::eof);
  EXPECT_EQ(drain(f), "qyz");
  EXPECT_EQ(crt::ungetc('!', f), '!');
  // Giving a byte back clears the end indicator that drain left set; the end is met again once
  // that byte is read.
  EXPECT_FALSE(crt::feof(f));
  EXPECT_EQ(crt::fgetc(f), '!');
  EXPECT_EQ(crt::fgetc(f), crt::eof);
  crt::fclose(f);
}

TEST_F(Files, LargeTextThroughTheBuffers) {
  std::string text, file;
  for (int i = 0; i < 5000; ++i) {
    // Line lengths vary with the number and with the extra bytes, so the newlines do not fall at
    // regular distances in the buffer.
    std::string line = std::to_string(i) + (i % 7 ? " \x82\xA0" : "");
    text += line + "\n";
    file += line + "\r\n";
  }
  crt::FILE* f = open("big.txt", "w+");
  ASSERT_NE(f, nullptr);
  // The result counts the bytes the program passed in, not the CRs added on the way to the file.
  EXPECT_EQ(crt::fwrite(text.data(), 1, static_cast<crt::size_t>(text.size()), f), text.size());
  EXPECT_EQ(crt::ftell(f), static_cast<long>(file.size()));
  crt::rewind(f);
  // Asking for ten bytes more than there are makes fread stop at the end of the file and return a
  // short count.
  std::string back(text.size() + 10, '\0');
  EXPECT_EQ(crt::fread(back.data(), 1, static_cast<crt::size_t>(back.size()), f), text.size());
  back.resize(text.size());
  EXPECT_EQ(back, text);
  // Deep inside one buffer's worth of text, the position still counts each
  // line's CR.
  crt::rewind(f);
  std::size_t lines = 0;
  for (std::size_t i = 0; i < 30000; ++i) lines += crt::fgetc(f) == '\n';
  EXPECT_EQ(crt::ftell(f), static_cast<long>(30000 + lines));
  EXPECT_EQ(crt::fclose(f), 0);
  EXPECT_EQ(get("big.txt"), file);
}

// A newline whose CR bytes end one block the stream reads and whose LF
// begins the next: once the block's bytes are read, the position is that of
// the newline, so a seek there and a write replace the newline whole.
TEST_F(Files, TextPositionAtANewlineSplitBetweenBlocks) {
  crt::FILE* probe = open("probe.txt", "w");
  ASSERT_NE(probe, nullptr);
  // Taken from a live stream, so the cases below stay on the block's edge if the buffer size
  // changes.
  const std::size_t block = probe->bufsize;  // what one read of the host takes
  crt::fclose(probe);
  struct Case {
    std::size_t before;  // bytes before the newline
    const char* edge;    // the newline and a last byte: a program reads "\nb"
  };
  const Case cases[] = {
      {block - 1, "\r\nb"},    // the CR last in the block
      {block - 2, "\r\r\nb"},  // two of them
      {block - 1, "\r\r\nb"},  // one in each block
      {block - 2, "\r\nb"},    // the whole newline in the first block
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + " bytes, then " + std::to_string(std::strlen(c.edge)));
    const std::string lead(c.before, 'a');
    put("edge.txt", lead + c.edge);
    crt::FILE* f = open("edge.txt", "r+");
    ASSERT_NE(f, nullptr);
    std::string got(c.before, '\0');
    ASSERT_EQ(crt::fread(got.data(), 1, static_cast<crt::size_t>(c.before), f), c.before);
    const long at = crt::ftell(f);
    // Even if the stream has already taken CRs from the block's end, the position must be that of
    // the first CR, since a seek to a later one would leave a CR in front of the X.
    EXPECT_EQ(at, static_cast<long>(c.before));
    EXPECT_EQ(drain(f), "\nb");
    EXPECT_EQ(crt::fseek(f, at, crt::seek_set), 0);
    EXPECT_EQ(drain(f), "\nb");
    EXPECT_EQ(crt::fseek(f, at, crt::seek_set), 0);
    crt::fputs("X\n", f);
    EXPECT_EQ(crt::fclose(f), 0);
    const std::string file = get("edge.txt");
    // Wrapped in EXPECT_TRUE, a mismatch does not print a whole block of a's.
    EXPECT_TRUE(file.compare(0, c.before, lead) == 0);
    // The X, CR and LF cover three bytes from the newline's start. Over "\r\nb" nothing of the
    // edge is left; over "\r\r\nb" the b remains.
    EXPECT_EQ(file.substr(c.before), "X\r\n" + std::string(c.edge).substr(3));  // over the newline, no CR left
  }
}

// The same on standard input, read from a file in its own blocks.
TEST_F(Files, StandardInputPositionAtANewlineSplitBetweenBlocks) {
  const std::size_t block = crt::std_in.bufsize;
  put("in.txt", std::string(block - 1, 'a') + "\r\nb");
  const std::string name = path("in.txt");
  child_process::Result r = child_process::run([&] {
    ::dup2(::open(name.c_str(), O_RDONLY), 0);
    std::string got(block - 1, '\0');
    std::size_t n = crt::fread(got.data(), 1, static_cast<crt::size_t>(got.size()), &crt::std_in);
    long at = crt::ftell(&crt::std_in);
    // drain runs to the end of the input, so n and at are taken in statements of their own before
    // it.
    std::string report = std::to_string(n) + " " + std::to_string(at) + " " + drain(&crt::std_in);
    crt::fseek(&crt::std_in, at, crt::seek_set);
    report += "|" + drain(&crt::std_in);
    crt::fputs(report.c_str(), &crt::std_out);
  });
  EXPECT_EQ(r.status, 0);
  // The byte count and the position agree, and the text after the bar, read again after the seek,
  // matches the text before it.
  EXPECT_EQ(r.output, std::to_string(block - 1) + " " + std::to_string(block - 1) + " \r\nb|\r\nb");
}

TEST_F(Files, OpenStreamsAreFlushedByFflushOfAll) {
  crt::FILE* f = open("pending.txt", "w");
  ASSERT_NE(f, nullptr);
  crt::fputs("kept\n", f);
  // get opens the file on its own and finds it empty, which shows that the line is still in the
  // stream's buffer.
  EXPECT_EQ(get("pending.txt"), "");
  EXPECT_EQ(crt::fflush(nullptr), 0);
  EXPECT_EQ(get("pending.txt"), "kept\r\n");
  crt::fclose(f);
}

}  // namespace
