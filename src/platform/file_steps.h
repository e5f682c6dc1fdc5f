// The steps of a save as each system does them (files_posix.cpp, files_win32.cpp);
// file_save.cpp puts them together. Every step is handed the faults of its save
// (file_fault.h). Only the platform layer includes this header.
#pragma once

#include <string>

#include "platform/file_fault.h"
#include "platform/files.h"

enum class TemporaryWay {
  kReplaced,       // the new file is in place
  kNotCreated,     // no temporary file could be created; path is untouched
  kNotWritten,     // writing or flushing the temporary file failed; it is gone, path untouched
  kRenameRefused,  // the temporary file was written but may not take path's place; it is gone
};

// Writes the bytes into a temporary file beside path, flushes it and renames it over path.
TemporaryWay SaveThroughTemporary(const std::u16string& path, const ProduceBytes& produce, FileStep faults);

// path opened for writing, created when missing. Opening does not truncate it: a file that
// cannot be opened loses nothing.
class InPlaceFile {
 public:
  InPlaceFile(const std::u16string& path, FileStep faults);
  ~InPlaceFile();
  InPlaceFile(const InPlaceFile&) = delete;
  InPlaceFile& operator=(const InPlaceFile&) = delete;

  bool ok() const;
  // Empties the file, writes the bytes and flushes them to the disk; false on any failure
  // (with fault, after half of the first piece).
  bool Rewrite(const ProduceBytes& produce, bool fault);
  // Cuts the file to no bytes at all.
  bool Empty();
  // Closes the file; nothing more can be done with it.
  void Close();

 private:
  void* handle_ = nullptr;
};

// Deletes the file at path (DeleteFileAt), unless faults make the removal fail.
bool RemoveFile(const std::u16string& path, FileStep faults);

// Hands the pieces of produce to write. With fault, half of the first piece is written and
// the write fails, as on a full disk.
bool WritePieces(const ProduceBytes& produce, const PutBytes& write, bool fault);
