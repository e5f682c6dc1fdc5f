// A growable list of the exchange data.
//
// Its length is the one callers see: the append rule of the exchange data sets it to
// 1000, 2000, ... as the count passes 1, 1001, ... Its storage, though, holds only the
// entries that were stored and grows geometrically, so appending stays amortised O(1)
// however large the selection is.
#pragma once

#include <cstddef>
#include <vector>

template <class T>
class JwList {
 public:
  // The length callers see (entries at and above the count hold no entity).
  int Length() const { return length_; }
  void SetLength(int length) {
    length_ = length < 0 ? 0 : length;
    if (static_cast<std::size_t>(length_) < items_.size()) items_.resize(static_cast<std::size_t>(length_));
  }

  // Number of entries that were ever stored; entries 0 .. Stored() - 1 are readable.
  int Stored() const { return static_cast<int>(items_.size()); }

  T& operator[](int i) { return items_[static_cast<std::size_t>(i)]; }
  const T& operator[](int i) const { return items_[static_cast<std::size_t>(i)]; }

  // Entry i (i >= 0), made to exist and reset to its defaults.
  T& Put(int i) {
    const auto index = static_cast<std::size_t>(i);
    if (index == items_.size()) return items_.emplace_back();
    if (index > items_.size()) items_.resize(index + 1);
    items_[index] = T{};
    return items_[index];
  }

  // Storage for at least n entries, so a known number of appends does not reallocate.
  void Reserve(std::size_t n) { items_.reserve(n); }

  // Frees everything: length 0, no storage.
  void Release() {
    items_ = std::vector<T>();
    length_ = 0;
  }

 private:
  std::vector<T> items_;
  int length_ = 0;
};

// The append rule shared by every list of the exchange data: the count grows by one,
// and when the new count is 1, 1001, 2001, ... the length becomes count + 999.
// Returns the new entry, count - 1, with its defaults.
template <class T>
T& AppendByRule(JwList<T>& list, int& count) {
  ++count;
  if (count % 1000 == 1) list.SetLength(count + 999);
  return list.Put(count - 1);
}
