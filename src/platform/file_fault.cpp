#include "platform/file_fault.h"

namespace {

constexpr FileStep kSaveSteps = FileStep::kCreate | FileStep::kWrite | FileStep::kFlush | FileStep::kReplace |
                                FileStep::kOpenInPlace | FileStep::kWriteInPlace | FileStep::kRestore |
                                FileStep::kRemove;
constexpr FileStep kReadSteps = FileStep::kOpen | FileStep::kRead;
constexpr FileStep kScratchSteps = FileStep::kScratchCreate | FileStep::kScratchWrite | FileStep::kScratchRead;

FileStep g_faults = FileStep::kNone;
int g_faulty_call = 0;  // 0: every call
int g_calls = 0;        // operations of the faults' kind since they were set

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
