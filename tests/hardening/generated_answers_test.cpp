// Answers to generated exchange files under generated dialog values: every run and every
// echo is a sound answer (tests/support/answer_check.h says what that means).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings_capture.h"
#include "app/validation.h"
#include "dimension/dimension_run.h"
#include "dimension/run_frame.h"
#include "exchange/jg_data.h"
#include "generated_input.h"
#include "support/answer_check.h"

namespace {

// Lists each shape of HostFileShape; a shape added to the enum is tested here only once it joins
// this list.
constexpr HostFileShape kShapes[] = {HostFileShape::kFloorPlan, HostFileShape::kScattered, HostFileShape::kRotated,
                                     HostFileShape::kEverything};
// Both tests run 4 shapes × 12 seeds = 48 files.
constexpr std::uint32_t kSeeds = 12;

}  // namespace

TEST(GeneratedAnswers, EveryRunIsASoundAnswer) {
  int drawn = 0;
  for (HostFileShape shape : kShapes) {
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
      // The dialog depends on the seed alone, so the same twelve dialogs meet each of the shapes.
      const ConfirmedDialog dialog = GeneratedDialog(seed);
      TJGdata jg;
      jg.LoadBytes(GeneratedExchangeFile(seed, shape));
      jg.S_Init();
      // Holds the generator to its promise that its values pass OK. The scale of the file's
      // current layer group goes in too, so a value must suit the file and not only the dialog.
      ASSERT_FALSE(ValidateForOk(dialog.values, {dialog.source, LayerGroupScale(jg, jg.CurLGrp)})) << seed;
      SilentStatus status;
      const DimRunOutcome outcome = RunDimension(jg, CaptureDimSettings(dialog.values), dialog.source, status);
      const std::string where = "shape " + std::to_string(static_cast<int>(shape)) + " seed " + std::to_string(seed);
      if (outcome != DimRunOutcome::kDrawn) {
        // A run that draws nothing must leave no lines in the answer.
        EXPECT_EQ(jg.t_MemN, 0) << where;
        continue;
      }
      // Counted so that the test cannot pass by drawing nothing: of the 48 runs at least 3 × 12 =
      // 36 must get here.
      ++drawn;
      EXPECT_EQ(JoinedProblems(CheckAnswerBytes(jg.AnswerBytes())), "") << where;
    }
  }
  // Most runs must draw, or the check above checks little.
  EXPECT_GE(drawn, 3 * kSeeds);
}

TEST(GeneratedAnswers, EveryEchoIsASoundAnswer) {
  for (HostFileShape shape : kShapes) {
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
      const std::string where = "shape " + std::to_string(static_cast<int>(shape)) + " seed " + std::to_string(seed);
      TJGdata data;
      data.LoadBytes(GeneratedExchangeFile(seed, shape));
      // An echo of no entities would pass the check without testing anything.
      ASSERT_GT(data.EntN, 0) << where;
      data.S_Init();
      data.S_EntAll(16, 16, -1, -1, -1, -1, -1, -1);
      EXPECT_EQ(JoinedProblems(CheckAnswerBytes(data.AnswerBytes())), "") << where;
      // The same loaded object answers a second time, so this check also covers starting an answer
      // on data that has already given one.
      data.StopJwwGaibu();
      data.S_Init();
      data.S_EntAllp(16, 16, -1, -1, -1, -1, -1, -1);
      EXPECT_EQ(JoinedProblems(CheckAnswerBytes(data.AnswerBytes())), "") << where << " with polylines";
    }
  }
}
