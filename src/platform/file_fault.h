// Makes file operations fail at chosen steps, as a full disk, a locked file, a folder without
// the right to create files or a read error would; holds steps for a while, as another
// program that has the file open does; and lets a test keep the time that retries wait by.
// For tests of what a failure leaves behind; the program never sets any of it.
#pragma once

#include <chrono>

class RetryClock;  // file_retry.h

// One step of a file operation; several saving steps may fail in the same save (their
// bits combined with |).
enum class FileStep : unsigned {
  kNone = 0,
  // Saving through a temporary file (SaveFile, ReplaceFileContents): the temporary file
  // cannot be created, written (half of the first piece lands), flushed, or put in the
  // place of the old file.
  kCreate = 1u << 0,
  kWrite = 1u << 1,
  kFlush = 1u << 2,
  kReplace = 1u << 3,
  // Saving in place (SaveFile, when the temporary file cannot be created or put in place):
  // the file cannot be opened for writing; writing the new bytes into it fails (half of the
  // first piece lands); writing the old bytes back fails; the file cannot be removed;
  // writing the fallback bytes (SaveRules) fails.
  kOpenInPlace = 1u << 4,
  kWriteInPlace = 1u << 5,
  kRestore = 1u << 6,
  kRemove = 1u << 7,
  // Reading (FileReader, ReadWholeFile): the file cannot be opened, or reading fails after
  // the first piece (a whole-file read fails outright).
  kOpen = 1u << 8,
  kRead = 1u << 9,
  // A scratch file (scratch_file.h): it cannot be created, or every write or every read of
  // it fails.
  kScratchCreate = 1u << 10,
  kScratchWrite = 1u << 11,
  kScratchRead = 1u << 12,
  kWriteFallback = 1u << 13,
};

constexpr FileStep operator|(FileStep a, FileStep b) {
  return static_cast<FileStep>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// Whether step is among the steps of faults.
constexpr bool Fails(FileStep faults, FileStep step) {
  return (static_cast<unsigned>(faults) & static_cast<unsigned>(step)) != 0;
}

// From now on the operations of the faults' kind (saving, reading or a scratch file) fail
// at those steps: every one when call is 0, else only the call-th one (1 for the next).
// kNone clears them.
void SetFileFault(FileStep faults, int call = 0);

// Asked by the file layer once per save, once per read and once per scratch file: the
// steps at which this one fails, or kNone. A failed opening, creating, renaming or removing
// step reads as refused by the rights (FileError::kForbidden in file_retry.h).
FileStep SaveFault();
FileStep ReadFault();
FileStep ScratchFault();

class ScopedFileFault {
 public:
  explicit ScopedFileFault(FileStep faults, int call = 0) { SetFileFault(faults, call); }
  ~ScopedFileFault() { SetFileFault(FileStep::kNone); }
  ScopedFileFault(const ScopedFileFault&) = delete;
  ScopedFileFault& operator=(const ScopedFileFault&) = delete;
};

// From now on every attempt at one of the steps fails as "in use" (another program holds the
// file), before the system is asked: the first `attempts` attempts at each step (counted for
// each step on its own; kHeldForGood: every attempt), or with HoldFileStepsFor every attempt
// until `length` has passed on the retry clock in use. Steps that can be held: kCreate,
// kReplace, kOpenInPlace, kRemove and kOpen (opening to read; kRead, reading on from there).
// kNone clears the hold.
inline constexpr int kHeldForGood = -1;
void HoldFileSteps(FileStep steps, int attempts);
void HoldFileStepsFor(FileStep steps, std::chrono::milliseconds length);

// Asked by the retry loop before each attempt at step: whether a hold makes it fail.
bool HeldByFault(FileStep step);

class ScopedFileHold {
 public:
  ScopedFileHold(FileStep steps, int attempts) { HoldFileSteps(steps, attempts); }
  ScopedFileHold(FileStep steps, std::chrono::milliseconds length) { HoldFileStepsFor(steps, length); }
  ~ScopedFileHold() { HoldFileSteps(FileStep::kNone, 0); }
  ScopedFileHold(const ScopedFileHold&) = delete;
  ScopedFileHold& operator=(const ScopedFileHold&) = delete;
};

// The clock retries measure and pause by: SteadyRetryClock() (file_retry.h) unless a test
// has put its own in place. Put it in place before a hold for a length is set.
RetryClock& CurrentRetryClock();

class ScopedRetryClock {
 public:
  explicit ScopedRetryClock(RetryClock& clock);
  ~ScopedRetryClock();
  ScopedRetryClock(const ScopedRetryClock&) = delete;
  ScopedRetryClock& operator=(const ScopedRetryClock&) = delete;

 private:
  RetryClock* previous_;
};
