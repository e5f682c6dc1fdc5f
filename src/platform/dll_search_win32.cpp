#include <windows.h>

#include "platform/dll_search.h"

void RestrictDllSearchToSystem() {
  SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
  // Also for a search that names no directories of its own: not the current folder.
  SetDllDirectoryW(L"");
}
