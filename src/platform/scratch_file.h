// A file of our own in the system's temporary folder, for data too large to keep in memory.
// Nobody else sees it by name, and it is gone when closed or when the process ends.
//
// Nothing here throws; every operation says whether it worked.
#pragma once

#include <cstddef>
#include <cstdint>

class ScratchFile {
 public:
  ScratchFile() = default;
  ~ScratchFile() { Close(); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // Creates the file (none open yet); false when none can be created.
  bool Open();
  bool is_open() const { return handle_ != nullptr; }

  // Writes size bytes at offset, or reads exactly size bytes from offset; false when that
  // fails (reading: also when the file ends before).
  bool WriteAt(std::uint64_t offset, const void* bytes, std::size_t size);
  bool ReadAt(std::uint64_t offset, void* bytes, std::size_t size) const;

  // Closes and so deletes the file.
  void Close();

 private:
  void* handle_ = nullptr;
  bool write_fails_ = false;  // file faults (file_fault.h) of this file
  bool read_fails_ = false;
};
