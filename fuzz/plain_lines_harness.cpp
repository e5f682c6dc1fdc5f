// Any bytes as lines of the exchange file, each read both ways: the fast way from its bytes
// (LineTokens::SplitPlain with the numbers read as it splits) against the tokenizer's
// (Split of the line's UTF-16 units, then StrToFloatZ and StrToIntZ of each token).
#include <bit>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "exchange/tokenizer.h"
#include "harnesses.h"
#include "util/number_text.h"

namespace {

// The lines as the loader cuts them from the bytes: at CR, LF and NUL.
template <class EachLine>
void ForEachCutLine(std::string_view bytes, EachLine&& each_line) {
  std::size_t start = 0;
  for (std::size_t at = 0; at <= bytes.size(); ++at) {
    if (at < bytes.size() && bytes[at] != '\r' && bytes[at] != '\n' && bytes[at] != '\0') continue;
    each_line(bytes.substr(start, at - start));
    start = at + 1;
  }
}

// The loader hands a line to the fast way only when every byte is below 0x80.
bool IsAscii(std::string_view line) {
  for (char c : line) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

std::string Printable(std::string_view line) {
  std::string out;
  for (char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      out.push_back(c);
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      out += "\\x";
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 15]);
    }
  }
  return out;
}

std::string Narrow(std::u16string_view units) { return std::string(units.begin(), units.end()); }

// The shortest text that reads back as the same double.
std::string Exact(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// The differences of one line taken by SplitPlain from what the tokenizer makes of it.
void CompareLine(std::string_view line, const LineTokens& plain, const LineTokens& split, HarnessProblems& problems) {
  const std::string where = "line \"" + Printable(line) + "\": ";
  if (plain.Count() != split.Count()) {
    problems.push_back(where + std::to_string(plain.Count()) + " tokens read from the bytes, " +
                       std::to_string(split.Count()) + " split");
    return;
  }
  if (split.IsEmptyLine()) problems.push_back(where + "taken from the bytes, but the tokenizer ignores it");
  for (int i = 0; i < split.Count(); ++i) {
    const std::string token = "token " + std::to_string(i) + " \"" + Printable(Narrow(split.Token(i))) + "\"";
    if (plain.Token(i) != split.Token(i)) {
      problems.push_back(where + token + " read from the bytes as \"" + Printable(Narrow(plain.Token(i))) + "\"");
    }
    const double real = StrToFloatZ(split.Token(i));
    if (std::bit_cast<std::uint64_t>(plain.Real(i)) != std::bit_cast<std::uint64_t>(real)) {
      problems.push_back(where + token + " reads as " + Exact(plain.Real(i)) + " from the bytes, " + Exact(real) +
                         " by StrToFloatZ");
    }
    if (plain.Int(i) != StrToIntZ(split.Token(i))) {
      problems.push_back(where + token + " reads as the integer " + std::to_string(plain.Int(i)) + " from the bytes");
    }
  }
}

}  // namespace

HarnessProblems FuzzPlainLines(std::string_view bytes) {
  HarnessProblems problems;
  thread_local LineTokens plain;
  thread_local LineTokens split;
  ForEachCutLine(bytes, [&](std::string_view line) {
    if (!IsAscii(line)) return;
    // A copy of its own, so that nothing past the line's end can be read as part of it.
    const std::string own(line);
    if (!plain.SplitPlain(own)) {
      if (!plain.IsEmptyLine()) problems.push_back("line \"" + Printable(line) + "\": refused, but not left empty");
      return;
    }
    split.Split(std::u16string(own.begin(), own.end()));
    CompareLine(own, plain, split, problems);
  });
  return problems;
}
