// The answer drawn straight from the run's stack is the answer ruvodim-cli preview draws
// once it is written and read back, for every run checked by hand (generated runs:
// tests/hardening/generated_scenes_test.cpp).
#include "preview/stack_scene.h"

#include <gtest/gtest.h>

#include <string>

#include "app/settings_capture.h"
#include "dimension/run_points.h"
#include "exchange/jg_data.h"
#include "support/golden_cases.h"
#include "support/scene_compare.h"

namespace {

class NoStatus final : public DimStatusSink {
 public:
  void ShowStatus(std::u16string_view) override {}
};

// Lays the run out as the preview does, then draws it both ways.
void ExpectDirectSceneIsReadBackScene(const std::filesystem::path& input, PointSource source,
                                      const DialogValues& values, const std::string& name) {
  TJGdata jg;
  jg.OpenTempFile(input.u16string());
  jg.S_Init();
  MeasuredPoints measured;
  DimOutput stack;
  NoStatus silent;
  ASSERT_EQ(LayOutDimensions(jg, CaptureDimSettings(values), source, silent, measured, stack), DimRunOutcome::kDrawn)
      << name;
  EXPECT_GT(ExpectStackDrawsAsReadBack(jg, stack, name), 0u) << name;
}

TEST(StackScene, EveryCheckedRunDrawsAsItsAnswerReadBack) {
  for (const GoldenCase& c : kGoldenCases) {
    ExpectDirectSceneIsReadBackScene(kGoldenDataDir / c.input, c.source, GoldenValues(c.sets), c.answer);
  }
}

}  // namespace
