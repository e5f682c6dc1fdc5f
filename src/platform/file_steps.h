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
#include "platform/files.h"

// Opens path for reading; handle is what FileReader keeps.
FileError OpenForReading(const std::u16string& path, void*& handle);
// ReadFileBytes within the waiting left to a save (file_read.cpp).
ReadFailure ReadFileBytes(const std::u16string& path, std::string& bytes, RetryBudget& budget);
// What a failed opening means to a reader.
ReadFailure ReadFailureOf(FileError error);

// What a save finds at the path it is given (files.h), links followed.
enum class TargetKind {
  kFile,          // a file, or no file yet: saved through a temporary file beside it
  kStream,        // a character device or a pipe: written through, never read nor replaced
  kNotAFile,      // a folder, a block device, a socket: refused
  kDanglingLink,  // a link that leads to no file, or round in a circle: refused
  kLinkRefused,   // a link on the way is another user's, in a sticky folder anyone may write to: refused
};
struct SaveTarget {
  TargetKind kind = TargetKind::kFile;
  std::u16string path;  // the file the links lead to, with no link on the way (POSIX), or path itself
};
SaveTarget ResolveSaveTarget(const std::u16string& path);

// A file open for writing, closed with the object.
class WritableFile {
 public:
  WritableFile() = default;
  ~WritableFile();
  WritableFile(const WritableFile&) = delete;
  WritableFile& operator=(const WritableFile&) = delete;

  // A new file at path, made by this call: a name any file or link already has is kExists,
  // and nothing is ever written through it. On POSIX it gets the mode of look_of (when
  // there is such a file). No other program may open it while it is open here. A name
  // refused while no file has it is kForbidden.
  FileError CreateNew(const std::u16string& path, const std::u16string& look_of);
  // The file at path as it is (existed) or, when it was not there, a new one (kExists
  // should one have come meanwhile). Nothing is cut on opening, so a file that cannot be
  // opened loses nothing; readers may share it. A link there is not followed (POSIX).
  FileError OpenInPlace(const std::u16string& path, bool existed);
  // The device or pipe at path, opened for writing as it is: never created, never cut. A
  // pipe that no program reads is kNoReader at once. Writes to it never raise SIGPIPE: a
  // reader that went away is a failed write.
  FileError OpenStream(const std::u16string& path);
  bool ok() const { return handle_ != kNoHandle; }

  bool Write(std::string_view bytes);
  // Pushes what was written to the disk.
  bool Flush();
  // Cuts the file to no bytes; the next write goes to its start.
  bool Empty();
  // Gives this file what of target's look a replace keeps: on Windows the attributes
  // (hidden, system, archive, not indexed) and the creation time; on POSIX the owner and
  // the group where this process may set them (the group alone, else), then the mode bits.
  // Does nothing when there is no target; what the system refuses is left as it is.
  void TakeLookOf(const std::u16string& target);
  // False when the system reports an error on closing (written data may be lost).
  bool Close();

 private:
  static constexpr std::intptr_t kNoHandle = -1;
  std::intptr_t handle_ = kNoHandle;  // a HANDLE on Windows, a descriptor on POSIX
  bool stream_ = false;               // a device or a pipe (OpenStream)
};

// Puts the file at from in the place of the file at to, in one step; to need not exist.
FileError MoveOver(const std::u16string& from, const std::u16string& to);
// Deletes the file at path.
FileError Delete(const std::u16string& path);

// How many names (hard links) the file at path has; 0 when that cannot be told (no file).
unsigned long LinkCount(const std::u16string& path);

// Whether path is a read-only file: the read-only attribute on Windows; on POSIX a mode
// without any write permission bit (not whether this user may write it: root may write any).
bool IsReadOnly(const std::u16string& path);
// Marks path read-only or takes the mark away (POSIX: takes every write bit away, or gives
// the owner one). False when the system refuses.
bool SetReadOnly(const std::u16string& path, bool read_only);

// The names a save of path by this process may give its temporary files: "<path>.<process
// id>.<n>.tmp" for n from 1 to kTemporaryNames, in the same folder, so that one can take
// path's place in one step; the next is tried when a name is taken (temporary_files.cpp).
inline constexpr int kTemporaryNames = 8;
std::u16string TemporaryPathFor(const std::u16string& path, int n);

unsigned long ThisProcessId();
// The largest id a process can have on this system.
unsigned long LargestProcessId();
// Whether a process with this id runs on this machine now.
bool ProcessIsRunning(unsigned long id);
// The files beside path whose names are path's name, a dot, anything and ".tmp": what
// follows that dot, as "1234.1.tmp" for "JWC_TEMP.TXT.1234.1.tmp". Empty when the folder
// cannot be read.
std::vector<std::u16string> TemporaryNameEndings(const std::u16string& path);
