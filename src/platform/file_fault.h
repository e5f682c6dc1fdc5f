// Makes file operations fail at a chosen step, as a full disk, a locked file or a read error
// would. For tests of what a failure leaves behind; the program never sets it.
#pragma once

enum class FileStep {
  kNone,
  // Saving (ReplaceFileContents): the temporary file cannot be created, written (half of
  // the bytes land), flushed, or put in the place of the old file.
  kCreate,
  kWrite,
  kFlush,
  kReplace,
  // Reading (FileReader, ReadWholeFile): the file cannot be opened, or reading fails after
  // the first piece (a whole-file read fails outright).
  kOpen,
  kRead,
};

// From now on the operations of step's kind (saving or reading) fail at step: every one when
// call is 0, else only the call-th one (1 for the next). kNone clears the fault.
void SetFileFault(FileStep step, int call = 0);

// Asked by the file layer once per save and once per read: the step at which this one
// fails, or kNone.
FileStep SaveFault();
FileStep ReadFault();

class ScopedFileFault {
 public:
  explicit ScopedFileFault(FileStep step, int call = 0) { SetFileFault(step, call); }
  ~ScopedFileFault() { SetFileFault(FileStep::kNone); }
  ScopedFileFault(const ScopedFileFault&) = delete;
  ScopedFileFault& operator=(const ScopedFileFault&) = delete;
};
