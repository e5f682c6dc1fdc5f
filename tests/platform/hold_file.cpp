// hold-file PATH MILLISECONDS: opens the file at PATH as a virus scanner or a sync client
// may, sharing it with no one, says "holding" on its own line once it has it, keeps it
// that long and closes it ("released"). Exit 1 when the file cannot be opened, 2 on
// arguments it does not understand.
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
  wchar_t* end = nullptr;
  const unsigned long milliseconds = argc == 3 ? std::wcstoul(argv[2], &end, 10) : 0;
  if (argc != 3 || end == argv[2] || *end != L'\0') {
    std::fputs("usage: hold-file PATH MILLISECONDS\n", stderr);
    return 2;
  }
  HANDLE file = CreateFileW(argv[1], GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    std::fprintf(stderr, "hold-file: cannot open the file (error %lu)\n", GetLastError());
    return 1;
  }
  std::puts("holding");
  std::fflush(stdout);
  Sleep(milliseconds);
  CloseHandle(file);
  std::puts("released");
  std::fflush(stdout);
  return 0;
}
