#include "exchange/jw_text_list.h"

#include <algorithm>

namespace {

// Lines are read back from the scratch file a megabyte at a time.
constexpr std::size_t kReadBackUnits = std::size_t{1} << 19;

constexpr std::uint64_t kUnitBytes = sizeof(char16_t);

}  // namespace

std::u16string JwTextList::operator[](int i) const {
  const auto line = static_cast<std::size_t>(i);
  const std::uint64_t start = StartOf(line);
  const std::uint64_t end = EndOf(line);
  if (start >= scratch_units_) {
    return memory_.substr(static_cast<std::size_t>(start - scratch_units_), static_cast<std::size_t>(end - start));
  }
  std::u16string units;
  if (!ReadBack(start, end, units)) return {};
  return units;
}

void JwTextList::Put(int i, std::u16string_view line) {
  const auto index = static_cast<std::size_t>(i);
  if (index < lines_) Truncate(index);
  while (lines_ < index) PushEnd(scratch_units_ + memory_.size());
  if (!memory_.empty() && memory_.size() + line.size() > units_in_memory_) MoveToScratch();
  // The text in memory grows by doubling, but never past its bound while the scratch file
  // takes what is beyond it.
  const std::size_t needed = memory_.size() + line.size();
  if (needed > memory_.capacity()) {
    const std::size_t doubled = 2 * memory_.capacity();
    memory_.reserve(std::max(needed, scratch_refused_ ? doubled : std::min(doubled, units_in_memory_)));
  }
  memory_ += line;
  PushEnd(scratch_units_ + memory_.size());
}

bool JwTextList::ForEachLine(int count, const std::function<bool(std::u16string_view)>& each) const {
  std::u16string read;          // units of the scratch file from read_start on
  std::uint64_t read_start = 0;
  const std::size_t lines = std::min(count < 0 ? std::size_t{0} : static_cast<std::size_t>(count), lines_);
  for (std::size_t line = 0; line < lines; ++line) {
    const std::uint64_t start = StartOf(line);
    const std::uint64_t end = EndOf(line);
    std::u16string_view text;
    if (start >= scratch_units_) {
      text = std::u16string_view(memory_).substr(static_cast<std::size_t>(start - scratch_units_),
                                                  static_cast<std::size_t>(end - start));
    } else {
      if (start < read_start || end > read_start + read.size()) {
        const std::uint64_t upto = std::max(end, std::min(start + kReadBackUnits, scratch_units_));
        if (!ReadBack(start, upto, read)) return false;
        read_start = start;
      }
      text = std::u16string_view(read).substr(static_cast<std::size_t>(start - read_start),
                                              static_cast<std::size_t>(end - start));
    }
    if (!each(text)) return false;
  }
  return true;
}

void JwTextList::Release() {
  memory_ = std::u16string();
  ends_ = std::vector<std::vector<std::uint64_t>>();
  lines_ = 0;
  scratch_units_ = 0;
  scratch_.Close();
  scratch_refused_ = false;
  length_ = 0;
}

void JwTextList::PushEnd(std::uint64_t end) {
  // A block grows by doubling up to its size, which is a power of two: a short answer
  // takes little, and no block ever holds more than it needs.
  if (ends_.empty() || ends_.back().size() == kEndsPerBlock) ends_.emplace_back();
  ends_.back().push_back(end);
  ++lines_;
}

void JwTextList::Truncate(std::size_t lines) {
  const std::uint64_t units = StartOf(lines);
  ends_.resize((lines + kEndsPerBlock - 1) / kEndsPerBlock);
  if (!ends_.empty()) ends_.back().resize(lines - (ends_.size() - 1) * kEndsPerBlock);
  lines_ = lines;
  if (units >= scratch_units_) {
    memory_.resize(static_cast<std::size_t>(units - scratch_units_));
  } else {
    // The end falls in the scratch file: what follows there is written over later.
    scratch_units_ = units;
    memory_.clear();
  }
}

void JwTextList::MoveToScratch() {
  if (scratch_refused_) return;
  if (!scratch_.is_open() && !scratch_.Open()) {
    scratch_refused_ = true;
    return;
  }
  if (!scratch_.WriteAt(scratch_units_ * kUnitBytes, memory_.data(), memory_.size() * kUnitBytes)) {
    scratch_refused_ = true;
    return;
  }
  scratch_units_ += memory_.size();
  memory_.clear();
}

bool JwTextList::ReadBack(std::uint64_t start, std::uint64_t end, std::u16string& units) const {
  units.resize(static_cast<std::size_t>(end - start));
  return scratch_.ReadAt(start * kUnitBytes, units.data(), units.size() * kUnitBytes);
}
