#include <windows.h>

#include <string>
#include <string_view>

#include "platform/file_fault.h"
#include "platform/file_steps.h"
#include "platform/files.h"
#include "platform/win32_text.h"

namespace {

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

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

std::wstring TemporaryPathFor(const std::wstring& target) {
  return target + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
}

}  // namespace

FileReader::FileReader(const std::u16string& path) : handle_(nullptr) {
  if (path.empty()) return;
  const FileStep fault = ReadFault();
  if (Fails(fault, FileStep::kOpen)) return;
  if (Fails(fault, FileStep::kRead)) reads_left_ = 1;
  HANDLE file = CreateFileW(ToWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file != INVALID_HANDLE_VALUE) handle_ = file;
}

FileReader::~FileReader() {
  if (handle_ != nullptr) CloseHandle(static_cast<HANDLE>(handle_));
}

bool FileReader::ok() const { return handle_ != nullptr; }

long long FileReader::Read(char* buffer, std::size_t capacity) {
  if (handle_ == nullptr || !ReadAllowed()) return -1;
  const DWORD chunk = capacity > 0x40000000 ? 0x40000000 : static_cast<DWORD>(capacity);
  DWORD got = 0;
  if (!ReadFile(static_cast<HANDLE>(handle_), buffer, chunk, &got, nullptr)) return -1;
  return got;
}

long long FileReader::Size() const {
  LARGE_INTEGER size{};
  if (handle_ == nullptr || !GetFileSizeEx(static_cast<HANDLE>(handle_), &size)) return -1;
  return size.QuadPart;
}

bool PathIsFile(const std::u16string& path) {
  if (path.empty()) return false;
  const std::wstring wide = ToWide(path);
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

bool ReadWholeFile(const std::u16string& path, std::string& bytes) {
  bytes.clear();
  if (path.empty() || ReadFault() != FileStep::kNone) return false;
  FileHandle file(CreateFileW(ToWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.ok()) return false;
  LARGE_INTEGER size{};
  if (GetFileSizeEx(file.get(), &size) && size.QuadPart > 0) bytes.reserve(static_cast<std::size_t>(size.QuadPart));
  char buffer[1 << 16];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) {
      bytes.clear();
      return false;
    }
    if (got == 0) break;
    bytes.append(buffer, got);
  }
  return true;
}

TemporaryWay SaveThroughTemporary(const std::u16string& path, const ProduceBytes& produce, FileStep faults) {
  const std::wstring target = ToWide(path);
  const std::wstring temporary = TemporaryPathFor(target);
  if (Fails(faults, FileStep::kCreate)) return TemporaryWay::kNotCreated;
  FileHandle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.ok()) return TemporaryWay::kNotCreated;
  // A failed write leaves a partly written temporary file behind it, as a full disk does.
  const HANDLE handle = file.get();
  bool written = WritePieces(produce, [handle](std::string_view piece) { return WriteAll(handle, piece); },
                             Fails(faults, FileStep::kWrite));
  written = written && !Fails(faults, FileStep::kFlush) && FlushFileBuffers(handle) != 0;
  written = file.Close() && written;
  if (!written) {
    DeleteFileW(temporary.c_str());
    return TemporaryWay::kNotWritten;
  }
  if (Fails(faults, FileStep::kReplace) ||
      MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
    DeleteFileW(temporary.c_str());
    return TemporaryWay::kRenameRefused;
  }
  return TemporaryWay::kReplaced;
}

InPlaceFile::InPlaceFile(const std::u16string& path, FileStep faults) {
  if (path.empty() || Fails(faults, FileStep::kOpenInPlace)) return;
  // OPEN_ALWAYS opens without truncating; readers may share the file while it is written.
  HANDLE file = CreateFileW(ToWide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) handle_ = file;
}

InPlaceFile::~InPlaceFile() { Close(); }

bool InPlaceFile::ok() const { return handle_ != nullptr; }

bool InPlaceFile::Rewrite(const ProduceBytes& produce, bool fault) {
  if (!Empty()) return false;
  const HANDLE handle = static_cast<HANDLE>(handle_);
  return WritePieces(produce, [handle](std::string_view piece) { return WriteAll(handle, piece); }, fault) &&
         FlushFileBuffers(handle) != 0;
}

bool InPlaceFile::Empty() {
  if (handle_ == nullptr) return false;
  const HANDLE handle = static_cast<HANDLE>(handle_);
  LARGE_INTEGER start{};
  return SetFilePointerEx(handle, start, nullptr, FILE_BEGIN) != 0 && SetEndOfFile(handle) != 0;
}

void InPlaceFile::Close() {
  if (handle_ == nullptr) return;
  CloseHandle(static_cast<HANDLE>(handle_));
  handle_ = nullptr;
}

bool DeleteFileAt(const std::u16string& path) {
  if (path.empty()) return false;
  return DeleteFileW(ToWide(path).c_str()) != 0;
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
