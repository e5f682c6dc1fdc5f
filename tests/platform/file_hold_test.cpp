// Another program that holds a file for a moment (a virus scanner, a sync client) makes a
// step fail as "in use". The step is tried again after pauses growing by 25 ms, ten times
// at most, and the steps of one save share one budget of 1.5 s. Here the holds come from
// file_fault.h and the time from a clock that moves only when a retry pauses;
// tests/platform/held_files.sh holds real files under Wine.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/file_fault.h"
#include "platform/file_retry.h"
#include "platform/files.h"
#include "support/paused_clock.h"
#include "support/save_result.h"
#include "support/test_files.h"

namespace {

namespace fs = std::filesystem;

constexpr char kOld[] = "old contents\r\n";
constexpr char kNew[] = "new contents\r\n";

// The pauses before the first `retries` retries of one step: 25, 50, 75, ... ms.
std::vector<long long> GrowingPauses(int retries) {
  std::vector<long long> pauses;
  for (int i = 1; i <= retries; ++i) pauses.push_back(25LL * i);
  return pauses;
}

// A folder holding one file with kOld.
struct HeldFolder {
  HeldFolder() { EXPECT_TRUE(ReplaceFileContents(Path(), kOld)); }
  std::u16string Path() const { return (folder / "JWC_TEMP.TXT").u16string(); }
  ScratchFolder folder{"ruvodim_file_hold_test"};
};

}  // namespace

using enum FileStep;
using enum SaveOutcome;

// Each step that another program's hold can make fail passes once the hold ends: here after
// three attempts, so after pauses of 25, 50 and 75 ms.
TEST(Holds, EveryStepIsTriedAgainAfterGrowingPauses) {
  struct Case {
    const char* step;
    FileStep held;
    FileStep refused;  // steps refused outright, to take the way through the held one
    std::function<bool(const std::u16string& path)> passes;
  };
  const Case cases[] = {
      {"opening to read it whole", kOpen, kNone,
       [](const std::u16string& path) {
         std::string bytes;
         return ReadWholeFile(path, bytes) && bytes == kOld;
       }},
      {"opening to read it in pieces", kOpen, kNone, [](const std::u16string& path) { return FileReader(path).ok(); }},
      {"creating the temporary file", kCreate, kNone,
       [](const std::u16string& path) { return SaveFile(path, kNew, kSettingsRules) == SaveResult{kReplaced}; }},
      {"renaming it over the file", kReplace, kNone,
       [](const std::u16string& path) { return SaveFile(path, kNew, kAnswerRules) == SaveResult{kReplaced}; }},
      {"opening the file in place", kOpenInPlace, kCreate,
       [](const std::u16string& path) { return SaveFile(path, kNew, kAnswerRules) == SaveResult{kWrittenInPlace}; }},
      {"removing it", kRemove, kNone, [](const std::u16string& path) { return DeleteFileAt(path); }},
  };
  for (const Case& c : cases) {
    HeldFolder held;
    ScopedPausedClock time;
    ScopedFileFault refused(c.refused);
    ScopedFileHold hold(c.held, 3);
    EXPECT_TRUE(c.passes(held.Path())) << c.step;
    EXPECT_EQ(time.clock.pauses(), GrowingPauses(3)) << c.step;
  }
}

// Ten retries are the most one step waits for (1.375 s of pauses). A rename held longer
// gives way to writing in place, which then passes at once.
TEST(Holds, OneStepIsTriedAgainTenTimesAtMost) {
  {
    HeldFolder held;
    ScopedPausedClock time;
    ScopedFileHold hold(kReplace, 10);
    EXPECT_EQ(SaveFile(held.Path(), kNew, kSettingsRules), SaveResult{kReplaced});
    EXPECT_EQ(time.clock.pauses(), GrowingPauses(10));
    EXPECT_EQ(time.clock.waited(), 1375);
  }
  HeldFolder held;
  ScopedPausedClock time;
  ScopedFileHold hold(kReplace, 11);
  EXPECT_EQ(SaveFile(held.Path(), kNew, kSettingsRules), SaveResult{kWrittenInPlace});
  EXPECT_EQ(time.clock.pauses(), GrowingPauses(10));
  EXPECT_EQ(ReadBytes(held.folder / "JWC_TEMP.TXT"), kNew);
  EXPECT_EQ(FilesIn(held.folder.path()), std::set<std::string>{"JWC_TEMP.TXT"});
}

// A hold that never ends: the rename waits its 1.375 s, the way in place what is left of
// the save's 1.5 s (reading the old bytes included, whether the opening or the reading is
// held), and the save gives up with the file as it was and says it is in use. A read gives
// up after 1.375 s.
TEST(Holds, AHoldThatNeverEndsIsGivenUpWithinTheBudget) {
  for (const FileStep steps : {kReplace | kOpen | kOpenInPlace | kRemove, kReplace | kRead}) {
    for (const SaveRules& rules : {kAnswerRules, kSettingsRules}) {
    HeldFolder held;
    ScopedPausedClock time;
    ScopedFileHold hold(steps, kHeldForGood);
    EXPECT_EQ(SaveFile(held.Path(), kNew, rules), (SaveResult{kOldKept, SaveFailure::kFileInUse}));
    EXPECT_EQ(ReadBytes(held.folder / "JWC_TEMP.TXT"), kOld);
    EXPECT_EQ(FilesIn(held.folder.path()), std::set<std::string>{"JWC_TEMP.TXT"});
    EXPECT_LE(time.clock.waited(), kSaveWaitBudget.count());
    EXPECT_GT(time.clock.waited(), 1375);
    const std::vector<long long>& pauses = time.clock.pauses();
    ASSERT_GT(pauses.size(), 10u);
    EXPECT_EQ(std::vector<long long>(pauses.begin(), pauses.begin() + 10), GrowingPauses(10));
    }
  }
  HeldFolder held;
  ScopedPausedClock time;
  ScopedFileHold hold(kOpen, kHeldForGood);
  std::string bytes = "left over";
  EXPECT_FALSE(ReadWholeFile(held.Path(), bytes));
  EXPECT_EQ(bytes, "");
  EXPECT_EQ(time.clock.pauses(), GrowingPauses(10));
  EXPECT_LE(time.clock.waited(), kReadWaitBudget.count());
}

// A hold of 0.8 s, as a scanner gives a new file: read and save wait it out, the first
// attempt after it ends passes (after 900 ms of pauses), and the save is whole.
TEST(Holds, AHoldOfEightTenthsOfASecondIsWaitedOut) {
  HeldFolder held;
  ScopedPausedClock time;
  {
    ScopedFileHold hold(kOpen, std::chrono::milliseconds(800));
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(held.Path(), bytes));
    EXPECT_EQ(bytes, kOld);
    EXPECT_EQ(time.clock.waited(), 900);
  }
  ScopedFileHold hold(kReplace, std::chrono::milliseconds(800));
  EXPECT_EQ(SaveFile(held.Path(), kNew, kAnswerRules), SaveResult{kReplaced});
  EXPECT_EQ(time.clock.waited(), 1800);
  EXPECT_EQ(ReadBytes(held.folder / "JWC_TEMP.TXT"), kNew);
}

// Without a test's clock the pauses are real.
TEST(Holds, TheSteadyClockReallyPauses) {
  HeldFolder held;
  ScopedFileHold hold(kOpen, 2);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(FileReader(held.Path()).ok());
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(75));
}
