// Prints the bytes that the compiler made of a few texts, one per line.
#include <stdio.h>

static void dump(const char* text) {
  for (const char* p = text; *p; ++p) printf("%02X ", *p & 0xFF);
  printf("\n");
}

int main() {
  dump("表示");
  dump("～＞十ソ");
  dump("\\");
  printf("%d %d\n", (int)sizeof(char), (char)0x80 < 0);
  return 0;
}
