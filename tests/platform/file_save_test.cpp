// Saving a file when the folder, the file or the disk refuses a step: what each way leaves
// behind and why it says it failed, for the answer (the host's file stays, so the host
// reports the run as not done; "hq" when even that cannot be) and the settings (the old
// ones stay, or none). Also the producer that throws, read-only files and the look of a
// replaced file.
#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_fault.h"
#include "platform/files.h"
#include "support/save_result.h"
#include "support/test_files.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kOld = "old contents\r\n";
constexpr std::string_view kNew = "new contents, longer than the old\r\n";
constexpr const char* kNoFile = "(no file)";

struct SaveCase {
  const char* what;
  FileStep faults;
  SaveResult result;
  const char* left;  // the file's bytes afterwards, or kNoFile
};

std::string Left(const fs::path& path) { return fs::exists(path) ? ReadBytes(path) : kNoFile; }

// Saves kNew over a file holding kOld (or over none) with each case's faults and checks the
// result, the bytes left and that no other file appeared.
void CheckCases(const SaveRules& rules, bool old_file, const std::vector<SaveCase>& cases) {
  for (const SaveCase& c : cases) {
    const ScratchFolder folder("ruvodim_file_save_test");
    const fs::path path = folder / "JWC_TEMP.TXT";
    if (old_file) {
      ASSERT_TRUE(ReplaceFileContents(path.u16string(), kOld));
    }
    SaveResult result{};
    {
      ScopedFileFault fault(c.faults);
      result = SaveFile(path.u16string(), kNew, rules);
    }
    EXPECT_EQ(result, c.result) << c.what;
    EXPECT_EQ(Left(path), c.left) << c.what;
    const std::set<std::string> expected_files =
        std::string(c.left) == kNoFile ? std::set<std::string>{} : std::set<std::string>{"JWC_TEMP.TXT"};
    EXPECT_EQ(FilesIn(folder.path()), expected_files) << c.what;
  }
}

bool IsReadOnlyFile(const fs::path& path) {
  return (fs::status(path).permissions() & fs::perms::owner_write) == fs::perms::none;
}

void MakeReadOnly(const fs::path& path) {
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  ASSERT_TRUE(IsReadOnlyFile(path));
}

}  // namespace

using enum FileStep;
using enum SaveOutcome;

// The answer: whole, or the host's file as the host wrote it, so that the host reports the
// run as not done and leaves the drawing alone. Only when a write in place had begun and
// the host's bytes cannot be written back does "hq" (the host's "nothing done") take their
// place, and only when even that fails is the file removed, or emptied.
TEST(SaveFile, TheHostsFileStaysWhenTheAnswerCannotBeSaved) {
  const std::string kNewText(kNew), kOldText(kOld);
  CheckCases(kAnswerRules, true,
             {
                 {"no fault", kNone, {kReplaced}, kNewText.c_str()},
                 {"no temporary file", kCreate, {kWrittenInPlace}, kNewText.c_str()},
                 {"rename refused", kReplace, {kWrittenInPlace}, kNewText.c_str()},
                 {"temporary not written", kWrite, {kOldKept, SaveFailure::kOther}, kOldText.c_str()},
                 {"temporary not flushed", kFlush, {kOldKept, SaveFailure::kOther}, kOldText.c_str()},
                 {"temporary not written, nothing removable", kWrite | kRemove, {kOldKept, SaveFailure::kOther}, kOldText.c_str()},
                 {"no temporary, target not opened", kCreate | kOpenInPlace, {kOldKept, SaveFailure::kFolderNotWritable},
                  kOldText.c_str()},
                 {"no temporary, write in place fails", kCreate | kWriteInPlace, {kOldKept, SaveFailure::kOther}, kOldText.c_str()},
                 {"rename refused, write in place fails", kReplace | kWriteInPlace, {kOldKept, SaveFailure::kOther},
                  kOldText.c_str()},
                 {"old not written back", kCreate | kWriteInPlace | kRestore, {kFallbackWritten, SaveFailure::kOther}, "hq\r\n"},
                 {"old and hq not written", kCreate | kWriteInPlace | kRestore | kWriteFallback, {kRemoved, SaveFailure::kOther},
                  kNoFile},
                 {"old and hq not written, not removed", kCreate | kWriteInPlace | kRestore | kWriteFallback | kRemove,
                  {kEmptied, SaveFailure::kOther}, ""},
                 {"neither written nor removed", kCreate | kOpenInPlace | kRemove, {kOldKept, SaveFailure::kFolderNotWritable},
                  kOldText.c_str()},
                 // Only in place is left, and the old bytes cannot be read first: no way
                 // back, so the file is not touched.
                 {"no temporary, old not opened", kCreate | kOpen, {kOldKept, SaveFailure::kOldUnreadable}, kOldText.c_str()},
                 {"rename refused, old not read", kReplace | kRead, {kOldKept, SaveFailure::kOldUnreadable},
                  kOldText.c_str()},
             });
  // An answer to no file at all (--out to a new file) leaves none when it fails.
  CheckCases(kAnswerRules, false,
             {
                 {"new file, write in place fails", kCreate | kWriteInPlace | kRestore, {kOldKept, SaveFailure::kOther}, kNoFile},
             });
}

// The settings: new, or the old ones kept; only when even writing the old bytes back fails
// is the half-written file removed (or emptied), which reads as no settings.
TEST(SaveFile, AFileWorthKeepingIsNewOrOld) {
  const std::string kNewText(kNew), kOldText(kOld);
  CheckCases(kSettingsRules, true,
             {
                 {"no fault", kNone, {kReplaced}, kNewText.c_str()},
                 {"no temporary file", kCreate, {kWrittenInPlace}, kNewText.c_str()},
                 {"rename refused", kReplace, {kWrittenInPlace}, kNewText.c_str()},
                 {"temporary not written", kWrite | kRemove, {kOldKept, SaveFailure::kOther}, kOldText.c_str()},
                 {"temporary not flushed", kFlush, {kOldKept, SaveFailure::kOther}, kOldText.c_str()},
                 {"no temporary, target not opened", kCreate | kOpenInPlace, {kOldKept, SaveFailure::kFolderNotWritable},
                  kOldText.c_str()},
                 {"write in place fails, old written back", kCreate | kWriteInPlace, {kOldKept, SaveFailure::kOther},
                  kOldText.c_str()},
                 {"old not written back", kCreate | kWriteInPlace | kRestore, {kRemoved, SaveFailure::kOther}, kNoFile},
                 {"old not written back, not removed", kReplace | kWriteInPlace | kRestore | kRemove, {kEmptied, SaveFailure::kOther},
                  ""},
                 {"no temporary, old not read", kCreate | kRead, {kOldKept, SaveFailure::kOldUnreadable}, kOldText.c_str()},
             });
  // With no old file, a failure leaves none, as before the save.
  CheckCases(kSettingsRules, false,
             {
                 {"new file in place", kCreate, {kWrittenInPlace}, kNewText.c_str()},
                 {"new file, write in place fails", kCreate | kWriteInPlace, {kOldKept, SaveFailure::kOther}, kNoFile},
             });
}

// The bytes may come in pieces; the way in place runs the producer again from its start.
TEST(SaveFile, PiecesAreWrittenInOrderByEitherWay) {
  const ScratchFolder folder("ruvodim_file_save_pieces");
  const std::u16string path = (folder / "answer.txt").u16string();
  int runs = 0;
  const ProduceBytes pieces = [&runs](const PutBytes& put) {
    ++runs;
    return put("first ") && put("") && put("second ") && put("third");
  };
  const std::pair<FileStep, int> ways[] = {{kNone, 1}, {kCreate, 1}, {kReplace, 2}};
  for (const auto& [faults, expected_runs] : ways) {
    runs = 0;
    {
      ScopedFileFault fault(faults);
      EXPECT_TRUE(Saved(SaveFile(path, pieces, kAnswerRules)));
    }
    EXPECT_EQ(ReadBytes(folder / "answer.txt"), "first second third");
    EXPECT_EQ(runs, expected_runs);
  }
  // A producer that fails by itself saves nothing, and the file stays.
  const ProduceBytes failing = [](const PutBytes& put) { return put("partial") && false; };
  EXPECT_EQ(SaveFile(path, failing, kSettingsRules), (SaveResult{kOldKept, SaveFailure::kOther}));
  EXPECT_EQ(SaveFile(path, failing, kAnswerRules), (SaveResult{kOldKept, SaveFailure::kOther}));
  EXPECT_EQ(ReadBytes(folder / "answer.txt"), "first second third");
  EXPECT_EQ(SaveFile(u"", "x", kAnswerRules), (SaveResult{kOldKept, SaveFailure::kOther}));
}

// A producer that throws after its first piece (memory running out while the answer is
// made) once left that piece in a temporary file, or, written in place, as the whole of the
// host's file. It is a failed write: the old bytes stay, whichever way the save went.
TEST(SaveFile, AProducerThatThrowsIsAFailedWrite) {
  const ProduceBytes throwing = [](const PutBytes& put) {
    put("the first piece of an answer\r\n");
    throw std::bad_alloc();
    return true;
  };
  const std::pair<const char*, FileStep> ways[] = {{"temporary file", kNone}, {"in place", kCreate}};
  for (const SaveRules& rules : {kAnswerRules, kSettingsRules}) {
    for (const auto& [way, faults] : ways) {
      const ScratchFolder folder("ruvodim_file_save_throw");
      const fs::path path = folder / "JWC_TEMP.TXT";
      ASSERT_TRUE(ReplaceFileContents(path.u16string(), kOld));
      SaveResult result{};
      {
        ScopedFileFault fault(faults);
        result = SaveFile(path.u16string(), throwing, rules);
      }
      EXPECT_EQ(result, (SaveResult{kOldKept, SaveFailure::kOther})) << way;
      EXPECT_EQ(ReadBytes(path), kOld) << way;
      EXPECT_EQ(FilesIn(folder.path()), std::set<std::string>{"JWC_TEMP.TXT"}) << way;
    }
  }
}

// Read-only means the mark on the file (Windows) or a mode without write bits (POSIX), not
// whether this user may write it: the tests run as root, who may write any file. The
// settings keep a read-only file as a deliberate lock; the answer takes the mark away and
// replaces the file, and puts the mark back should the host's file stay.
TEST(SaveFile, AReadOnlyFileIsKeptOrReplacedAsTheRulesSay) {
  const ScratchFolder folder("ruvodim_file_save_read_only");
  const fs::path path = folder / "ruvodim.dat";
  ASSERT_TRUE(ReplaceFileContents(path.u16string(), kOld));
  MakeReadOnly(path);
  EXPECT_EQ(SaveFile(path.u16string(), kNew, kSettingsRules), (SaveResult{kOldKept, SaveFailure::kFileReadOnly}));
  EXPECT_EQ(ReadBytes(path), kOld);
  EXPECT_TRUE(IsReadOnlyFile(path));
  EXPECT_FALSE(ReplaceFileContents(path.u16string(), kNew));
  EXPECT_EQ(ReadBytes(path), kOld);

  {
    ScopedFileFault fault(kWrite);
    EXPECT_EQ(SaveFile(path.u16string(), kNew, kAnswerRules), (SaveResult{kOldKept, SaveFailure::kOther}));
  }
  EXPECT_EQ(ReadBytes(path), kOld);
  EXPECT_TRUE(IsReadOnlyFile(path));

  for (const FileStep way : {kNone, kCreate}) {
    ASSERT_TRUE(IsReadOnlyFile(path));
    {
      ScopedFileFault fault(way);
      EXPECT_TRUE(Saved(SaveFile(path.u16string(), kNew, kAnswerRules))) << static_cast<unsigned>(way);
    }
    EXPECT_EQ(ReadBytes(path), kNew);
    EXPECT_FALSE(IsReadOnlyFile(path));
    ASSERT_TRUE(ReplaceFileContents(path.u16string(), kOld));
    MakeReadOnly(path);
  }
  EXPECT_EQ(FilesIn(folder.path()), std::set<std::string>{"ruvodim.dat"});
  fs::permissions(path, fs::perms::owner_all);  // so that the folder can go
}

// The new file takes the old one's look: on POSIX its mode; on Windows its hidden and
// system attributes (and its creation time, which Wine cannot keep, so it is not checked
// here).
TEST(SaveFile, TheReplacedFileKeepsTheOldOnesLook) {
  const ScratchFolder folder("ruvodim_file_save_look");
  const fs::path path = folder / "ruvodim.dat";
  ASSERT_TRUE(ReplaceFileContents(path.u16string(), kOld));
#ifdef _WIN32
  const std::wstring wide = path.wstring();
  ASSERT_TRUE(SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
  EXPECT_EQ(SaveFile(path.u16string(), kNew, kSettingsRules), SaveResult{kReplaced});
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  EXPECT_EQ(attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM), DWORD{FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM});
  SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
#else
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
  fs::permissions(path, mode);
  EXPECT_EQ(SaveFile(path.u16string(), kNew, kSettingsRules), SaveResult{kReplaced});
  EXPECT_EQ(fs::status(path).permissions(), mode);
#endif
  EXPECT_EQ(ReadBytes(path), kNew);
  EXPECT_EQ(FilesIn(folder.path()), std::set<std::string>{"ruvodim.dat"});
}

// A file of several names (hard links): a save in one step would give one name a new file
// and leave the others with the old bytes, without a word, so it is refused, and told; the
// names keep sharing the old file.
TEST(SaveFile, AFileOfSeveralNamesIsNotSplit) {
  const ScratchFolder folder("ruvodim_file_save_hard_links");
  const fs::path path = folder / "ruvodim.dat";
  ASSERT_TRUE(ReplaceFileContents(path.u16string(), kOld));
  fs::create_hard_link(path, folder / "shared.dat");
  for (const SaveRules& rules : {kSettingsRules, kAnswerRules}) {
    EXPECT_EQ(SaveFile(path.u16string(), kNew, rules), (SaveResult{kOldKept, SaveFailure::kHardLinked}));
  }
  EXPECT_FALSE(ReplaceFileContents(path.u16string(), "a picture"));
  EXPECT_EQ(ReadBytes(path), kOld);
  EXPECT_EQ(ReadBytes(folder / "shared.dat"), kOld);
  EXPECT_EQ(FilesIn(folder.path()), (std::set<std::string>{"ruvodim.dat", "shared.dat"}));

  // With its other name gone, it is a file like any other.
  fs::remove(folder / "shared.dat");
  EXPECT_EQ(SaveFile(path.u16string(), kNew, kSettingsRules), SaveResult{kReplaced});
  EXPECT_EQ(ReadBytes(path), kNew);
}
