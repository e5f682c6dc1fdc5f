// Files by UTF-16 path. Nothing here throws; every operation says whether it worked.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// True when a file exists at path (links followed); false for the empty path.
bool PathIsFile(const std::u16string& path);

// Reads a file from its start to its end, piece by piece.
class FileReader {
 public:
  explicit FileReader(const std::u16string& path);
  ~FileReader();
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  // False when the file could not be opened.
  bool ok() const;
  // Reads up to capacity bytes into buffer: the number read, 0 at the end, -1 on an error.
  long long Read(char* buffer, std::size_t capacity);
  // The size of the file when it was asked, in bytes; -1 when it cannot be told.
  long long Size() const;

 private:
  // Whether the next read may go ahead: false once a read fault (file_fault.h) strikes.
  bool ReadAllowed() {
    if (reads_left_ == 0) return false;
    if (reads_left_ > 0) --reads_left_;
    return true;
  }

  void* handle_;
  int reads_left_ = -1;  // reads that succeed before a read fault strikes; -1 without one
};

// Reads the whole file into bytes. False when it cannot be opened or read.
bool ReadWholeFile(const std::u16string& path, std::string& bytes);

// Receives the bytes of a file piece by piece, in order; false when a piece could not be
// written.
using PutBytes = std::function<bool(std::string_view piece)>;
// Produces the bytes of a file: hands them to put in order and returns false as soon as put
// does. A save may run it more than once (once for each way it tries), and every run must
// give the same bytes.
using ProduceBytes = std::function<bool(const PutBytes& put)>;

// Writes the bytes into a new temporary file in the folder of path, flushes it to the disk
// and then puts it in the place of path in one step. On any failure the temporary file is
// removed, path is left as it was, and the result is false.
bool ReplaceFileContents(const std::u16string& path, std::string_view bytes);

// What a save does when the new bytes cannot be put in place whole.
enum class IfNotSaved {
  kRemove,   // a stale file must not stay: remove it (the answer to the host)
  kKeepOld,  // the old file is better than none: keep it (the settings)
};

enum class SaveResult {
  kReplaced,        // saved: the new file took the place of the old one in one step
  kWrittenInPlace,  // saved: the folder took no new file, so the old one was emptied and written
  kOldKept,         // not saved; the file is as it was before the save, or absent as it was
  kRemoved,         // not saved; no file is left at path
  kEmptied,         // not saved; the file could not be removed and was left empty
  kLeftAsItWas,     // not saved; the file could be neither written nor removed
};

// Whether the new bytes are in place, whole.
constexpr bool Saved(SaveResult result) {
  return result == SaveResult::kReplaced || result == SaveResult::kWrittenInPlace;
}

// Saves a file so that path ends up holding the new bytes whole, or what if_not_saved asks:
//  1. A temporary file beside path, flushed and renamed over it (ReplaceFileContents).
//  2. When the temporary file cannot be created or the rename is refused (a folder where
//     one may change files but not create them, a target that may not be replaced), path
//     itself is opened without truncating it and, once open, emptied and written.
//  3. When neither way saves the bytes: with kRemove the file is removed, or when even that
//     is refused (on POSIX removing needs the same right as creating) emptied, so no stale
//     or half-written file is left where it can be helped; with kKeepOld the old bytes,
//     read before an in-place write, are written back, and only when that fails too is the
//     file removed (or emptied). A failed write or flush of the temporary file means the
//     disk itself failed, so no in-place write follows it: that would only risk the old
//     file for a write as likely to fail.
// Never throws; no temporary file stays behind.
SaveResult SaveFile(const std::u16string& path, const ProduceBytes& produce, IfNotSaved if_not_saved);
SaveResult SaveFile(const std::u16string& path, std::string_view bytes, IfNotSaved if_not_saved);

// Deletes the file at path; false when that fails or path is empty.
bool DeleteFileAt(const std::u16string& path);

// Full path of the running executable.
std::u16string ExecutablePath();
