#include <windows.h>

#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_fault.h"
#include "platform/file_retry.h"
#include "platform/file_steps.h"
#include "platform/files.h"
#include "platform/long_path.h"
#include "platform/win32_text.h"

namespace {

// The attributes a replaced file keeps. Read-only is not among them: a save reaches the
// replace only when the file is not read-only or the mark has been taken away.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() { Close(); }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  bool ok() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }
  bool Close() {
    if (handle_ == INVALID_HANDLE_VALUE) return true;
    bool closed = CloseHandle(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE handle_;
};

std::wstring SystemPath(const std::u16string& path) { return ToWide(SystemPathOf(path)); }

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

bool HasReadOnlyMark(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
         (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// What the error of the call that just failed on path says about waiting. Another program
// that holds the file gives a sharing or lock violation, and often access denied too (a
// rename over a file open elsewhere, a file being deleted), so access denied may pass as
// well, unless the file is read-only.
FileError ErrorOfLastCall(const std::wstring& path) {
  switch (GetLastError()) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
      return FileError::kInUse;
    case ERROR_ACCESS_DENIED:
      if (IsFolder(path)) return FileError::kNotAFile;  // no file to open, whoever waits
      return HasReadOnlyMark(path) ? FileError::kReadOnly : FileError::kDenied;
    case ERROR_WRITE_PROTECT:
      return FileError::kForbidden;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return FileError::kNotFound;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return FileError::kExists;
    default:
      return FileError::kOther;
  }
}

// Whether the open handle is a device or a pipe (NUL, CON, a named pipe) rather than a file
// on a disk.
bool IsStream(HANDLE file) {
  const DWORD type = GetFileType(file);
  return type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

struct SearchHandle {
  explicit SearchHandle(HANDLE found) : handle(found) {}
  ~SearchHandle() {
    if (handle != INVALID_HANDLE_VALUE) FindClose(handle);
  }
  SearchHandle(const SearchHandle&) = delete;
  SearchHandle& operator=(const SearchHandle&) = delete;
  HANDLE handle;
};

// Whether path names one of the system's devices rather than a file: the system makes its
// full path "\\.\NAME".
bool NamesADevice(const std::wstring& path) {
  const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return false;
  std::wstring full(needed, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
  return length > 0 && length < needed && full.starts_with(L"\\\\.\\");
}

std::u16string FileNameOf(const std::u16string& path) {
  const std::size_t separator = path.find_last_of(u"\\/");
  return separator == std::u16string::npos ? path : path.substr(separator + 1);
}

// A device the system knows by name (CON, CONIN$, NUL, COM1, ... in any folder, on older
// systems with any extension too) that does not open without access, as the console does
// not: written through when it opens for writing, refused when it does not (under Wine
// without a console) or when it only reads (a console's input).
TargetKind KindOfDevice(const std::wstring& path) {
  FileHandle device(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD input_events = 0;
  if (!device.ok() || !IsStream(device.get()) || GetNumberOfConsoleInputEvents(device.get(), &input_events)) {
    return TargetKind::kNotAFile;
  }
  return TargetKind::kStream;
}

}  // namespace

std::u16string SystemPathOf(const std::u16string& path) {
  if (path.empty() || IsExtendedLength(path)) return path;
  const std::wstring wide = ToWide(path);
  const DWORD needed = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return path;
  std::wstring full(needed, L'\0');
  const DWORD length = GetFullPathNameW(wide.c_str(), needed, full.data(), nullptr);
  if (length == 0 || length >= needed || !NeedsExtendedLength(length)) return path;
  full.resize(length);
  return ExtendedLengthForm(FromWide(full));
}

// Only a file on a disk is read: a pipe (under Wine a FIFO too) or a device (CON, NUL, a
// COM port) may never end, or waits for input.
FileError OpenForReading(const std::u16string& path, void*& handle) {
  const std::wstring wide = SystemPath(path);
  HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const FileError error = ErrorOfLastCall(wide);
    return NamesADevice(wide) ? FileError::kNotAFile : error;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(file) != FILE_TYPE_DISK ||
      (GetFileInformationByHandle(file, &info) != 0 && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)) {
    CloseHandle(file);
    return FileError::kNotAFile;
  }
  handle = file;
  return FileError::kNone;
}

FileReader::~FileReader() { Close(); }

void FileReader::Close() {
  if (handle_ == nullptr) return;
  CloseHandle(static_cast<HANDLE>(handle_));
  handle_ = nullptr;
}

bool FileReader::ok() const { return handle_ != nullptr; }

long long FileReader::ReadFromSystem(char* buffer, std::size_t capacity) {
  if (handle_ == nullptr || !ReadAllowed()) {
    if (failure_ == ReadFailure::kNone) failure_ = ReadFailure::kOther;
    return -1;
  }
  const HANDLE file = static_cast<HANDLE>(handle_);
  const DWORD chunk = capacity > 0x40000000 ? 0x40000000 : static_cast<DWORD>(capacity);
  DWORD got = 0;
  // A program that has locked a range of the file (LockFileEx) lets go as a hold does,
  // within the waiting the opening left (a save's, when the read is one of its steps). A
  // read that works measures no time.
  const FileError error = budget_->Try(FileStep::kRead, [&] {
    if (ReadFile(file, buffer, chunk, &got, nullptr)) return FileError::kNone;
    return GetLastError() == ERROR_LOCK_VIOLATION ? FileError::kInUse : FileError::kOther;
  });
  if (error == FileError::kNone) return static_cast<long long>(got);
  failure_ = error == FileError::kInUse ? ReadFailure::kInUse : ReadFailure::kOther;
  return -1;
}

long long FileReader::Size() const {
  LARGE_INTEGER size{};
  if (handle_ == nullptr || !GetFileSizeEx(static_cast<HANDLE>(handle_), &size)) return -1;
  return size.QuadPart;
}

bool PathIsFile(const std::u16string& path) {
  if (path.empty()) return false;
  const std::wstring wide = SystemPath(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  // A link: those were the link's own attributes. What it points to decides, as on POSIX,
  // and a link that points nowhere cannot be opened, so it is no file.
  FileHandle target(CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION info{};
  return target.ok() && GetFileInformationByHandle(target.get(), &info) != 0 &&
         (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

WritableFile::~WritableFile() { Close(); }

FileError WritableFile::CreateNew(const std::u16string& path, const std::u16string&) {
  const std::wstring wide = SystemPath(path);
  HANDLE file = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const FileError error = ErrorOfLastCall(wide);
    if (error != FileError::kDenied) return error;
    // A name no file has yet, refused: the folder's rights, which no waiting changes. A
    // file of that name (one being deleted) is a name taken.
    const bool name_free = GetFileAttributesW(wide.c_str()) == INVALID_FILE_ATTRIBUTES;
    return name_free ? FileError::kForbidden : FileError::kExists;
  }
  handle_ = reinterpret_cast<std::intptr_t>(file);
  return FileError::kNone;
}

FileError WritableFile::OpenInPlace(const std::u16string& path, bool existed) {
  const std::wstring wide = SystemPath(path);
  // Opened without truncating; readers may share the file while it is written.
  HANDLE file = CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, existed ? OPEN_EXISTING : CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return ErrorOfLastCall(wide);
  handle_ = reinterpret_cast<std::intptr_t>(file);
  return FileError::kNone;
}

FileError WritableFile::OpenStream(const std::u16string& path) {
  const std::wstring wide = SystemPath(path);
  HANDLE file = CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return ErrorOfLastCall(wide);
  handle_ = reinterpret_cast<std::intptr_t>(file);
  stream_ = true;
  if (!IsStream(file)) {
    Close();
    return FileError::kOther;
  }
  return FileError::kNone;
}

bool WritableFile::Write(std::string_view bytes) { return ok() && WriteAll(AsHandle(handle_), bytes); }

// A device or a pipe keeps nothing to push to a disk.
bool WritableFile::Flush() { return ok() && (stream_ || FlushFileBuffers(AsHandle(handle_)) != 0); }

bool WritableFile::Empty() {
  if (!ok()) return false;
  LARGE_INTEGER start{};
  return SetFilePointerEx(AsHandle(handle_), start, nullptr, FILE_BEGIN) != 0 && SetEndOfFile(AsHandle(handle_)) != 0;
}

void WritableFile::TakeLookOf(const std::u16string& target) {
  WIN32_FILE_ATTRIBUTE_DATA look{};
  if (!ok() || !GetFileAttributesExW(SystemPath(target).c_str(), GetFileExInfoStandard, &look)) return;
  FILE_BASIC_INFO basic{};  // times left 0 stay as they are
  basic.CreationTime.LowPart = look.ftCreationTime.dwLowDateTime;
  basic.CreationTime.HighPart = static_cast<LONG>(look.ftCreationTime.dwHighDateTime);
  const DWORD kept = look.dwFileAttributes & kKeptAttributes;
  basic.FileAttributes = kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL;
  SetFileInformationByHandle(AsHandle(handle_), FileBasicInfo, &basic, sizeof basic);
}

bool WritableFile::Close() {
  if (!ok()) return true;
  const bool closed = CloseHandle(AsHandle(handle_)) != 0;
  handle_ = kNoHandle;
  stream_ = false;
  return closed;
}

// Windows links are left to the system: a save replaces what the path names. Devices and
// pipes are told by the kind of what opens there (asked with no access at all, which no
// hold refuses).
SaveTarget ResolveSaveTarget(const std::u16string& path) {
  const std::wstring system_path = SystemPath(path);
  FileHandle found(CreateFileW(system_path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!found.ok()) return {NamesADevice(system_path) ? KindOfDevice(system_path) : TargetKind::kFile, path};
  if (IsStream(found.get())) return {TargetKind::kStream, path};
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileInformationByHandle(found.get(), &info) != 0 && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return {TargetKind::kNotAFile, path};
  }
  return {TargetKind::kFile, path};
}

// One rename puts the new file in the old one's place: the host reads the file the moment
// we end, so no instant may pass with neither file there. ReplaceFileW is no such step (it
// moves the old file to a backup name first, then the new one in its place), and a run
// killed between the two would leave no file at all. What it kept beyond the bytes, the
// temporary file has already taken (TakeLookOf: attributes and creation time); its
// security settings are those the folder gives a new file, as the old file's were when
// this program or the host made it.
FileError MoveOver(const std::u16string& from, const std::u16string& to) {
  const std::wstring target = SystemPath(to);
  if (MoveFileExW(SystemPath(from).c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return FileError::kNone;
  }
  return ErrorOfLastCall(target);
}

FileError Delete(const std::u16string& path) {
  const std::wstring wide = SystemPath(path);
  return DeleteFileW(wide.c_str()) ? FileError::kNone : ErrorOfLastCall(wide);
}

namespace {

// The full path of path as the system makes it ("." and ".." taken away, "/" as "\\");
// empty when it cannot be made.
std::wstring FullPathOf(const std::wstring& path) {
  const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return {};
  std::wstring full(needed, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
  if (length == 0 || length >= needed) return {};
  full.resize(length);
  return full;
}

// By the files' identity (volume and file index) when both are there, else by full path.
bool SameFileOnDisk(const std::wstring& first, const std::wstring& second) {
  const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  FileHandle first_file(CreateFileW(first.c_str(), 0, share, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  FileHandle second_file(CreateFileW(second.c_str(), 0, share, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION first_info{};
  BY_HANDLE_FILE_INFORMATION second_info{};
  if (first_file.ok() && second_file.ok() && GetFileInformationByHandle(first_file.get(), &first_info) != 0 &&
      GetFileInformationByHandle(second_file.get(), &second_info) != 0) {
    return first_info.dwVolumeSerialNumber == second_info.dwVolumeSerialNumber &&
           first_info.nFileIndexHigh == second_info.nFileIndexHigh && first_info.nFileIndexLow == second_info.nFileIndexLow;
  }
  const std::wstring first_full = FullPathOf(first);
  const std::wstring second_full = FullPathOf(second);
  return !first_full.empty() &&
         CompareStringOrdinal(first_full.c_str(), static_cast<int>(first_full.size()), second_full.c_str(),
                              static_cast<int>(second_full.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace

bool SameFile(const std::u16string& a, const std::u16string& b) {
  if (a.empty() || b.empty()) return false;
  try {
    return SameFileOnDisk(SystemPath(a), SystemPath(b));
  } catch (const std::bad_alloc&) {
    return false;
  }
}

unsigned long LinkCount(const std::u16string& path) {
  if (path.empty()) return 0;
  FileHandle file(CreateFileW(SystemPath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION info{};
  if (!file.ok() || GetFileInformationByHandle(file.get(), &info) == 0) return 0;
  return info.nNumberOfLinks;
}

bool IsReadOnly(const std::u16string& path) { return !path.empty() && HasReadOnlyMark(SystemPath(path)); }

bool SetReadOnly(const std::u16string& path, bool read_only) {
  const std::wstring wide = SystemPath(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  DWORD wanted = read_only ? attributes | FILE_ATTRIBUTE_READONLY : attributes & ~DWORD{FILE_ATTRIBUTE_READONLY};
  if (wanted == 0) wanted = FILE_ATTRIBUTE_NORMAL;
  return SetFileAttributesW(wide.c_str(), wanted) != 0;
}

unsigned long ThisProcessId() { return GetCurrentProcessId(); }

unsigned long LargestProcessId() { return MAXDWORD; }

bool ProcessIsRunning(unsigned long id) {
  if (id > MAXDWORD) return false;
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
  // A process that is there but not ours to look at runs all the same.
  if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;
  const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
  CloseHandle(process);
  return running;
}

std::vector<std::u16string> TemporaryNameEndings(const std::u16string& path) {
  std::vector<std::u16string> endings;
  const std::u16string name_and_dot = FileNameOf(path) + u".";
  WIN32_FIND_DATAW found{};
  const SearchHandle search(FindFirstFileExW(SystemPath(path + u".*.tmp").c_str(), FindExInfoBasic, &found,
                                             FindExSearchNameMatch, nullptr, 0));
  if (search.handle == INVALID_HANDLE_VALUE) return endings;
  do {
    const std::u16string file = FromWide(found.cFileName);
    // The pattern also matches short 8.3 names; the long name must begin with path's name
    // (in any case, as the file system compares names).
    const bool ours = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && file.size() > name_and_dot.size() &&
                      CompareStringOrdinal(found.cFileName, static_cast<int>(name_and_dot.size()),
                                           ToWide(name_and_dot).c_str(), static_cast<int>(name_and_dot.size()),
                                           TRUE) == CSTR_EQUAL;
    if (ours) endings.push_back(file.substr(name_and_dot.size()));
  } while (FindNextFileW(search.handle, &found));
  return endings;
}

std::u16string PathInFolder(const std::u16string& folder, std::u16string_view name) {
  std::u16string path = folder;
  if (!path.empty() && path.back() != u'/' && path.back() != u'\\') path += u'\\';
  path += name;
  return path;
}

std::u16string ExecutablePath() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    if (length < buffer.size()) {
      buffer.resize(length);
      return FromWide(buffer);
    }
    if (buffer.size() >= 32768) return {};
    buffer.resize(buffer.size() * 2);
  }
}
