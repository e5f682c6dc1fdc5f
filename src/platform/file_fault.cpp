#include "platform/file_fault.h"

#include <array>
#include <bit>
#include <optional>

#include "platform/file_retry.h"

namespace {

constexpr FileStep kSaveSteps = FileStep::kCreate | FileStep::kWrite | FileStep::kFlush | FileStep::kReplace |
                                FileStep::kOpenInPlace | FileStep::kWriteInPlace | FileStep::kRestore |
                                FileStep::kRemove | FileStep::kWriteFallback;
constexpr FileStep kReadSteps = FileStep::kOpen | FileStep::kRead;
constexpr FileStep kScratchSteps = FileStep::kScratchCreate | FileStep::kScratchWrite | FileStep::kScratchRead;

FileStep g_faults = FileStep::kNone;
int g_faulty_call = 0;  // 0: every call
int g_calls = 0;        // operations of the faults' kind since they were set

FileStep g_held = FileStep::kNone;
int g_held_attempts = 0;                                // kHeldForGood: every one
std::optional<std::chrono::milliseconds> g_held_until;  // on the retry clock, for a hold by length
std::array<int, 32> g_attempts_seen{};                  // held attempts so far, by the step's bit

RetryClock* g_clock = nullptr;  // a test's clock, or the steady one

// Counts one operation of the faults' kind and says at which of its steps this one fails.
FileStep FaultsOfThisCall(FileStep kind) {
  if (!Fails(g_faults, kind)) return FileStep::kNone;
  ++g_calls;
  if (g_faulty_call != 0 && g_calls != g_faulty_call) return FileStep::kNone;
  return static_cast<FileStep>(static_cast<unsigned>(g_faults) & static_cast<unsigned>(kind));
}

}  // namespace

void SetFileFault(FileStep faults, int call) {
  g_faults = faults;
  g_faulty_call = call;
  g_calls = 0;
}

FileStep SaveFault() { return FaultsOfThisCall(kSaveSteps); }

FileStep ReadFault() { return FaultsOfThisCall(kReadSteps); }

FileStep ScratchFault() { return FaultsOfThisCall(kScratchSteps); }

void HoldFileSteps(FileStep steps, int attempts) {
  g_held = steps;
  g_held_attempts = attempts;
  g_held_until.reset();
  g_attempts_seen.fill(0);
}

void HoldFileStepsFor(FileStep steps, std::chrono::milliseconds length) {
  HoldFileSteps(steps, kHeldForGood);
  g_held_until = CurrentRetryClock().Now() + length;
}

bool HeldByFault(FileStep step) {
  if (!Fails(g_held, step)) return false;
  if (g_held_until) return CurrentRetryClock().Now() < *g_held_until;
  if (g_held_attempts == kHeldForGood) return true;
  int& seen = g_attempts_seen[static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(step)))];
  if (seen >= g_held_attempts) return false;
  ++seen;
  return true;
}

RetryClock& CurrentRetryClock() { return g_clock != nullptr ? *g_clock : SteadyRetryClock(); }

ScopedRetryClock::ScopedRetryClock(RetryClock& clock) : previous_(g_clock) { g_clock = &clock; }

ScopedRetryClock::~ScopedRetryClock() { g_clock = previous_; }
