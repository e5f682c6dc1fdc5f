// Reading and deleting files, waiting while another program holds them; the single
// attempts are each system's (file_steps.h).
#include <new>
#include <string>

#include "platform/file_fault.h"
#include "platform/file_retry.h"
#include "platform/file_steps.h"
#include "platform/files.h"

FileReader::FileReader(const std::u16string& path) {
  RetryBudget budget(kReadWaitBudget);
  Open(path, budget);
}

FileReader::FileReader(const std::u16string& path, RetryBudget& budget) { Open(path, budget); }

void FileReader::Open(const std::u16string& path, RetryBudget& budget) {
  if (path.empty()) return;
  const FileStep fault = ReadFault();
  if (Fails(fault, FileStep::kOpen)) return;
  if (Fails(fault, FileStep::kRead)) reads_left_ = 1;
  budget.Try(FileStep::kOpen, [&] { return OpenForReading(path, handle_); });
}

namespace {

bool ReadWholeFileWithin(const std::u16string& path, std::string& bytes, RetryBudget& budget) {
  FileReader file(path, budget);
  if (!file.ok()) return false;
  const long long size = file.Size();
  if (size > 0) bytes.reserve(static_cast<std::size_t>(size));
  char buffer[1 << 16];
  for (;;) {
    const long long got = file.Read(buffer, sizeof buffer);
    if (got < 0) return false;
    if (got == 0) return true;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace

bool ReadWholeFile(const std::u16string& path, std::string& bytes, RetryBudget& budget) {
  bytes.clear();
  try {
    if (ReadWholeFileWithin(path, bytes, budget)) return true;
  } catch (const std::bad_alloc&) {
    // A file larger than the memory left is a file that cannot be read.
  }
  bytes.clear();
  return false;
}

bool ReadWholeFile(const std::u16string& path, std::string& bytes) {
  RetryBudget budget(kReadWaitBudget);
  return ReadWholeFile(path, bytes, budget);
}

bool DeleteFileAt(const std::u16string& path) {
  if (path.empty()) return false;
  RetryBudget budget(kReadWaitBudget);
  return budget.Try(FileStep::kRemove, [&path] { return Delete(path); }) == FileError::kNone;
}
