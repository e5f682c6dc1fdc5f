/*
 * Keeps one file descriptor for scratch data and reads and writes at explicit offsets, so calls
 * share no file position. Open must succeed first; it also settles whether later reads or writes
 * are made to fail by a requested fault. After Close both return false until the next Open.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/file_fault.h"
#include "platform/scratch_file.h"

namespace {

std::string TemporaryFolder() {
  const char* folder = std::getenv("TMPDIR");
  return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

// A file without a name where the system offers that, else a named one removed at once.
int CreateUnnamed() {
  const std::string folder = TemporaryFolder();
#ifdef O_TMPFILE
  const int unnamed = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  // A failure here, such as a file system without O_TMPFILE support, falls through to the named
  // file.
  if (unnamed >= 0) return unnamed;
#endif
  std::string name = folder + "/ruvodim-XXXXXX";
  const int fd = ::mkstemp(name.data());
  // The data outlives the name: the system frees it when the last descriptor closes.
  if (fd >= 0) ::unlink(name.c_str());
  return fd;
}

}  // namespace

bool ScratchFile::Open() {
  if (handle_ != nullptr) return false;
  const FileStep faults = ScratchFault();
  if (Fails(faults, FileStep::kScratchCreate)) return false;
  const int fd = CreateUnnamed();
  if (fd < 0) return false;
  // Boxed on the heap because descriptor 0 is valid, while a null handle_ means closed.
  handle_ = new int(fd);
  write_fails_ = Fails(faults, FileStep::kScratchWrite);
  read_fails_ = Fails(faults, FileStep::kScratchRead);
  return true;
}

bool ScratchFile::WriteAt(std::uint64_t offset, const void* bytes, std::size_t size) {
  if (handle_ == nullptr || write_fails_) return false;
  const int fd = *static_cast<int*>(handle_);
  const auto* at = static_cast<const char*>(bytes);
  while (size > 0) {
    const ssize_t written = ::pwrite(fd, at, size, static_cast<off_t>(offset));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    // A call may take only part: of 10 bytes at offset 100, 4 written leave 6 for offset 104.
    at += written;
    size -= static_cast<std::size_t>(written);
    offset += static_cast<std::uint64_t>(written);
  }
  return true;
}

bool ScratchFile::ReadAt(std::uint64_t offset, void* bytes, std::size_t size) const {
  if (handle_ == nullptr || read_fails_) return false;
  const int fd = *static_cast<int*>(handle_);
  auto* at = static_cast<char*>(bytes);
  while (size > 0) {
    const ssize_t got = ::pread(fd, at, size, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    // 0 is the end of the file, so a partly filled buffer still counts as failure.
    if (got <= 0) return false;
    at += got;
    size -= static_cast<std::size_t>(got);
    offset += static_cast<std::uint64_t>(got);
  }
  return true;
}

void ScratchFile::Close() {
  if (handle_ == nullptr) return;
  ::close(*static_cast<int*>(handle_));
  delete static_cast<int*>(handle_);
  handle_ = nullptr;
}
