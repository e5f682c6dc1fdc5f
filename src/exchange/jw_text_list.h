// The answer buffer: a list of command lines kept back to back in one text.
//
// Like every list of the exchange data it has a length that follows the append rule
// (1000, 2000, ... as the count passes 1, 1001, ...), set by the caller. Its lines cost no
// allocation each: a run that writes a million lines makes a handful of allocations, and the
// lines are saved without being copied one by one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class JwTextList {
 public:
  int Length() const { return length_; }
  void SetLength(int length) {
    length_ = length < 0 ? 0 : length;
    if (Stored() > length_) Truncate(static_cast<std::size_t>(length_));
  }

  // Number of lines stored; lines 0 .. Stored() - 1 are readable.
  int Stored() const { return static_cast<int>(ends_.size()); }

  std::u16string_view operator[](int i) const {
    const auto index = static_cast<std::size_t>(i);
    const std::size_t start = index == 0 ? 0 : ends_[index - 1];
    return std::u16string_view(text_).substr(start, ends_[index] - start);
  }

  // Makes line i (i >= 0) the given text; lines after it, if any, are dropped, and missing
  // lines before it are empty.
  void Put(int i, std::u16string_view line) {
    const auto index = static_cast<std::size_t>(i);
    if (index < ends_.size()) Truncate(index);
    while (ends_.size() < index) ends_.push_back(text_.size());
    text_ += line;
    ends_.push_back(text_.size());
  }

  // All lines back to back, without line ends.
  std::u16string_view AllText() const { return text_; }

  void Release() {
    text_ = std::u16string();
    ends_ = std::vector<std::size_t>();
    length_ = 0;
  }

 private:
  void Truncate(std::size_t lines) {
    text_.resize(lines == 0 ? 0 : ends_[lines - 1]);
    ends_.resize(lines);
  }

  std::u16string text_;
  std::vector<std::size_t> ends_;  // line i is text_[ends_[i - 1], ends_[i])
  int length_ = 0;
};
