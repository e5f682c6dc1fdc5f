// Files by UTF-16 path. Nothing here throws; every operation says whether it worked.
#pragma once

#include <cstddef>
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

// Writes bytes into a new temporary file in the folder of path, flushes it to the disk and
// then puts it in the place of path in one step. On any failure the temporary file is
// removed, path is left as it was, and the result is false.
bool ReplaceFileContents(const std::u16string& path, std::string_view bytes);

// Deletes the file at path; false when that fails or path is empty.
bool DeleteFileAt(const std::u16string& path);

// Full path of the running executable.
std::u16string ExecutablePath();
