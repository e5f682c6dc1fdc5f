// Single attempts at the steps of reading and saving, as each system makes them
// (files_posix.cpp, files_win32.cpp). The portable code around them (file_read.cpp,
// file_save.cpp, temporary_files.cpp) tries them again while another program holds the file
// (file_retry.h), makes them fail for the tests (file_fault.h) and decides what a save
// leaves. Only the platform layer includes this header.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_retry.h"

// Opens path for reading; handle is what FileReader keeps.
FileError OpenForReading(const std::u16string& path, void*& handle);
// ReadWholeFile within the waiting left to a save (file_read.cpp).
bool ReadWholeFile(const std::u16string& path, std::string& bytes, RetryBudget& budget);

// A file open for writing, closed with the object.
class WritableFile {
 public:
  WritableFile() = default;
  ~WritableFile();
  WritableFile(const WritableFile&) = delete;
  WritableFile& operator=(const WritableFile&) = delete;

  // A new file at path, in the place of a file of that name left over; no other program may
  // open it while it is open here. A name refused while no file has it is kForbidden.
  FileError Create(const std::u16string& path);
  // The file at path as it is, created when missing. Nothing is cut on opening, so a file
  // that cannot be opened loses nothing; readers may share it.
  FileError OpenInPlace(const std::u16string& path);
  bool ok() const { return handle_ != kNoHandle; }

  bool Write(std::string_view bytes);
  // Pushes what was written to the disk.
  bool Flush();
  // Cuts the file to no bytes; the next write goes to its start.
  bool Empty();
  // Gives this file what of target's look a replace keeps: on Windows the attributes
  // (hidden, system, archive, not indexed) and the creation time, on POSIX the mode bits.
  // Does nothing when there is no target; what the system refuses is left as it is.
  void TakeLookOf(const std::u16string& target);
  // False when the system reports an error on closing (written data may be lost).
  bool Close();

 private:
  static constexpr std::intptr_t kNoHandle = -1;
  std::intptr_t handle_ = kNoHandle;  // a HANDLE on Windows, a descriptor on POSIX
};

// Puts the file at from in the place of the file at to, in one step; to need not exist.
FileError MoveOver(const std::u16string& from, const std::u16string& to);
// Deletes the file at path.
FileError Delete(const std::u16string& path);

// Whether path is a read-only file: the read-only attribute on Windows; on POSIX a mode
// without any write permission bit (not whether this user may write it: root may write any).
bool IsReadOnly(const std::u16string& path);
// Marks path read-only or takes the mark away (POSIX: takes every write bit away, or gives
// the owner one). False when the system refuses.
bool SetReadOnly(const std::u16string& path, bool read_only);

// The temporary file of a save of path by this process: "<path>.<process id>.tmp", in the
// same folder, so that it can take path's place in one step (temporary_files.cpp).
std::u16string TemporaryPathFor(const std::u16string& path);

unsigned long ThisProcessId();
// Whether a process with this id runs on this machine now.
bool ProcessIsRunning(unsigned long id);
// The files beside path whose names are path's name, a dot, anything and ".tmp": what
// follows that dot, as "1234.tmp" for "JWC_TEMP.TXT.1234.tmp". Empty when the folder cannot
// be read.
std::vector<std::u16string> TemporaryNameEndings(const std::u16string& path);
