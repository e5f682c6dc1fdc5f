/*
 * Supplies the real clock and the pause rule behind RetryBudget::Try, with the deadline fixed when
 * the budget is made.
 */
#include "platform/file_retry.h"

#include <thread>

#include "platform/file_fault.h"

namespace {

class SteadyClock final : public RetryClock {
 public:
  std::chrono::milliseconds Now() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
  }
  void Pause(std::chrono::milliseconds length) override { std::this_thread::sleep_for(length); }
};

}  // namespace

RetryClock& SteadyRetryClock() {
  static SteadyClock clock;
  return clock;
}

RetryBudget::RetryBudget(std::chrono::milliseconds total) : deadline_(CurrentRetryClock().Now() + total) {}

bool RetryBudget::PausedBeforeRetry(int retries) {
  if (retries >= kMostRetries) return false;
  RetryClock& clock = CurrentRetryClock();
  const std::chrono::milliseconds pause = kPauseGrowth * (retries + 1);
  // Gives up when the pause would overrun the deadline, rather than shortening it: with 60 ms
  // left, a 75 ms third pause is not begun.
  if (clock.Now() + pause > deadline_) return false;
  clock.Pause(pause);
  return true;
}
