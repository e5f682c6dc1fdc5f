#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>
#include <string_view>

#include "platform/file_fault.h"
#include "platform/file_steps.h"
#include "platform/files.h"
#include "util/utf.h"

namespace {

std::string NativePath(const std::u16string& path) { return Utf16ToUtf8(path); }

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

std::string TemporaryPathFor(const std::string& target) {
  return target + "." + std::to_string(::getpid()) + ".tmp";
}

}  // namespace

FileReader::FileReader(const std::u16string& path) : handle_(nullptr) {
  if (path.empty()) return;
  const FileStep fault = ReadFault();
  if (Fails(fault, FileStep::kOpen)) return;
  if (Fails(fault, FileStep::kRead)) reads_left_ = 1;
  const int fd = ::open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) handle_ = new int(fd);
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

bool ReadWholeFile(const std::u16string& path, std::string& bytes) {
  bytes.clear();
  if (path.empty() || ReadFault() != FileStep::kNone) return false;
  int fd = ::open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[1 << 16];
  bool ok = true;
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (!ok) bytes.clear();
  return ok;
}

TemporaryWay SaveThroughTemporary(const std::u16string& path, const ProduceBytes& produce, FileStep faults) {
  const std::string target = NativePath(path);
  const std::string temporary = TemporaryPathFor(target);
  if (Fails(faults, FileStep::kCreate)) return TemporaryWay::kNotCreated;
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return TemporaryWay::kNotCreated;
  // A failed write leaves a partly written temporary file behind it, as a full disk does.
  bool written = WritePieces(produce, [fd](std::string_view piece) { return WriteAll(fd, piece); },
                             Fails(faults, FileStep::kWrite));
  written = written && !Fails(faults, FileStep::kFlush) && ::fsync(fd) == 0;
  written = ::close(fd) == 0 && written;
  if (!written) {
    ::unlink(temporary.c_str());
    return TemporaryWay::kNotWritten;
  }
  if (Fails(faults, FileStep::kReplace) || ::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return TemporaryWay::kRenameRefused;
  }
  return TemporaryWay::kReplaced;
}

InPlaceFile::InPlaceFile(const std::u16string& path, FileStep faults) {
  if (path.empty() || Fails(faults, FileStep::kOpenInPlace)) return;
  const int fd = ::open(NativePath(path).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd >= 0) handle_ = new int(fd);
}

InPlaceFile::~InPlaceFile() { Close(); }

bool InPlaceFile::ok() const { return handle_ != nullptr; }

bool InPlaceFile::Rewrite(const ProduceBytes& produce, bool fault) {
  if (!Empty()) return false;
  const int fd = *static_cast<int*>(handle_);
  return WritePieces(produce, [fd](std::string_view piece) { return WriteAll(fd, piece); }, fault) &&
         ::fsync(fd) == 0;
}

bool InPlaceFile::Empty() {
  if (handle_ == nullptr) return false;
  const int fd = *static_cast<int*>(handle_);
  return ::ftruncate(fd, 0) == 0 && ::lseek(fd, 0, SEEK_SET) == 0;
}

void InPlaceFile::Close() {
  if (handle_ == nullptr) return;
  ::close(*static_cast<int*>(handle_));
  delete static_cast<int*>(handle_);
  handle_ = nullptr;
}

bool DeleteFileAt(const std::u16string& path) {
  if (path.empty()) return false;
  return ::unlink(NativePath(path).c_str()) == 0;
}

std::u16string ExecutablePath() {
  std::string buffer(PATH_MAX, '\0');
  ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
  if (length <= 0) return {};
  buffer.resize(static_cast<std::size_t>(length));
  return Utf8ToUtf16(buffer);
}
