// ruvodim.exe carries a version resource: what Windows shows in the file's properties and
// what administrators look at before they allow an unknown program.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ruvodim_version.h"

namespace {

const wchar_t* const kProgram = L"" RUVODIM_PROGRAM_EXE;

class VersionResource : public testing::Test {
 protected:
  void SetUp() override {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(kProgram, &ignored);
    ASSERT_GT(size, 0u) << "no version resource";
    data_.resize(size);
    ASSERT_TRUE(GetFileVersionInfoW(kProgram, 0, size, data_.data()));
  }

  // A string of the Japanese, UTF-16 block; empty when it is missing.
  std::wstring Text(const wchar_t* name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring key = std::wstring(L"\\StringFileInfo\\041104B0\\") + name;
    if (!VerQueryValueW(data_.data(), key.c_str(), &value, &length) || length == 0) return {};
    return static_cast<const wchar_t*>(value);
  }

  std::vector<unsigned char> data_;
};

TEST_F(VersionResource, NamesTheProductItsVersionAndTheCopyright) {
  EXPECT_EQ(Text(L"ProductName"), L"ruvodim");
  EXPECT_EQ(Text(L"FileDescription"), L"Ruvo－並列寸法線の作図 (外部変形)");
  EXPECT_EQ(Text(L"FileVersion"), L"" RUVODIM_VERSION_TEXT);
  EXPECT_EQ(Text(L"ProductVersion"), L"" RUVODIM_VERSION_TEXT);
  EXPECT_EQ(Text(L"LegalCopyright"), L"" RUVODIM_COPYRIGHT);
  EXPECT_EQ(Text(L"OriginalFilename"), L"ruvodim.exe");
}

TEST_F(VersionResource, FixedFileVersionIsTheProjectVersion) {
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(data_.data(), L"\\", &value, &length));
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  const auto* info = static_cast<const VS_FIXEDFILEINFO*>(value);
  EXPECT_EQ(info->dwFileVersionMS, static_cast<DWORD>(MAKELONG(RUVODIM_VERSION_MINOR, RUVODIM_VERSION_MAJOR)));
  EXPECT_EQ(info->dwFileVersionLS, static_cast<DWORD>(MAKELONG(0, RUVODIM_VERSION_PATCH)));
  EXPECT_EQ(info->dwProductVersionMS, info->dwFileVersionMS);
  EXPECT_EQ(info->dwProductVersionLS, info->dwFileVersionLS);
}

// The manifest names the program's assembly with the project's version, as Windows and the
// tools that read manifests show it.
TEST(ProgramManifest, NamesTheProjectVersion) {
  HMODULE program = LoadLibraryExW(kProgram, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(program, nullptr);
  HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
  ASSERT_NE(found, nullptr) << "no manifest";
  const auto* bytes = static_cast<const char*>(LockResource(LoadResource(program, found)));
  const std::string manifest(bytes, SizeofResource(program, found));
  FreeLibrary(program);
  const std::string identity = "name=\"Ruvodim.Ruvodim\" version=\"" RUVODIM_VERSION_TEXT ".0\"";
  EXPECT_NE(manifest.find(identity), std::string::npos) << manifest.substr(0, 300);
}

}  // namespace
