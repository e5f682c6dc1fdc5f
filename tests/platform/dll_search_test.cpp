// A DLL beside the program is found by a plain LoadLibrary until the search is restricted
// to the system folder; after that it is not. (The restriction holds for the rest of the
// process, so this test program does nothing else.)
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/dll_search.h"

namespace {

TEST(DllSearch, ADllBesideTheProgramIsNotLoadedOnceRestricted) {
  HMODULE beside = LoadLibraryW(L"ruvodim-planted.dll");
  ASSERT_NE(beside, nullptr) << "the planted DLL is not beside the test program";
  FreeLibrary(beside);

  RestrictDllSearchToSystem();
  HMODULE after = LoadLibraryW(L"ruvodim-planted.dll");
  EXPECT_EQ(after, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  if (after != nullptr) FreeLibrary(after);
  // The system's own DLLs are still found.
  HMODULE system = LoadLibraryW(L"version.dll");
  EXPECT_NE(system, nullptr);
  if (system != nullptr) FreeLibrary(system);
}

}  // namespace
