// Runs on large and extreme selections end, and end with a sound answer. How fast they are
// is measured in bench/; here only that they finish.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dimension/dimension_run.h"
#include "exchange/jg_data.h"
#include "support/answer_check.h"

namespace {

// The file is held as a function, so each large text is built only when its case runs and is
// released once loaded, instead of all of them being in memory together.
struct LargeCase {
  const char* what;
  std::function<std::string()> exchange;  // the host's file
  DimRunOutcome outcome;
  int least_lines;  // the answer has at least this many lines
};

// The angle is passed as text, so "1e20" reaches the reader in that very form. The header ends
// with a line break, so a case can append its entities directly.
std::string Header(const char* axis_angle) {
  return std::string("hk ") + axis_angle + "\r\nhs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\nhp1 0 -10\r\nlg0\r\nly0\r\nlc1\r\n";
}

}  // namespace

TEST(LargeRuns, EndWithASoundAnswer) {
  const LargeCase cases[] = {
      {"100,000 points at one x and one more",
       [] {
         // However many points there are, only two different x values remain, 5 and 10.
         std::string file = Header("0");
         for (int i = 0; i < 100000; ++i) file += "pt 5 " + std::to_string(i) + "\r\n";
         return file + "pt 10 0\r\n";
       },
       DimRunOutcome::kDrawn, 5},
      {"a chain of 20,000 x values",
       [] {
         // The x values run 0, 3, 6 up to 59997, all different, while y cycles through 0 to 6. The
         // bound of 60,000 lines asks for three per x value.
         std::string file = Header("0");
         for (int i = 0; i < 20000; ++i) file += "pt " + std::to_string(i * 3) + " " + std::to_string(i % 7) + "\r\n";
         return file;
       },
       DimRunOutcome::kDrawn, 20000 * 3},
      {"an axis angle of 1e20 over 5,000 lines",
       [] {
         // Upright lines one unit apart: i = 3 gives "3 0 3 100".
         std::string file = Header("1e20");
         for (int i = 0; i < 5000; ++i) file += std::to_string(i) + " 0 " + std::to_string(i) + " 100\r\n";
         return file;
       },
       DimRunOutcome::kDrawn, 5000},
      {"100,000 points within the tolerance of one",
       [] {
         // Each point has x = 7 and a y from 0 to 9e-12, so they count as one point, too few to
         // measure between.
         std::string file = Header("0");
         for (int i = 0; i < 100000; ++i) file += "pt 7 " + std::to_string(i % 10) + "e-12\r\n";
         return file;
       },
       DimRunOutcome::kTooFewPoints, 0},
  };
  for (const LargeCase& c : cases) {
    TJGdata jg;
    jg.LoadBytes(c.exchange());
    jg.S_Init();
    DimSettings settings;
    // Both points and line ends are taken, because the cases are built from one or the other.
    settings.take_points = true;
    settings.take_near_ends = true;
    settings.take_far_ends = true;
    SilentStatus status;
    EXPECT_EQ(RunDimension(jg, settings, PointSource::kSelection, status), c.outcome) << c.what;
    // Also run for the case that draws nothing, whose bound is 0.
    EXPECT_GE(jg.t_MemN, c.least_lines) << c.what;
    if (c.outcome == DimRunOutcome::kDrawn) {
      EXPECT_EQ(JoinedProblems(CheckAnswerBytes(jg.AnswerBytes())), "") << c.what;
    }
  }
}
