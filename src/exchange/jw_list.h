// A growable list of the exchange data.
//
// Its length is the one callers see: the append rule of the exchange data sets it to
// 1000, 2000, ... as the count passes 1, 1001, ... Its storage, though, holds only the
// entries that were stored, and nothing stored is ever copied or moved: appending costs
// O(1), entries keep their addresses, and a list of a million entities never holds the
// old and the new copy of itself at once.
//
// The storage is a reserved range (Reserve), when the list was told how many entries it
// can come to hold, followed by blocks that double in size (16, 32, 64, ... entries)
// for whatever does not fit. The reserved range takes memory only as it fills, so a
// reader can reserve for the most entries a file could hold without paying for them.
// Past its first 2 MiB, each 2 MiB of the range is backed by a huge page when the list
// expects to fill it (Expect), by small pages otherwise: a huge page is taken whole, and
// one the list never fills would hold memory for nothing.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <vector>

#include "platform/reserved_memory.h"

template <class T>
class JwList {
 public:
  JwList() = default;
  ~JwList() { Release(); }
  JwList(const JwList&) = delete;
  JwList& operator=(const JwList&) = delete;

  // The length callers see (entries at and above the count hold no entity).
  int Length() const { return length_; }
  void SetLength(int length) {
    length_ = length < 0 ? 0 : length;
    while (stored_ > static_cast<std::size_t>(length_)) DropLast();
  }

  // Number of entries that were ever stored; entries 0 .. Stored() - 1 are readable.
  int Stored() const { return static_cast<int>(stored_); }

  T& operator[](int i) { return At(static_cast<std::size_t>(i)); }
  const T& operator[](int i) const { return const_cast<JwList*>(this)->At(static_cast<std::size_t>(i)); }

  // Entry i (i >= 0), made to exist and reset to its defaults.
  T& Put(int i) {
    const auto index = static_cast<std::size_t>(i);
    if (index < stored_) return At(index) = T{};
    while (stored_ <= index) AppendDefault();
    return At(index);
  }

  // Room for `entries` entries in one reserved range. Only a list without storage takes
  // it; when the system refuses the range, the list grows in blocks as it would without.
  // Changes nothing a caller sees.
  void Reserve(std::size_t entries) {
    if (stored_ > 0 || region_entries_ > 0 || !blocks_.empty() || entries == 0) return;
    if (entries > SIZE_MAX / 2 / sizeof(T)) return;
    if (!region_.Reserve(entries * sizeof(T))) return;
    region_entries_ = entries;
    region_start_ = static_cast<T*>(region_.data());
  }

  // The number of entries the list now expects to come to hold; a guess, which decides
  // only how the memory it fills is backed. Changes nothing a caller sees.
  void Expect(std::size_t entries) { expected_entries_ = entries; }

  // Frees everything: length 0, no storage.
  void Release() {
    if constexpr (!std::is_trivially_destructible_v<T>) {
      for (std::size_t i = 0; i < stored_ && i < region_entries_; ++i) region_start_[i].~T();
    }
    stored_ = 0;
    blocks_ = std::vector<std::vector<T>>();
    region_.Release();
    region_entries_ = 0;
    region_start_ = nullptr;
    length_ = 0;
    backed_steps_ = 1;
  }

 private:
  static constexpr int kFirstBlockBits = 4;
  static constexpr std::size_t kFirstBlockSize = std::size_t{1} << kFirstBlockBits;

  struct Place {
    std::size_t block;
    std::size_t offset;
  };

  // Entry i of the blocks (counted after the reserved range): block b holds entries
  // (2^b - 1) * 16 .. (2^(b+1) - 1) * 16 - 1.
  static Place Locate(std::size_t i) {
    const std::size_t shifted = i + kFirstBlockSize;
    const auto block = static_cast<std::size_t>(std::bit_width(shifted)) - 1 - kFirstBlockBits;
    return {block, shifted - (kFirstBlockSize << block)};
  }

  T& At(std::size_t i) {
    if (i < region_entries_) return region_start_[i];
    const Place place = Locate(i - region_entries_);
    return blocks_[place.block][place.offset];
  }

  // Before the first touch of each 2 MiB step of the range after the first: huge pages
  // for a step the list expects to fill, and half a step more (the guess may be a little
  // high), small pages for the others.
  void DecideBacking(std::size_t needed) {
    const std::size_t last_step = (needed - 1) / kCommitGranule;
    for (; backed_steps_ <= last_step; ++backed_steps_) {
      const std::size_t step_end = (backed_steps_ + 1) * kCommitGranule;
      if (expected_entries_ > (step_end + kCommitGranule / 2) / sizeof(T)) {
        region_.UseHugePages(step_end - kCommitGranule, step_end);
      }
    }
  }

  void AppendDefault() {
    if (stored_ < region_entries_) {
      const std::size_t needed = (stored_ + 1) * sizeof(T);
      if (needed <= region_.committed() || region_.CommitUpTo(needed)) {
        if (needed > backed_steps_ * kCommitGranule) DecideBacking(needed);
        ::new (static_cast<void*>(region_start_ + stored_)) T{};
        ++stored_;
        return;
      }
      // The system gives no more memory to the range: it ends here, blocks follow.
      region_entries_ = stored_;
    }
    const Place place = Locate(stored_ - region_entries_);
    if (place.block == blocks_.size()) blocks_.emplace_back().reserve(kFirstBlockSize << place.block);
    blocks_[place.block].emplace_back();
    ++stored_;
  }

  void DropLast() {
    const std::size_t last = stored_ - 1;
    if (last < region_entries_) {
      if constexpr (!std::is_trivially_destructible_v<T>) region_start_[last].~T();
      --stored_;
      return;
    }
    const Place place = Locate(last - region_entries_);
    blocks_[place.block].pop_back();
    if (blocks_[place.block].empty()) blocks_.pop_back();
    --stored_;
  }

  ReservedMemory region_;
  std::size_t region_entries_ = 0;  // entries 0 .. region_entries_ - 1 live in the range
  T* region_start_ = nullptr;
  std::vector<std::vector<T>> blocks_;
  std::size_t stored_ = 0;
  int length_ = 0;
  std::size_t expected_entries_ = 0;
  std::size_t backed_steps_ = 1;  // the steps of the range whose backing is decided
};

// The append rule shared by every list of the exchange data: the count grows by one,
// and when the new count is 1, 1001, 2001, ... the length becomes count + 999.
// Returns the new entry, count - 1, with its defaults.
template <class T>
T& AppendByRule(JwList<T>& list, int& count) {
  if (count < 0) count = 0;  // a count no list can have; start the list afresh
  ++count;
  if (count % 1000 == 1) list.SetLength(count + 999);
  return list.Put(count - 1);
}
