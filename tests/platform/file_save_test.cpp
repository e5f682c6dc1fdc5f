// Saving a file when the folder, the file or the disk refuses a step: what each way leaves
// behind, for a file that must not go stale (the answer) and one whose old contents are
// worth keeping (the settings).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_fault.h"
#include "platform/files.h"
#include "support/test_files.h"

namespace {

constexpr std::string_view kOld = "old contents\r\n";
constexpr std::string_view kNew = "new contents, longer than the old\r\n";
constexpr const char* kNoFile = "(no file)";

struct SaveCase {
  const char* what;
  FileStep faults;
  SaveResult result;
  const char* left;  // the file's bytes afterwards, or kNoFile
};

std::string Left(const std::filesystem::path& path) {
  return std::filesystem::exists(path) ? ReadBytes(path) : kNoFile;
}

std::set<std::string> FilesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// Saves kNew over a file holding kOld (or over none) with each case's faults and checks the
// result, the bytes left and that no other file appeared.
void CheckCases(IfNotSaved if_not_saved, bool old_file, const std::vector<SaveCase>& cases) {
  for (const SaveCase& c : cases) {
    const ScratchFolder folder("ruvodim_file_save_test");
    const std::filesystem::path path = folder / "JWC_TEMP.TXT";
    if (old_file) {
      ASSERT_TRUE(ReplaceFileContents(path.u16string(), kOld));
    }
    SaveResult result;
    {
      ScopedFileFault fault(c.faults);
      result = SaveFile(path.u16string(), kNew, if_not_saved);
    }
    EXPECT_EQ(result, c.result) << c.what;
    EXPECT_EQ(Left(path), c.left) << c.what;
    const std::set<std::string> expected_files =
        std::string(c.left) == kNoFile ? std::set<std::string>{} : std::set<std::string>{"JWC_TEMP.TXT"};
    EXPECT_EQ(FilesIn(folder.path()), expected_files) << c.what;
  }
}

}  // namespace

using enum FileStep;

// The answer: whole, or no file, or (where the folder forbids removing it) an empty file.
// The host's own selection may stay only when the file can be neither written nor removed.
TEST(SaveFile, AFileThatMustNotGoStaleIsWholeOrGone) {
  const std::string kNewText(kNew), kOldText(kOld);
  CheckCases(IfNotSaved::kRemove, true,
             {
                 {"no fault", kNone, SaveResult::kReplaced, kNewText.c_str()},
                 {"no temporary file", kCreate, SaveResult::kWrittenInPlace, kNewText.c_str()},
                 {"rename refused", kReplace, SaveResult::kWrittenInPlace, kNewText.c_str()},
                 {"temporary not written", kWrite, SaveResult::kRemoved, kNoFile},
                 {"temporary not flushed", kFlush, SaveResult::kRemoved, kNoFile},
                 {"not written, not removed", kWrite | kRemove, SaveResult::kEmptied, ""},
                 {"no temporary, target not opened", kCreate | kOpenInPlace, SaveResult::kRemoved, kNoFile},
                 {"no temporary, write in place fails", kCreate | kWriteInPlace, SaveResult::kRemoved, kNoFile},
                 {"rename refused, write in place fails", kReplace | kWriteInPlace, SaveResult::kRemoved, kNoFile},
                 {"write in place fails, not removed", kCreate | kWriteInPlace | kRemove, SaveResult::kEmptied, ""},
                 {"neither written nor removed", kCreate | kOpenInPlace | kRemove, SaveResult::kLeftAsItWas,
                  kOldText.c_str()},
             });
}

// The settings: new, or the old ones kept; only when even writing the old bytes back fails
// is the half-written file removed (or emptied), which reads as no settings.
TEST(SaveFile, AFileWorthKeepingIsNewOrOld) {
  const std::string kNewText(kNew), kOldText(kOld);
  CheckCases(IfNotSaved::kKeepOld, true,
             {
                 {"no fault", kNone, SaveResult::kReplaced, kNewText.c_str()},
                 {"no temporary file", kCreate, SaveResult::kWrittenInPlace, kNewText.c_str()},
                 {"rename refused", kReplace, SaveResult::kWrittenInPlace, kNewText.c_str()},
                 {"temporary not written", kWrite | kRemove, SaveResult::kOldKept, kOldText.c_str()},
                 {"temporary not flushed", kFlush, SaveResult::kOldKept, kOldText.c_str()},
                 {"no temporary, target not opened", kCreate | kOpenInPlace, SaveResult::kOldKept, kOldText.c_str()},
                 {"write in place fails, old written back", kCreate | kWriteInPlace, SaveResult::kOldKept,
                  kOldText.c_str()},
                 {"old not written back", kCreate | kWriteInPlace | kRestore, SaveResult::kRemoved, kNoFile},
                 {"old not written back, not removed", kReplace | kWriteInPlace | kRestore | kRemove,
                  SaveResult::kEmptied, ""},
             });
  // With no old file, a failure leaves none, as before the save.
  CheckCases(IfNotSaved::kKeepOld, false,
             {
                 {"new file in place", kCreate, SaveResult::kWrittenInPlace, kNewText.c_str()},
                 {"new file, write in place fails", kCreate | kWriteInPlace, SaveResult::kOldKept, kNoFile},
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
      EXPECT_TRUE(Saved(SaveFile(path, pieces, IfNotSaved::kRemove)));
    }
    EXPECT_EQ(ReadBytes(folder / "answer.txt"), "first second third");
    EXPECT_EQ(runs, expected_runs);
  }
  // A producer that fails by itself saves nothing.
  const ProduceBytes failing = [](const PutBytes& put) { return put("partial") && false; };
  EXPECT_EQ(SaveFile(path, failing, IfNotSaved::kKeepOld), SaveResult::kOldKept);
  EXPECT_EQ(ReadBytes(folder / "answer.txt"), "first second third");
  EXPECT_EQ(SaveFile(path, failing, IfNotSaved::kRemove), SaveResult::kRemoved);
  EXPECT_FALSE(std::filesystem::exists(folder / "answer.txt"));
  EXPECT_EQ(SaveFile(u"", "x", IfNotSaved::kRemove), SaveResult::kRemoved);
}
