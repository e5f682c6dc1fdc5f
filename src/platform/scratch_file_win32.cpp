/*
 * Keeps one Windows file handle for scratch data and gives every transfer its own offset, so calls
 * do not depend on the file position. Open must succeed first; transfers are split into pieces and
 * repeated until the whole size is done or a call fails.
 */
#include <windows.h>

#include <string>

#include "platform/file_fault.h"
#include "platform/scratch_file.h"

namespace {

// A new file in the temporary folder that the system deletes once its handle is closed,
// even when the process ends without closing it.
HANDLE CreateDeletedOnClose() {
  wchar_t folder[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
  // A length above MAX_PATH is the size the buffer would have needed; no folder was written to it.
  if (length == 0 || length > MAX_PATH) return INVALID_HANDLE_VALUE;
  wchar_t name[MAX_PATH + 1];
  // With 0 as its number the call picks a free name and creates an empty file there, which
  // CREATE_ALWAYS then replaces.
  if (GetTempFileNameW(folder, L"rvd", 0, name) == 0) return INVALID_HANDLE_VALUE;
  HANDLE file = CreateFileW(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  // No handle exists to delete the empty file on close, so it is removed by name.
  if (file == INVALID_HANDLE_VALUE) DeleteFileW(name);
  return file;
}

OVERLAPPED At(std::uint64_t offset) {
  OVERLAPPED at{};
  // Offset 0x100000005 splits into Offset 5 and OffsetHigh 1.
  at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return at;
}

// WriteFile and ReadFile take a 32-bit count; in pieces of 1 GiB, 2.5 GiB needs at least three
// calls.
constexpr std::size_t kLargestCall = 0x40000000;

}  // namespace

bool ScratchFile::Open() {
  if (handle_ != nullptr) return false;
  const FileStep faults = ScratchFault();
  if (Fails(faults, FileStep::kScratchCreate)) return false;
  HANDLE file = CreateDeletedOnClose();
  if (file == INVALID_HANDLE_VALUE) return false;
  handle_ = file;
  write_fails_ = Fails(faults, FileStep::kScratchWrite);
  read_fails_ = Fails(faults, FileStep::kScratchRead);
  return true;
}

bool ScratchFile::WriteAt(std::uint64_t offset, const void* bytes, std::size_t size) {
  if (handle_ == nullptr || write_fails_) return false;
  const auto* at = static_cast<const char*>(bytes);
  while (size > 0) {
    const DWORD chunk = static_cast<DWORD>(size > kLargestCall ? kLargestCall : size);
    OVERLAPPED where = At(offset);
    DWORD written = 0;
    if (!WriteFile(static_cast<HANDLE>(handle_), at, chunk, &written, &where) || written == 0) return false;
    at += written;
    size -= written;
    offset += written;
  }
  return true;
}

bool ScratchFile::ReadAt(std::uint64_t offset, void* bytes, std::size_t size) const {
  if (handle_ == nullptr || read_fails_) return false;
  auto* at = static_cast<char*>(bytes);
  while (size > 0) {
    const DWORD chunk = static_cast<DWORD>(size > kLargestCall ? kLargestCall : size);
    OVERLAPPED where = At(offset);
    DWORD got = 0;
    // At the end of the file the call fails or gets 0 bytes; either way the request was not met in
    // full.
    if (!ReadFile(static_cast<HANDLE>(handle_), at, chunk, &got, &where) || got == 0) return false;
    at += got;
    size -= got;
    offset += got;
  }
  return true;
}

void ScratchFile::Close() {
  if (handle_ == nullptr) return;
  CloseHandle(static_cast<HANDLE>(handle_));
  handle_ = nullptr;
}
