// A range of address space reserved in one piece and backed by memory only as far as it is
// used, for lists whose largest possible size is known before they fill (the records of a
// file, bounded by the file's size).
//
// Reserving costs no memory: only the committed front of the range counts against the
// system's memory, and a page is touched (and its memory taken) only when it is written.
// On Linux, the parts the owner asks for (UseHugePages) are backed by transparent huge
// pages where the system offers them, so filling a large list takes one page fault per
// 2 MiB instead of one per 4 KiB; a huge page is taken whole at its first touch, so it is
// asked for only where the owner will fill it. The range never moves: what is stored in it
// keeps its address.
//
// Nothing here throws. Every call that asks the system for something says whether it got
// it; a refused reservation or commit leaves the object as it was.
#pragma once

#include <cstddef>

class ReservedMemory {
 public:
  ReservedMemory() = default;
  ~ReservedMemory() { Release(); }
  ReservedMemory(const ReservedMemory&) = delete;
  ReservedMemory& operator=(const ReservedMemory&) = delete;

  // Reserves at least `bytes` of address space (none reserved yet). False when the system
  // refuses, or when bytes is 0.
  bool Reserve(std::size_t bytes);

  // Makes the first `bytes` of the range usable (committed() may become larger). False
  // when bytes exceeds the reservation or the system refuses; the committed part stays.
  bool CommitUpTo(std::size_t bytes);

  // Asks for huge pages behind the whole 2 MiB steps of the range between from and to
  // (offsets in it), before any of them is touched; a wish the system may ignore. Does
  // nothing on Windows, where large pages need a privilege no drafter's account has.
  void UseHugePages(std::size_t from, std::size_t to);

  // Gives the whole range back to the system.
  void Release();

  // Start of the range; nullptr when nothing is reserved.
  void* data() const { return base_; }
  std::size_t reserved() const { return reserved_; }
  std::size_t committed() const { return committed_; }

 private:
  // Makes `bytes` from `from` (inside the range) readable and writable; the system's part.
  static bool OpenPages(void* from, std::size_t bytes);

  void* mapping_ = nullptr;       // what the system handed out
  std::size_t mapping_size_ = 0;  // its size
  void* base_ = nullptr;          // the usable start inside it
  std::size_t reserved_ = 0;
  std::size_t committed_ = 0;
};

// A block of at least `bytes` for one large array, readable and writable at once and backed
// by memory only as it is written; on Linux by transparent huge pages where the system
// offers them, so that a random walk over a large array misses the TLB far less often.
// nullptr when the system refuses. FreeLargeBlock takes the same size back.
void* AllocateLargeBlock(std::size_t bytes);
void FreeLargeBlock(void* block, std::size_t bytes);

// Committing grows in steps of at least this many bytes (the size of a huge page on x86-64).
inline constexpr std::size_t kCommitGranule = std::size_t{2} << 20;

// bytes rounded up to a whole number of steps.
inline std::size_t RoundUpTo(std::size_t bytes, std::size_t step) { return (bytes + step - 1) / step * step; }
