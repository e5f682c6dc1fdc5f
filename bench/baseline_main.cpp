// ruvodim-baseline FILE: the loading baseline (streaming_baseline.h) as a process of its
// own, to be timed beside ruvodim-cli. Prints what it counted.
#include <cstdio>

#include "streaming_baseline.h"
#include "util/utf.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: ruvodim-baseline FILE\n", stderr);
    return 1;
  }
  const BaselineCounts counts = StreamingBaseline(Utf8ToUtf16(argv[1]));
  std::printf("lines=%lld numbers=%lld words=%lld text_units=%lld bad=%lld sum=%.6e\n",
              static_cast<long long>(counts.lines), static_cast<long long>(counts.numbers),
              static_cast<long long>(counts.words), static_cast<long long>(counts.text_units),
              static_cast<long long>(counts.bad), counts.total);
  return 0;
}
