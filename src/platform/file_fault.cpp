#include "platform/file_fault.h"

namespace {

FileStep g_fault = FileStep::kNone;
int g_faulty_call = 0;  // 0: every call
int g_calls = 0;        // operations of the fault's kind since it was set

bool IsSaveStep(FileStep step) {
  return step == FileStep::kCreate || step == FileStep::kWrite || step == FileStep::kFlush ||
         step == FileStep::kReplace;
}

bool IsReadStep(FileStep step) { return step == FileStep::kOpen || step == FileStep::kRead; }

// Counts one operation of the fault's kind and says whether it is the one to fail.
FileStep FaultOfThisCall() {
  ++g_calls;
  return g_faulty_call == 0 || g_calls == g_faulty_call ? g_fault : FileStep::kNone;
}

}  // namespace

void SetFileFault(FileStep step, int call) {
  g_fault = step;
  g_faulty_call = call;
  g_calls = 0;
}

FileStep SaveFault() { return IsSaveStep(g_fault) ? FaultOfThisCall() : FileStep::kNone; }

FileStep ReadFault() { return IsReadStep(g_fault) ? FaultOfThisCall() : FileStep::kNone; }
