// hold-file PATH MILLISECONDS [flicker]: opens the file at PATH as a virus scanner or a sync
// client may, sharing it with no one, says "holding" on its own line once it has it, keeps
// it that long and closes it ("released"). With flicker it lets go and opens the file again
// and again, as fast as it can, for that long, as a scanner that looks at every change
// does. Exit 1 when the file cannot be opened at first, 2 on arguments it does not
// understand.
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

HANDLE OpenUnshared(const wchar_t* path) {
  return CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

void Say(const char* line) {
  std::puts(line);
  std::fflush(stdout);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  wchar_t* end = nullptr;
  const bool flicker = argc == 4 && std::wcscmp(argv[3], L"flicker") == 0;
  const unsigned long milliseconds = argc == 3 || flicker ? std::wcstoul(argv[2], &end, 10) : 0;
  if ((argc != 3 && !flicker) || end == argv[2] || *end != L'\0') {
    std::fputs("usage: hold-file PATH MILLISECONDS [flicker]\n", stderr);
    return 2;
  }
  HANDLE file = OpenUnshared(argv[1]);
  if (file == INVALID_HANDLE_VALUE) {
    std::fprintf(stderr, "hold-file: cannot open the file (error %lu)\n", GetLastError());
    return 1;
  }
  Say("holding");
  if (!flicker) {
    Sleep(milliseconds);
    CloseHandle(file);
    Say("released");
    return 0;
  }
  const ULONGLONG until = GetTickCount64() + milliseconds;
  unsigned long holds = 1;
  while (GetTickCount64() < until) {
    CloseHandle(file);
    // The file may be gone for a moment (renamed over): then it is looked for again.
    while ((file = OpenUnshared(argv[1])) == INVALID_HANDLE_VALUE && GetTickCount64() < until) {
    }
    ++holds;
  }
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  std::printf("released after %lu holds\n", holds);
  std::fflush(stdout);
  return 0;
}
