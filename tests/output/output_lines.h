// Test helpers: the answer buffer as UTF-8 lines, so a failing comparison prints text.
#pragma once

#include <string>
#include <vector>

#include "exchange/jg_data.h"
#include "util/utf.h"

using Lines = std::vector<std::string>;

// Lines first .. t_MemN - 1 of the answer buffer.
inline Lines OutputLines(const TJGdata& data, int first = 0) {
  Lines lines;
  for (int i = first; i < data.t_MemN; ++i) lines.push_back(Utf16ToUtf8(data.t_Mem[i]));
  return lines;
}

// Runs write on data and returns the lines it added to the answer buffer.
template <class Write>
Lines LinesWrittenBy(TJGdata& data, Write&& write) {
  const int before = data.t_MemN;
  write(data);
  return OutputLines(data, before);
}
