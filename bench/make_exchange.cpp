// ruvodim-make-exchange --out FILE (--lines N | --size-mb M) [--shape plan|scatter]
//                       [--encoding utf8|cp932] [--seed S] [--positions K]
//
// Writes a large exchange file for the benchmarks (see exchange_generator.h).
#include <cstdio>
#include <string>
#include <string_view>

#include "exchange_generator.h"
#include "platform/files.h"
#include "util/utf.h"

namespace {

// Takes the arguments as name and value pairs and stops at the first unknown name.
bool ParseOptions(int argc, char** argv, ExchangeShape& shape, std::string& out) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    const std::string value = argv[i + 1];
    // A megabyte is 1,000,000 bytes here, so "--size-mb 5" asks for 5,000,000. If both --lines and
    // --size-mb are given, a positive line count decides.
    if (name == "--out") out = value;
    else if (name == "--lines") shape.lines = std::stoll(value);
    else if (name == "--size-mb") shape.size_bytes = std::stoll(value) * 1000 * 1000;
    else if (name == "--shape") shape.plan = value == "plan";
    else if (name == "--encoding") shape.cp932 = value == "cp932";
    else if (name == "--seed") shape.seed = std::stoull(value);
    else if (name == "--positions") shape.positions = std::stoi(value);
    else return false;
  }
  // The program name and whole pairs make argc odd. The loop ends before a last option without a
  // value, so this test is what refuses it.
  return argc % 2 == 1 && !out.empty() && (shape.lines > 0 || shape.size_bytes > 0) && shape.positions > 0;
}

}  // namespace

int main(int argc, char** argv) {
  ExchangeShape shape;
  std::string out;
  if (!ParseOptions(argc, argv, shape, out)) {
    std::fputs(
        "usage: ruvodim-make-exchange --out FILE (--lines N | --size-mb M) [--shape plan|scatter]\n"
        "                             [--encoding utf8|cp932] [--seed S] [--positions K]\n",
        stderr);
    return 1;
  }
  // The whole file is built in memory before it is written, so a large size needs that much
  // memory.
  if (!ReplaceFileContents(Utf8ToUtf16(out), GenerateExchangeFile(shape))) {
    std::fprintf(stderr, "ruvodim-make-exchange: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
