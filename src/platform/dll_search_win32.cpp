#include <windows.h>

#include "platform/dll_search.h"

namespace {

using SetDefaultDllDirectoriesCall = BOOL(WINAPI*)(DWORD);

// SetDefaultDllDirectories came to Windows 7 with a security update (KB2533623); a program
// that imported it would not start at all on a Windows 7 without it. So it is looked up.
SetDefaultDllDirectoriesCall FindSetDefaultDllDirectories() {
  const HMODULE kernel32 = GetModuleHandleW(L"kernel32.dll");
  if (kernel32 == nullptr) return nullptr;
  const FARPROC found = GetProcAddress(kernel32, "SetDefaultDllDirectories");
  return reinterpret_cast<SetDefaultDllDirectoriesCall>(reinterpret_cast<void (*)()>(found));
}

}  // namespace

void RestrictDllSearchToSystem() {
  if (const SetDefaultDllDirectoriesCall set_default = FindSetDefaultDllDirectories()) {
    set_default(LOAD_LIBRARY_SEARCH_SYSTEM32);
  }
  // Also for a search that names no directories of its own, and where the call above is
  // missing: not the current folder.
  SetDllDirectoryW(L"");
}
