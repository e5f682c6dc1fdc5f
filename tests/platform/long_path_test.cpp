// Long paths. Windows takes an ordinary path up to 260 characters, so near that limit the
// temporary file's longer name could not be made and every save went in place, silently;
// paths that come near the limit are given to the system in the extended-length form
// ("\\?\"). Wine has no such limit, so under Wine the conversion is checked on its own
// and a save at a long path must still go through its temporary file.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/long_path.h"
#include "support/save_result.h"
#include "support/test_files.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

namespace fs = std::filesystem;

std::u16string Repeated(char16_t c, std::size_t count) { return std::u16string(count, c); }

// The test's own folder calls. std::filesystem on the Windows C runtime stops at 260
// characters, so there they go to the system in the extended-length form, made by hand.
#ifdef _WIN32
std::wstring Reached(const std::u16string& folder) {
  const std::u16string extended = u"\\\\?\\" + folder;
  return std::wstring(extended.begin(), extended.end());
}
bool MakeFolder(const std::u16string& folder) { return CreateDirectoryW(Reached(folder).c_str(), nullptr) != 0; }
void RemoveFolder(const std::u16string& folder) { RemoveDirectoryW(Reached(folder).c_str()); }
std::set<std::u16string> NamesIn(const std::u16string& folder) {
  std::set<std::u16string> names;
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW((Reached(folder) + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.insert(std::u16string(name.begin(), name.end()));
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}
#else
bool MakeFolder(const std::u16string& folder) { return fs::create_directory(fs::path(folder)); }
void RemoveFolder(const std::u16string& folder) { fs::remove(fs::path(folder)); }
std::set<std::u16string> NamesIn(const std::u16string& folder) {
  std::set<std::u16string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(folder))) names.insert(entry.path().filename().u16string());
  return names;
}
#endif

}  // namespace

TEST(LongPath, TheExtendedLengthFormOfFullPaths) {
  const struct {
    std::u16string_view full;
    std::u16string_view extended;
  } cases[] = {
      {u"C:\\folder\\JWC_TEMP.TXT", u"\\\\?\\C:\\folder\\JWC_TEMP.TXT"},
      {u"z:/folder/sub/ruvodim.dat", u"\\\\?\\z:\\folder\\sub\\ruvodim.dat"},
      {u"\\\\server\\share\\JWC_TEMP.TXT", u"\\\\?\\UNC\\server\\share\\JWC_TEMP.TXT"},
      {u"//server/share/a", u"\\\\?\\UNC\\server\\share\\a"},
      {u"\\\\?\\C:\\folder\\a", u"\\\\?\\C:\\folder\\a"},              // already in the form
      {u"\\\\?\\UNC\\server\\share\\a", u"\\\\?\\UNC\\server\\share\\a"},
      {u"\\\\.\\pipe\\name", u"\\\\.\\pipe\\name"},                    // a device
      {u"folder\\a", u"folder\\a"},                                    // relative: not full
      {u"C:a", u"C:a"},
      {u"\\folder\\a", u"\\folder\\a"},
      {u"", u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExtendedLengthForm(c.full), c.extended) << std::string(c.full.begin(), c.full.end());
  }
  EXPECT_TRUE(IsExtendedLength(u"\\\\?\\C:\\a"));
  EXPECT_TRUE(IsExtendedLength(u"\\\\.\\pipe\\a"));
  EXPECT_FALSE(IsExtendedLength(u"//?/C:/a"));
  EXPECT_FALSE(IsExtendedLength(u"\\\\server\\share"));
  EXPECT_FALSE(NeedsExtendedLength(247));
  EXPECT_TRUE(NeedsExtendedLength(248));
}

// A file whose own path fits in 260 characters but whose temporary file's does not, and one
// beyond the limit itself: both are replaced through the temporary file, which leaves nothing
// else behind.
TEST(LongPath, SavesNearAndBeyondTheLimitGoThroughTheTemporaryFile) {
  const ScratchFolder scratch("ruvodim_long_path");
  const std::u16string root = scratch.path().u16string();
  const char16_t separator = static_cast<char16_t>(fs::path::preferred_separator);
  for (const std::size_t length : {252u, 300u}) {
    // Folder names of at most 100 characters, as every file system takes.
    std::vector<std::u16string> folders;
    std::u16string folder = root;
    for (std::size_t left = length - root.size() - std::u16string_view(u"/JWC_TEMP.TXT").size(); left > 0;) {
      std::size_t part = left < 101 ? left : 101;  // the separator and the name
      if (left - part == 1) --part;                // a name needs a character
      folder += separator + Repeated(u'f', part - 1);
      left -= part;
      ASSERT_TRUE(MakeFolder(folder));
      folders.push_back(folder);
    }
    const std::u16string path = folder + separator + u"JWC_TEMP.TXT";
    ASSERT_EQ(path.size(), length);
    ASSERT_TRUE(ReplaceFileContents(path, "old\r\n"));
    EXPECT_EQ(SaveFile(path, "new\r\n", kAnswerRules), SaveResult{SaveOutcome::kReplaced}) << length;
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes));
    EXPECT_EQ(bytes, "new\r\n");
    EXPECT_EQ(NamesIn(folder), std::set<std::u16string>{u"JWC_TEMP.TXT"}) << length;
    EXPECT_TRUE(DeleteFileAt(path));
    for (auto made = folders.rbegin(); made != folders.rend(); ++made) RemoveFolder(*made);
  }
}

#ifdef _WIN32
// What the system is given: a path near the limit in the extended-length form of its full,
// normalized path; a short path and one already in the form as they are.
TEST(LongPath, WindowsIsGivenTheExtendedLengthFormNearTheLimit) {
  const std::u16string folder = u"Z:/" + Repeated(u'a', 120) + u"/" + Repeated(u'b', 120);
  const std::u16string path = folder + u"/skipped/../JWC_TEMP.TXT";
  std::u16string expected = u"\\\\?\\Z:\\" + Repeated(u'a', 120) + u"\\" + Repeated(u'b', 120) + u"\\JWC_TEMP.TXT";
  EXPECT_EQ(SystemPathOf(path), expected);
  EXPECT_EQ(SystemPathOf(u"Z:/tmp/JWC_TEMP.TXT"), u"Z:/tmp/JWC_TEMP.TXT");
  EXPECT_EQ(SystemPathOf(expected), expected);
  EXPECT_EQ(SystemPathOf(u""), u"");
}
#endif
