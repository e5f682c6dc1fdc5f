// Makes the next ReplaceFileContents fail at a chosen step, as a full disk or a locked file
// would. For tests of what a failed save leaves behind; the program never sets it.
#pragma once

enum class FileStep { kNone, kCreate, kWrite, kFlush, kReplace };

// The step at which the next ReplaceFileContents calls fail, until it is cleared.
void SetFileFault(FileStep step);

// The fault in force (kNone when there is none).
FileStep CurrentFileFault();

class ScopedFileFault {
 public:
  explicit ScopedFileFault(FileStep step) { SetFileFault(step); }
  ~ScopedFileFault() { SetFileFault(FileStep::kNone); }
  ScopedFileFault(const ScopedFileFault&) = delete;
  ScopedFileFault& operator=(const ScopedFileFault&) = delete;
};
