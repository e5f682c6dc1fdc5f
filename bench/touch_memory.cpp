// ruvodim-touch-memory MB: takes MB megabytes of fresh memory, as the loader takes it (a
// reserved range, huge pages where the system gives them), writes one byte in each page and
// gives it all back.
//
// On a virtual machine the first touch of memory the host has not backed costs far more
// than a touch of memory a process freed a moment ago (the system hands freed memory back
// to the host within about a second). Run just before a timed process, this leaves the
// memory that process will take warm, so its time depends less on what ran before.
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "platform/reserved_memory.h"

int main(int argc, char** argv) {
  const long long megabytes = argc == 2 ? std::atoll(argv[1]) : 0;
  if (megabytes <= 0) {
    std::fputs("usage: ruvodim-touch-memory MB\n", stderr);
    return 1;
  }
  constexpr std::size_t kPage = 4096;
  const auto bytes = static_cast<std::size_t>(megabytes) << 20;
  ReservedMemory memory;
  if (!memory.Reserve(bytes) || !memory.CommitUpTo(bytes)) {
    std::fputs("ruvodim-touch-memory: no memory\n", stderr);
    return 1;
  }
  memory.UseHugePages(0, bytes);
  volatile char* const start = static_cast<char*>(memory.data());
  for (std::size_t at = 0; at < bytes; at += kPage) start[at] = 1;
  return 0;
}
