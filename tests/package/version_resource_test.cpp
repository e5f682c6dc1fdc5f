// ruvodim.exe carries a version resource: what Windows shows in the file's properties and
// what administrators look at before they allow an unknown program.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "preview/xml_check.h"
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

std::string ProgramManifest() {
  HMODULE program = LoadLibraryExW(kProgram, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (program == nullptr) return {};
  HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
  std::string manifest;
  if (found != nullptr) {
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(program, found)));
    manifest.assign(bytes, SizeofResource(program, found));
  }
  FreeLibrary(program);
  return manifest;
}

// The manifest names the program's assembly with the project's version, as Windows and the
// tools that read manifests show it.
TEST(ProgramManifest, NamesTheProjectVersion) {
  const std::string manifest = ProgramManifest();
  ASSERT_FALSE(manifest.empty()) << "no manifest";
  const std::string identity = "name=\"Ruvodim.Ruvodim\" version=\"" RUVODIM_VERSION_TEXT ".0\"";
  EXPECT_NE(manifest.find(identity), std::string::npos) << manifest.substr(0, 300);
}

// The children of `parent` named `name` whose xmlns is `space`.
std::vector<const XmlElement*> ChildrenIn(const XmlElement& parent, std::string_view name, std::string_view space) {
  std::vector<const XmlElement*> found;
  for (const XmlElement& child : parent.children) {
    const std::string* xmlns = child.Attribute("xmlns");
    if (child.name == name && xmlns != nullptr && *xmlns == space) found.push_back(&child);
  }
  return found;
}

// The dialog draws sharp at every display scale: per-monitor awareness (v2) where Windows
// knows it, system-wide awareness before (dpiAware, for Windows 7 to 10 1511; "System"
// after PerMonitorV2, for 10 1607). Windows reads these elements only in their own
// namespaces, inside windowsSettings of an asm.v3 application element; a manifest that is
// not well-formed keeps the program from starting at all. Wine behaves as per-monitor
// aware whatever the manifest says, so only its text can be checked here.
TEST(ProgramManifest, DeclaresPerMonitorAwarenessAndSystemAwarenessBeforeIt) {
  std::string error;
  const auto root = ParseXmlDocument(ProgramManifest(), error);
  ASSERT_TRUE(root) << error;
  const auto applications = ChildrenIn(*root, "application", "urn:schemas-microsoft-com:asm.v3");
  ASSERT_EQ(applications.size(), 1u);
  std::vector<const XmlElement*> settings;
  for (const XmlElement& child : applications.front()->children) {
    if (child.name == "windowsSettings") settings.push_back(&child);
  }
  ASSERT_EQ(settings.size(), 1u);
  const auto aware = ChildrenIn(*settings.front(), "dpiAware", "http://schemas.microsoft.com/SMI/2005/WindowsSettings");
  const auto awareness =
      ChildrenIn(*settings.front(), "dpiAwareness", "http://schemas.microsoft.com/SMI/2016/WindowsSettings");
  ASSERT_EQ(aware.size(), 1u);
  ASSERT_EQ(awareness.size(), 1u);
  EXPECT_EQ(aware.front()->text, "true");
  EXPECT_EQ(awareness.front()->text, "PerMonitorV2, System");
}

// Every function ruvodim.exe imports by name, as "dll!function" with the DLL's name in
// lower case, read from the import directory of its image.
std::vector<std::string> ImportedFunctions() {
  std::vector<std::string> names;
  HMODULE mapped = LoadLibraryExW(kProgram, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (mapped == nullptr) return names;
  // The handle of an image mapped as a resource carries flags in its low bits.
  const auto* base = reinterpret_cast<const unsigned char*>(reinterpret_cast<ULONG_PTR>(mapped) & ~ULONG_PTR{3});
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (const auto* dll = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       imports.VirtualAddress != 0 && dll->Name != 0; ++dll) {
    std::string dll_name = reinterpret_cast<const char*>(base + dll->Name);
    std::transform(dll_name.begin(), dll_name.end(), dll_name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const DWORD table = dll->OriginalFirstThunk != 0 ? dll->OriginalFirstThunk : dll->FirstThunk;
    for (const auto* entry = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + table); entry->u1.AddressOfData != 0;
         ++entry) {
      if (IMAGE_SNAP_BY_ORDINAL(entry->u1.Ordinal)) continue;
      const auto* by_name = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + entry->u1.AddressOfData);
      names.push_back(dll_name + "!" + reinterpret_cast<const char*>(by_name->Name));
    }
  }
  FreeLibrary(mapped);
  return names;
}

// The program starts on Windows 7: what came later is looked up at run time, never
// imported (a missing import stops the program before it shows anything). The DPI
// functions all came later, as did shcore.dll.
TEST(ProgramImports, NothingThatCameAfterWindows7) {
  const std::vector<std::string> names = ImportedFunctions();
  ASSERT_NE(std::find(names.begin(), names.end(), "user32.dll!CreateWindowExW"), names.end())
      << "the import directory was not read";
  for (const std::string& name : names) {
    EXPECT_EQ(name.find("Dpi"), std::string::npos) << name;
    EXPECT_NE(name.rfind("shcore.dll!", 0), 0u) << name;
    EXPECT_NE(name, "kernel32.dll!SetDefaultDllDirectories");
  }
}

}  // namespace
