// A growable list of the exchange data.
//
// Its length is the one callers see: the append rule of the exchange data sets it to
// 1000, 2000, ... as the count passes 1, 1001, ... Its storage, though, holds only the
// entries that were stored, in blocks that double in size (1024, 2048, 4096, ... entries).
// A new block is added when the last one is full and nothing is ever copied or moved, so
// appending costs O(1), entries keep their addresses, and a list of a million entities
// never holds the old and the new copy of itself at once.
#pragma once

#include <bit>
#include <cstddef>
#include <vector>

template <class T>
class JwList {
 public:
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

  // Frees everything: length 0, no storage.
  void Release() {
    blocks_ = std::vector<std::vector<T>>();
    stored_ = 0;
    length_ = 0;
  }

 private:
  static constexpr int kFirstBlockBits = 10;
  static constexpr std::size_t kFirstBlockSize = std::size_t{1} << kFirstBlockBits;

  struct Place {
    std::size_t block;
    std::size_t offset;
  };

  // Block b holds entries (2^b - 1) * 1024 .. (2^(b+1) - 1) * 1024 - 1.
  static Place Locate(std::size_t i) {
    const std::size_t shifted = i + kFirstBlockSize;
    const auto block = static_cast<std::size_t>(std::bit_width(shifted)) - 1 - kFirstBlockBits;
    return {block, shifted - (kFirstBlockSize << block)};
  }

  T& At(std::size_t i) {
    const Place place = Locate(i);
    return blocks_[place.block][place.offset];
  }

  void AppendDefault() {
    const Place place = Locate(stored_);
    if (place.block == blocks_.size()) blocks_.emplace_back().reserve(kFirstBlockSize << place.block);
    blocks_[place.block].emplace_back();
    ++stored_;
  }

  void DropLast() {
    const Place place = Locate(stored_ - 1);
    blocks_[place.block].pop_back();
    if (blocks_[place.block].empty()) blocks_.pop_back();
    --stored_;
  }

  std::vector<std::vector<T>> blocks_;
  std::size_t stored_ = 0;
  int length_ = 0;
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
