// A retry clock that moves only when a retry pauses: the waits of reads and saves are
// seen and added up without being waited.
#pragma once

#include <chrono>
#include <vector>

#include "platform/file_fault.h"
#include "platform/file_retry.h"

class PausedClock final : public RetryClock {
 public:
  std::chrono::milliseconds Now() override { return now_; }
  void Pause(std::chrono::milliseconds length) override {
    pauses_.push_back(length.count());
    now_ += length;
  }

  // Every pause so far, in milliseconds, and their sum.
  const std::vector<long long>& pauses() const { return pauses_; }
  long long waited() const { return now_.count(); }

 private:
  std::chrono::milliseconds now_{0};
  std::vector<long long> pauses_;
};

// Puts a PausedClock in place for as long as it lives.
class ScopedPausedClock {
 public:
  ScopedPausedClock() : in_place_(clock) {}
  PausedClock clock;

 private:
  ScopedRetryClock in_place_;
};
