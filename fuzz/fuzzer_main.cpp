// The libFuzzer entry of one harness, chosen when the program is built (RUVODIM_HARNESS):
// a problem found is printed and ends the run as a crash, so libFuzzer keeps the input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "harnesses.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const HarnessProblems problems = RUVODIM_HARNESS(bytes);
  if (problems.empty()) return 0;
  for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
  std::abort();
}
