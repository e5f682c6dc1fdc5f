// Reading and deleting files, waiting while another program holds them; the single
// attempts are each system's (file_steps.h).
#include <new>
#include <string>

#include "platform/file_fault.h"
#include "platform/file_retry.h"
#include "platform/file_steps.h"
#include "platform/files.h"

// kDenied stays apart from kForbidden because a denied access may be a brief hold as well as
// missing rights. The cases that break out share kOther with any value outside the enum.
ReadFailure ReadFailureOf(FileError error) {
  switch (error) {
    case FileError::kNone:
      return ReadFailure::kNone;
    case FileError::kNotFound:
      return ReadFailure::kNotThere;
    case FileError::kInUse:
      return ReadFailure::kInUse;
    case FileError::kDenied:
      return ReadFailure::kNoAccessOrHeld;
    case FileError::kForbidden:
    case FileError::kReadOnly:
      return ReadFailure::kNoAccess;
    case FileError::kNotAFile:
      return ReadFailure::kNotAFile;
    case FileError::kLinkRefused:
      return ReadFailure::kLinkNotFollowed;
    case FileError::kExists:
    case FileError::kNoReader:
    case FileError::kOther:
      break;
  }
  return ReadFailure::kOther;
}

// budget_ is taken from own_budget_, so own_budget_ must be declared first in the class. A failed
// allocation leaves both null, which Open reports as kOther instead of throwing.
FileReader::FileReader(const std::u16string& path, long long most_bytes)
    : own_budget_(new (std::nothrow) RetryBudget(kReadWaitBudget)), budget_(own_budget_.get()), most_bytes_(most_bytes) {
  Open(path);
  // Refuses an oversized file before a byte is read; Read checks again as the bytes arrive.
  if (ok() && most_bytes_ != kAnySize && Size() > most_bytes_) {
    Close();
    failure_ = ReadFailure::kTooLarge;
  }
}

// The budget is borrowed and must outlive the reader. Waiting done here shortens what the caller's
// later steps have left.
FileReader::FileReader(const std::u16string& path, RetryBudget& budget) : budget_(&budget) { Open(path); }

void FileReader::Open(const std::u16string& path) {
  if (path.empty()) {
    failure_ = ReadFailure::kNotThere;
    return;
  }
  if (budget_ == nullptr) {
    failure_ = ReadFailure::kOther;
    return;
  }
  // Asked once per reader and only after the early returns, so an empty path does not count
  // towards a test's chosen call.
  const FileStep fault = ReadFault();
  if (Fails(fault, FileStep::kOpen)) {
    failure_ = ReadFailure::kNoAccess;
    return;
  }
  if (Fails(fault, FileStep::kRead)) reads_left_ = 1;
  failure_ = ReadFailureOf(budget_->Try(FileStep::kOpen, [&] { return OpenForReading(path, handle_); }));
}

long long FileReader::Read(char* buffer, std::size_t capacity) {
  if (failure_ == ReadFailure::kTooLarge) return -1;
  const long long got = ReadFromSystem(buffer, capacity);
  if (got > 0) bytes_read_ += got;
  // Catches a file that grew after its size was checked. With a limit of 100, a total of 100
  // passes and 101 fails; from then on each Read returns -1 without asking the system.
  if (most_bytes_ != kAnySize && bytes_read_ > most_bytes_) {
    failure_ = ReadFailure::kTooLarge;
    return -1;
  }
  return got;
}

namespace {

ReadFailure ReadFromStart(FileReader& file, std::string& bytes) {
  if (!file.ok()) return file.failure();
  const long long size = file.Size();
  // The size is only a hint for the reservation. The loop reads until Read returns 0, so a file
  // that grew or shrank meanwhile is still read to its end.
  if (size > 0) bytes.reserve(static_cast<std::size_t>(size));
  char buffer[1 << 16];
  for (;;) {
    const long long got = file.Read(buffer, sizeof buffer);
    if (got < 0) return file.failure();
    if (got == 0) return ReadFailure::kNone;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

// Reads the whole file through the reader open_reader makes; bytes is left empty when that
// fails.
template <class OpenReader>
ReadFailure ReadWhole(std::string& bytes, OpenReader&& open_reader) {
  bytes.clear();
  ReadFailure failure = ReadFailure::kOther;
  try {
    // The reader is built directly in this variable, with no copy or move. Its construction lies
    // inside the try, so running out of memory there is also reported as kOutOfMemory.
    FileReader file = open_reader();
    failure = ReadFromStart(file, bytes);
  } catch (const std::bad_alloc&) {
    failure = ReadFailure::kOutOfMemory;
  }
  if (failure != ReadFailure::kNone) bytes.clear();
  return failure;
}

}  // namespace

ReadFailure ReadFileBytes(const std::u16string& path, std::string& bytes, RetryBudget& budget) {
  return ReadWhole(bytes, [&] { return FileReader(path, budget); });
}

ReadFailure ReadFileBytes(const std::u16string& path, std::string& bytes, long long most_bytes) {
  return ReadWhole(bytes, [&] { return FileReader(path, most_bytes); });
}

bool ReadWholeFile(const std::u16string& path, std::string& bytes) {
  return ReadFileBytes(path, bytes) == ReadFailure::kNone;
}

bool DeleteFileAt(const std::u16string& path) {
  if (path.empty()) return false;
  // Uses a budget of its own, outside any save. kRemove lets a test's hold apply here, but
  // SaveFault is not asked.
  RetryBudget budget(kReadWaitBudget);
  return budget.Try(FileStep::kRemove, [&path] { return Delete(path); }) == FileError::kNone;
}
