// Every file of the fuzzing seed corpus, and every input that ever made a harness fail,
// replayed through the harnesses without libFuzzer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "harnesses.h"
#include "support/test_files.h"

namespace {

using Harness = HarnessProblems (*)(std::string_view);

// Runs the harness on each file of tests/data/fuzz/<name>; returns the number of files.
int Replay(const char* name, Harness harness) {
  const std::filesystem::path folder = std::filesystem::path(RUVODIM_TEST_DATA_DIR) / "fuzz" / name;
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string found;
    for (const std::string& problem : harness(ReadBytes(entry.path()))) found += problem + "\n";
    EXPECT_EQ(found, "") << entry.path().filename().string();
    ++replayed;
  }
  return replayed;
}

}  // namespace

TEST(CorpusReplay, ExchangeFiles) { EXPECT_GE(Replay("exchange", FuzzExchangeFile), 20); }

TEST(CorpusReplay, SettingsFiles) { EXPECT_GE(Replay("settings", FuzzSettingsFile), 13); }

TEST(CorpusReplay, WholeRuns) { EXPECT_GE(Replay("run", FuzzWholeRun), 13); }

TEST(CorpusReplay, PlainLines) { EXPECT_GE(Replay("lines", FuzzPlainLines), 8); }
