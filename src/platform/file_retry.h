// Trying a file step again when another program holds the file for a moment.
//
// On a drafter's Windows, virus scanners, sync clients, indexers and backup tools open new
// and changed files for a moment, often sharing them with no one. A step that meets such a
// hold fails with a sharing or lock violation, or with access denied, and passes a little
// later. So each step is tried again after a pause that grows by 25 ms each time, at most
// 10 times (1.375 s of pauses at most), as SQLite does on Windows; and the steps of one
// save share one budget, so a hold that never ends costs a save at most about 1.5 s before
// it gives up, and the whole run stays well within 3 s. POSIX steps rarely report a hold; the same policy runs there.
//
// Only the platform layer and the tests include this header.
#pragma once

#include <chrono>

#include "platform/file_fault.h"

// Why one attempt at a file step failed, as the system tells it.
enum class FileError {
  kNone,       // it worked
  kInUse,      // another program holds the file (a sharing or lock violation): passes when it lets go
  kDenied,     // access denied on Windows, which a scanner's brief hold also gives: may pass
  kForbidden,  // the rights forbid it (POSIX permissions, a new name refused): waiting never helps
  kReadOnly,   // the file is read-only: waiting never helps
  kNotFound,   // no such file, or no such folder on the way: waiting never helps
  kExists,     // a new file was asked for and the name is taken: the next name is tried
  kNoReader,   // a pipe that no program reads: waiting is not ours to do
  kNotAFile,   // what is there is a folder, a device or a pipe, not a file to read: waiting never helps
  kLinkRefused,  // a link on the way is another user's in a sticky folder anyone may write to (POSIX)
  kOther,      // a full disk, a bad name, ...: waiting never helps
};

// Whether trying again later may make a step that failed so pass.
constexpr bool MayPass(FileError error) { return error == FileError::kInUse || error == FileError::kDenied; }

inline constexpr int kMostRetries = 10;
inline constexpr std::chrono::milliseconds kPauseGrowth{25};
// What a read may wait in all (one step, so its pauses end at 1.375 s anyway).
inline constexpr std::chrono::milliseconds kReadWaitBudget{1500};
// What one save may wait in all, over every step it takes: the temporary file's rename,
// then the way in place, then what is left. The work itself comes on top.
inline constexpr std::chrono::milliseconds kSaveWaitBudget{1500};

// The time retries are measured and paused by: the steady clock and a real sleep, unless
// a test has put a clock of its own in its place (ScopedRetryClock in file_fault.h).
class RetryClock {
 public:
  virtual ~RetryClock() = default;
  // The time since a fixed moment.
  virtual std::chrono::milliseconds Now() = 0;
  virtual void Pause(std::chrono::milliseconds length) = 0;
};

RetryClock& SteadyRetryClock();

// The waiting left to one read or one save. Made when it starts; every step of it is tried
// through Try.
class RetryBudget {
 public:
  explicit RetryBudget(std::chrono::milliseconds total);

  // Calls attempt until it returns kNone or an error waiting cannot change, or until the
  // step has been tried again kMostRetries times or the next pause would end after the
  // budget. Before each attempt a hold set by a test (file_fault.h) may answer kInUse in
  // its place. Returns what the last attempt returned.
  template <class Attempt>
  FileError Try(FileStep step, Attempt&& attempt) {
    for (int retries = 0;; ++retries) {
      const FileError error = HeldByFault(step) ? FileError::kInUse : attempt();
      if (!MayPass(error) || !PausedBeforeRetry(retries)) return error;
    }
  }

 private:
  // Pauses before retry number retries + 1; false, without pausing, when there is to be none.
  bool PausedBeforeRetry(int retries);

  std::chrono::milliseconds deadline_;
};
