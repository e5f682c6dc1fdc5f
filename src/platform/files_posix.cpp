#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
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
#include "util/utf.h"

namespace {

constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

std::string NativePath(const std::u16string& path) { return Utf16ToUtf8(path); }

bool HasNoWriteBit(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & kWriteBits) == 0;
}

// What errno says about waiting after a call on path failed. POSIX has no sharing modes:
// only a busy file may pass; the rights never change by waiting.
FileError ErrorOf(int error, const std::string& path) {
  switch (error) {
    case EBUSY:
    case ETXTBSY:
      return FileError::kInUse;
    case EACCES:
    case EPERM:
      return HasNoWriteBit(path) ? FileError::kReadOnly : FileError::kForbidden;
    case EROFS:
      return FileError::kForbidden;
    default:
      return FileError::kOther;
  }
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

int Descriptor(std::intptr_t handle) { return static_cast<int>(handle); }

}  // namespace

std::u16string SystemPathOf(const std::u16string& path) { return path; }

FileError OpenForReading(const std::u16string& path, void*& handle) {
  const std::string native = NativePath(path);
  const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return ErrorOf(errno, native);
  int* kept = new (std::nothrow) int(fd);
  if (kept == nullptr) {
    ::close(fd);
    return FileError::kOther;
  }
  handle = kept;
  return FileError::kNone;
}

FileReader::~FileReader() {
  if (handle_ == nullptr) return;
  ::close(*static_cast<int*>(handle_));
  delete static_cast<int*>(handle_);
}

bool FileReader::ok() const { return handle_ != nullptr; }

long long FileReader::Read(char* buffer, std::size_t capacity) {
  if (handle_ == nullptr || !ReadAllowed()) return -1;
  for (;;) {
    const ssize_t got = ::read(*static_cast<int*>(handle_), buffer, capacity);
    if (got >= 0) return got;
    if (errno != EINTR) return -1;
  }
}

long long FileReader::Size() const {
  struct stat info {};
  if (handle_ == nullptr || ::fstat(*static_cast<int*>(handle_), &info) != 0) return -1;
  return static_cast<long long>(info.st_size);
}

bool PathIsFile(const std::u16string& path) {
  if (path.empty()) return false;
  struct stat info {};
  return ::stat(NativePath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

WritableFile::~WritableFile() { Close(); }

FileError WritableFile::Create(const std::u16string& path) {
  const std::string native = NativePath(path);
  const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return ErrorOf(errno, native);
  handle_ = fd;
  return FileError::kNone;
}

FileError WritableFile::OpenInPlace(const std::u16string& path) {
  const std::string native = NativePath(path);
  const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return ErrorOf(errno, native);
  handle_ = fd;
  return FileError::kNone;
}

bool WritableFile::Write(std::string_view bytes) { return ok() && WriteAll(Descriptor(handle_), bytes); }

bool WritableFile::Flush() { return ok() && ::fsync(Descriptor(handle_)) == 0; }

bool WritableFile::Empty() {
  return ok() && ::ftruncate(Descriptor(handle_), 0) == 0 && ::lseek(Descriptor(handle_), 0, SEEK_SET) == 0;
}

void WritableFile::TakeLookOf(const std::u16string& target) {
  struct stat look {};
  if (!ok() || ::stat(NativePath(target).c_str(), &look) != 0) return;
  ::fchmod(Descriptor(handle_), look.st_mode & 07777);
}

bool WritableFile::Close() {
  if (!ok()) return true;
  const bool closed = ::close(Descriptor(handle_)) == 0;
  handle_ = kNoHandle;
  return closed;
}

FileError MoveOver(const std::u16string& from, const std::u16string& to) {
  const std::string target = NativePath(to);
  return ::rename(NativePath(from).c_str(), target.c_str()) == 0 ? FileError::kNone : ErrorOf(errno, target);
}

FileError Delete(const std::u16string& path) {
  const std::string native = NativePath(path);
  return ::unlink(native.c_str()) == 0 ? FileError::kNone : ErrorOf(errno, native);
}

bool IsReadOnly(const std::u16string& path) { return !path.empty() && HasNoWriteBit(NativePath(path)); }

bool SetReadOnly(const std::u16string& path, bool read_only) {
  const std::string native = NativePath(path);
  struct stat info {};
  if (::stat(native.c_str(), &info) != 0) return false;
  const mode_t mode = read_only ? info.st_mode & ~kWriteBits : info.st_mode | S_IWUSR;
  return ::chmod(native.c_str(), mode & 07777) == 0;
}

unsigned long ThisProcessId() { return static_cast<unsigned long>(::getpid()); }

bool ProcessIsRunning(unsigned long id) {
  if (id == 0 || id > static_cast<unsigned long>(INT_MAX)) return false;
  // Signal 0 only asks; a process of another user answers EPERM, and runs all the same.
  return ::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
}

std::vector<std::u16string> TemporaryNameEndings(const std::u16string& path) {
  std::vector<std::u16string> endings;
  const std::string native = NativePath(path);
  const std::size_t slash = native.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : native.substr(0, slash + 1);
  const std::string name_and_dot = native.substr(slash == std::string::npos ? 0 : slash + 1) + ".";
  DIR* directory = ::opendir(folder.c_str());
  if (directory == nullptr) return endings;
  struct Closer {
    DIR* directory;
    ~Closer() { ::closedir(directory); }
  } closer{directory};
  while (const dirent* entry = ::readdir(directory)) {
    const std::string_view file = entry->d_name;
    if (file.size() > name_and_dot.size() && file.starts_with(name_and_dot) && file.ends_with(".tmp")) {
      endings.push_back(Utf8ToUtf16(file.substr(name_and_dot.size())));
    }
  }
  return endings;
}

std::u16string ExecutablePath() {
  std::string buffer(PATH_MAX, '\0');
  ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
  if (length <= 0) return {};
  buffer.resize(static_cast<std::size_t>(length));
  return Utf8ToUtf16(buffer);
}
