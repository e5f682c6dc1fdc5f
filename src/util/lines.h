// Splitting a decoded text file into lines.
#pragma once

#include <cstddef>
#include <string_view>

// Calls each_line(line) for every line of text, in order. Lines end at CR LF, LF or CR;
// a last line without a line end is still a line, a line end at the very end of the text
// makes no extra empty line, and a NUL ends the text.
template <class EachLine>
void ForEachLine(std::u16string_view text, EachLine&& each_line) {
  const std::size_t nul = text.find(u'\0');
  if (nul != std::u16string_view::npos) text = text.substr(0, nul);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
    each_line(text.substr(start, end - start));
    if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') ++end;
    start = end + 1;
  }
}
