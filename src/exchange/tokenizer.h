// One line of the exchange file split into tokens, the way the host writes them.
//
// Blanks (and tabs) separate tokens; runs of them and leading ones open no empty tokens.
// A double quote turns quote mode on for the rest of the line and is dropped, so a text
// written after it is one token with its blanks. An "=" stays in its token and also turns
// quote mode on, so a path after "file=" keeps its blanks. Other control characters are
// dropped (a tab too, once in quote mode). At most kMaxTokens tokens: a separator after the
// last of them ends the line.
//
// The token opened by the last separator counts even when nothing follows, so a line that
// ends in a blank has an empty last token.
//
// One object is reused line after line: its buffer grows to the longest line once and is
// never allocated again, and the tokens are views into it, valid until the next Split.
//
// A line of plain ASCII may be split from its bytes: each byte is the UTF-16 unit of the
// same value, so both forms of one line give the same tokens.
//
// The commonest lines (entity lines of numbers, attribute lines) take a faster way from
// their bytes, SplitPlain, which also reads every number of the line at once. It takes only
// lines it is sure of and gives exactly the tokens and values of Split, StrToFloatZ and
// StrToIntZ; any other line is left to Split.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/number_text.h"

class LineTokens {
 public:
  static constexpr int kMaxTokens = 400;

  // Most tokens of a line SplitPlain takes.
  static constexpr int kMaxPlainTokens = 20;

  void Split(std::u16string_view line);
  // A line of bytes below 0x80 only.
  void Split(std::string_view ascii_line);

  // Splits a line of bytes below 0x80 whose tokens are plain decimals (ReadPlainNumber:
  // an optional "-", digits, optionally "." and digits, at most 19 significant digits),
  // except that the first may be a word that does not start with "-" or a digit. False,
  // with the line left for Split, for a line that holds a double quote, "=", a tab or other
  // control character, or a blank at its end, that has more than kMaxPlainTokens tokens or
  // none, or any other token; then the object holds an empty line.
  bool SplitPlain(std::string_view ascii_line);

  // Number of tokens of the line, at least 1 (an empty line has one empty token).
  int Count() const { return count_; }

  // Token i; the empty view for i outside 0 .. Count() - 1.
  std::u16string_view Token(int i) const {
    if (i < 0 || i >= count_) return {};
    const auto index = static_cast<std::size_t>(i);
    return std::u16string_view(units_.data() + starts_[index], ends_[index] - starts_[index]);
  }

  // True when the line holds nothing at all: one empty token.
  bool IsEmptyLine() const { return count_ == 1 && ends_[0] == starts_[0]; }

  // StrToFloatZ of token i (0 for i outside the tokens), read from the bytes when SplitPlain
  // split the line.
  double Real(int i) const { return IsPlainNumber(i) ? numbers_[static_cast<std::size_t>(i)] : StrToFloatZ(Token(i)); }
  // StrToIntZ of token i.
  int Int(int i) const { return StrToIntZ(Token(i)); }

 private:
  template <class Unit>
  void SplitUnits(std::basic_string_view<Unit> line);
  // Leaves an empty line for a line SplitPlain does not take; false.
  bool RefusePlain();
  bool IsPlainNumber(int i) const { return i >= 0 && i < kMaxPlainTokens && ((plain_numbers_ >> i) & 1u) != 0; }

  std::u16string units_;  // the tokens, one after another (Split) or where they stand in the line (SplitPlain)
  std::array<std::size_t, kMaxTokens> starts_{};  // token i is units_[starts_[i], ends_[i])
  std::array<std::size_t, kMaxTokens> ends_{};
  int count_ = 1;
  std::uint32_t plain_numbers_ = 0;  // bit i: numbers_[i] holds the value of token i
  std::array<double, kMaxPlainTokens> numbers_{};
  std::string bytes_;  // a plain line followed by a blank, so that no number needs a test for its end
};
