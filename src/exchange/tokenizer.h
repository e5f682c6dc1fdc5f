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
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

class LineTokens {
 public:
  static constexpr int kMaxTokens = 400;

  void Split(std::u16string_view line);
  // A line of bytes below 0x80 only.
  void Split(std::string_view ascii_line);

  // Number of tokens of the line, at least 1 (an empty line has one empty token).
  int Count() const { return count_; }

  // Token i; the empty view for i outside 0 .. Count() - 1.
  std::u16string_view Token(int i) const {
    if (i < 0 || i >= count_) return {};
    const auto index = static_cast<std::size_t>(i);
    return std::u16string_view(units_.data() + starts_[index], starts_[index + 1] - starts_[index]);
  }

  // True when the line holds nothing at all: one empty token.
  bool IsEmptyLine() const { return count_ == 1 && starts_[1] == 0; }

 private:
  template <class Unit>
  void SplitUnits(std::basic_string_view<Unit> line);

  std::u16string units_;                          // the tokens one after another
  std::array<std::size_t, kMaxTokens + 1> starts_{};  // token i is units_[starts_[i], starts_[i + 1])
  int count_ = 1;
};
