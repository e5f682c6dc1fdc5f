// The answer buffer: a list of command lines kept back to back in one text.
//
// Like every list of the exchange data it has a length that follows the append rule
// (1000, 2000, ... as the count passes 1, 1001, ...), set by the caller. Its lines cost no
// allocation each: a run that writes a million lines makes a handful of allocations.
//
// The memory it takes is bounded: once the lines in memory pass units_in_memory UTF-16
// units, they are moved to a scratch file (scratch_file.h) and read back from there, so an
// echo of a selection of hundreds of megabytes does not hold its answer in memory. Should
// no scratch file be had, or writing it fail, the lines stay in memory. Nothing a caller
// sees changes, but that reading a line back from the scratch file can fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scratch_file.h"

class JwTextList {
 public:
  // Sixteen megabytes of lines stay in memory: the answer of any dimension run but the
  // largest never goes to a scratch file.
  static constexpr std::size_t kUnitsInMemory = std::size_t{8} << 20;

  explicit JwTextList(std::size_t units_in_memory = kUnitsInMemory) : units_in_memory_(units_in_memory) {}

  int Length() const { return length_; }
  void SetLength(int length) {
    length_ = length < 0 ? 0 : length;
    if (Stored() > length_) Truncate(static_cast<std::size_t>(length_));
  }

  // Number of lines stored; lines 0 .. Stored() - 1 are readable.
  int Stored() const { return static_cast<int>(lines_); }

  // Line i (0 <= i < Stored()); the empty text when it cannot be read back.
  std::u16string operator[](int i) const;

  // Makes line i (i >= 0) the given text; lines after it, if any, are dropped, and missing
  // lines before it are empty.
  void Put(int i, std::u16string_view line);

  // Hands lines 0 .. count - 1 (count <= Stored()) to each, in order, each valid during its
  // call. False when a line could not be read back or each returned false; no later line
  // is handed out then.
  bool ForEachLine(int count, const std::function<bool(std::u16string_view)>& each) const;

  // The units of lines 0 .. count - 1 together, without line ends.
  std::uint64_t UnitsOf(int count) const { return count <= 0 ? 0 : EndOf(static_cast<std::size_t>(count) - 1); }

  void Release();

 private:
  static constexpr std::size_t kEndsPerBlock = std::size_t{1} << 16;

  std::uint64_t EndOf(std::size_t line) const { return ends_[line / kEndsPerBlock][line % kEndsPerBlock]; }
  std::uint64_t StartOf(std::size_t line) const { return line == 0 ? 0 : EndOf(line - 1); }
  void PushEnd(std::uint64_t end);
  void Truncate(std::size_t lines);
  // Moves the lines in memory to the scratch file, unless it cannot be had.
  void MoveToScratch();
  bool ReadBack(std::uint64_t start, std::uint64_t end, std::u16string& units) const;

  std::size_t units_in_memory_;
  std::u16string memory_;  // the lines from unit scratch_units_ on
  std::vector<std::vector<std::uint64_t>> ends_;  // line i ends at unit ends_[i / k][i % k]
  std::size_t lines_ = 0;
  std::uint64_t scratch_units_ = 0;  // units of the lines in the scratch file
  ScratchFile scratch_;
  bool scratch_refused_ = false;  // none could be created, or writing it failed
  int length_ = 0;
};
