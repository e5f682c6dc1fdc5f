#include "platform/file_fault.h"

namespace {
FileStep g_fault = FileStep::kNone;
}

void SetFileFault(FileStep step) { g_fault = step; }
FileStep CurrentFileFault() { return g_fault; }
