#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <new>
#include <system_error>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_fault.h"
#include "platform/file_retry.h"
#include "platform/file_steps.h"
#include "platform/files.h"
#include "platform/followed_path_posix.h"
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
    case ENOENT:
    case ENOTDIR:
      return FileError::kNotFound;
    case EEXIST:
      return FileError::kExists;
    case ENXIO:
      return FileError::kNoReader;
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

// WriteAll into a pipe whose reader may go away: SIGPIPE, which would end the process
// without a word, is held back while writing, and the one the write raised is taken
// away again (not one that was waiting before), so the failed write is told instead.
bool WriteAllWithoutSigpipe(int fd, std::string_view bytes) {
  sigset_t pipe_signal;
  sigset_t previous_mask;
  sigset_t waiting_before;
  ::sigemptyset(&pipe_signal);
  ::sigaddset(&pipe_signal, SIGPIPE);
  ::sigpending(&waiting_before);
  if (::pthread_sigmask(SIG_BLOCK, &pipe_signal, &previous_mask) != 0) return false;
  const bool written = WriteAll(fd, bytes);
  const int write_error = errno;
  if (!written && write_error == EPIPE && ::sigismember(&waiting_before, SIGPIPE) == 0) {
    const timespec no_wait{0, 0};
    while (::sigtimedwait(&pipe_signal, nullptr, &no_wait) < 0 && errno == EINTR) {
    }
  }
  ::pthread_sigmask(SIG_SETMASK, &previous_mask, nullptr);
  errno = write_error;
  return written;
}

int Descriptor(std::intptr_t handle) { return static_cast<int>(handle); }

TargetKind KindOf(mode_t mode) {
  if (S_ISREG(mode)) return TargetKind::kFile;
  if (S_ISCHR(mode) || S_ISFIFO(mode)) return TargetKind::kStream;
  return TargetKind::kNotAFile;
}

}  // namespace

std::u16string SystemPathOf(const std::u16string& path) { return path; }

// Only a file is read. Opening a pipe that no program writes to waits for one for ever,
// and a pipe or a device (/dev/zero) may never end; reading a folder is an error. So what
// the path names is looked at before it is opened, and what was opened after: O_NONBLOCK
// keeps the opening from waiting should a pipe have come in the meantime.
//
// The links on the way are followed part by part (FollowLinks): another user's link in a
// sticky folder anyone may write to is never followed, wherever it stands on the path.
FileError OpenForReading(const std::u16string& path, void*& handle) {
  const FollowedPath found = FollowLinks(NativePath(path));
  switch (found.end) {
    case FollowedPath::End::kRefused:
      return FileError::kLinkRefused;
    case FollowedPath::End::kNotThere:
    case FollowedPath::End::kNoFolder:
    case FollowedPath::End::kDangling:
      return FileError::kNotFound;
    case FollowedPath::End::kFound:
      if (!S_ISREG(found.mode)) return FileError::kNotAFile;
      break;
    case FollowedPath::End::kUnresolved:
      break;
  }
  const std::string& native = found.path;
  const int fd = OpenWithoutLinks(native, O_RDONLY | O_NONBLOCK | O_NOCTTY, 0);
  if (fd < 0) return ErrorOf(errno, native);
  struct stat opened {};
  const int flags = ::fcntl(fd, F_GETFL);
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || flags < 0 ||
      ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return FileError::kNotAFile;
  }
  int* kept = new (std::nothrow) int(fd);
  if (kept == nullptr) {
    ::close(fd);
    return FileError::kOther;
  }
  handle = kept;
  return FileError::kNone;
}

FileReader::~FileReader() { Close(); }

void FileReader::Close() {
  if (handle_ == nullptr) return;
  ::close(*static_cast<int*>(handle_));
  delete static_cast<int*>(handle_);
  handle_ = nullptr;
}

bool FileReader::ok() const { return handle_ != nullptr; }

long long FileReader::ReadFromSystem(char* buffer, std::size_t capacity) {
  if (handle_ == nullptr || !ReadAllowed()) {
    if (failure_ == ReadFailure::kNone) failure_ = ReadFailure::kOther;
    return -1;
  }
  ssize_t got = 0;
  // POSIX knows no locks that make a read wait; the retry only lets a test hold the read.
  const FileError error = budget_->Try(FileStep::kRead, [&] {
    do {
      got = ::read(*static_cast<int*>(handle_), buffer, capacity);
    } while (got < 0 && errno == EINTR);
    return got >= 0 ? FileError::kNone : FileError::kOther;
  });
  if (error == FileError::kNone) return got;
  failure_ = error == FileError::kInUse ? ReadFailure::kInUse : ReadFailure::kOther;
  return -1;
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

FileError WritableFile::CreateNew(const std::u16string& path, const std::u16string& look_of) {
  struct stat look {};
  const mode_t mode = ::stat(NativePath(look_of).c_str(), &look) == 0 ? (look.st_mode & 0777) : 0666;
  const std::string native = NativePath(path);
  // O_EXCL also refuses a link of that name, whatever it points to.
  const int fd = OpenWithoutLinks(native, O_WRONLY | O_CREAT | O_EXCL, mode);
  if (fd < 0) return ErrorOf(errno, native);
  handle_ = fd;
  return FileError::kNone;
}

FileError WritableFile::OpenInPlace(const std::u16string& path, bool existed) {
  const std::string native = NativePath(path);
  const int flags = O_WRONLY | (existed ? 0 : O_CREAT | O_EXCL);
  const int fd = OpenWithoutLinks(native, flags, 0666);
  if (fd < 0) return ErrorOf(errno, native);
  handle_ = fd;
  return FileError::kNone;
}

FileError WritableFile::OpenStream(const std::u16string& path) {
  const std::string native = NativePath(path);
  // Without O_NONBLOCK, opening a pipe that nobody reads would wait for a reader for ever.
  const int fd = OpenWithoutLinks(native, O_WRONLY | O_NONBLOCK | O_NOCTTY, 0);
  if (fd < 0) return ErrorOf(errno, native);
  handle_ = fd;
  stream_ = true;
  struct stat info {};
  const int flags = ::fcntl(fd, F_GETFL);
  // Still a device or a pipe (nothing came in its place), and written blocking from here.
  if (::fstat(fd, &info) != 0 || KindOf(info.st_mode) != TargetKind::kStream || flags < 0 ||
      ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    Close();
    return FileError::kOther;
  }
  return FileError::kNone;
}

bool WritableFile::Write(std::string_view bytes) {
  if (!ok()) return false;
  return stream_ ? WriteAllWithoutSigpipe(Descriptor(handle_), bytes) : WriteAll(Descriptor(handle_), bytes);
}

// A device or a pipe keeps nothing to push to a disk (and says so with an error).
bool WritableFile::Flush() { return ok() && (stream_ || ::fsync(Descriptor(handle_)) == 0); }

bool WritableFile::Empty() {
  return ok() && ::ftruncate(Descriptor(handle_), 0) == 0 && ::lseek(Descriptor(handle_), 0, SEEK_SET) == 0;
}

void WritableFile::TakeLookOf(const std::u16string& target) {
  struct stat look {};
  if (!ok() || ::stat(NativePath(target).c_str(), &look) != 0) return;
  // Owner first: a change of owner clears the set-id bits, which the mode then gives back.
  if (::fchown(Descriptor(handle_), look.st_uid, look.st_gid) != 0) {
    (void)::fchown(Descriptor(handle_), static_cast<uid_t>(-1), look.st_gid);
  }
  ::fchmod(Descriptor(handle_), look.st_mode & 07777);
}

bool WritableFile::Close() {
  if (!ok()) return true;
  const bool closed = ::close(Descriptor(handle_)) == 0;
  handle_ = kNoHandle;
  stream_ = false;
  return closed;
}

SaveTarget ResolveSaveTarget(const std::u16string& path) {
  const FollowedPath found = FollowLinks(NativePath(path));
  switch (found.end) {
    case FollowedPath::End::kFound:
      return {KindOf(found.mode), Utf8ToUtf16(found.path)};
    case FollowedPath::End::kNotThere:
      return {TargetKind::kFile, Utf8ToUtf16(found.path)};
    case FollowedPath::End::kDangling:
      return {TargetKind::kDanglingLink, path};
    case FollowedPath::End::kRefused:
      return {TargetKind::kLinkRefused, path};
    case FollowedPath::End::kNoFolder:
    case FollowedPath::End::kUnresolved:
      break;
  }
  // Saved as given: the save says why it cannot be (no such folder, no right to look).
  return {TargetKind::kFile, path};
}

FileError MoveOver(const std::u16string& from, const std::u16string& to) {
  const std::string target = NativePath(to);
  return ::rename(NativePath(from).c_str(), target.c_str()) == 0 ? FileError::kNone : ErrorOf(errno, target);
}

FileError Delete(const std::u16string& path) {
  const std::string native = NativePath(path);
  return ::unlink(native.c_str()) == 0 ? FileError::kNone : ErrorOf(errno, native);
}

namespace {

// The full path of a file, links followed as far as there is something to follow, "." and
// ".." taken away; empty when even that cannot be made.
std::string FullPathOf(const std::string& path) {
  std::error_code failed;
  const std::filesystem::path full = std::filesystem::weakly_canonical(std::filesystem::absolute(path, failed), failed);
  return failed ? std::string() : full.string();
}

}  // namespace

bool SameFile(const std::u16string& a, const std::u16string& b) {
  if (a.empty() || b.empty()) return false;
  try {
    const std::string first = NativePath(a);
    const std::string second = NativePath(b);
    struct stat first_file {};
    struct stat second_file {};
    if (::stat(first.c_str(), &first_file) == 0 && ::stat(second.c_str(), &second_file) == 0) {
      return first_file.st_dev == second_file.st_dev && first_file.st_ino == second_file.st_ino;
    }
    const std::string full = FullPathOf(first);
    return !full.empty() && full == FullPathOf(second);
  } catch (const std::bad_alloc&) {
    return false;
  }
}

unsigned long LinkCount(const std::u16string& path) {
  struct stat info {};
  if (path.empty() || ::stat(NativePath(path).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
  return static_cast<unsigned long>(info.st_nlink);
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

unsigned long LargestProcessId() { return static_cast<unsigned long>(INT_MAX); }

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

std::u16string PathInFolder(const std::u16string& folder, std::u16string_view name) {
  std::u16string path = folder;
  if (!path.empty() && path.back() != u'/' && path.back() != u'\\') path += u'/';
  path += name;
  return path;
}

std::u16string ExecutablePath() {
  std::string buffer(PATH_MAX, '\0');
  ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
  if (length <= 0) return {};
  buffer.resize(static_cast<std::size_t>(length));
  return Utf8ToUtf16(buffer);
}
