// The preview's picture of generated runs: straight from the stack, it is the picture of the
// answer written and read back, over every shape and magnitude the generator makes.
#include <gtest/gtest.h>

#include <string>

#include "app/settings_capture.h"
#include "dimension/dim_output.h"
#include "dimension/dimension_run.h"
#include "dimension/run_points.h"
#include "exchange/jg_data.h"
#include "generated_input.h"
#include "support/scene_compare.h"

TEST(GeneratedScenes, TheStackDrawsAsItsAnswerReadBack) {
  int drawn = 0;
  for (HostFileShape shape : {HostFileShape::kFloorPlan, HostFileShape::kScattered, HostFileShape::kRotated,
                              HostFileShape::kEverything}) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
      const ConfirmedDialog dialog = GeneratedDialog(seed);
      TJGdata jg;
      jg.LoadBytes(GeneratedExchangeFile(seed, shape));
      jg.S_Init();
      MeasuredPoints measured;
      DimOutput stack;
      SilentStatus status;
      if (LayOutDimensions(jg, CaptureDimSettings(dialog.values), dialog.source, status, measured, stack) !=
          DimRunOutcome::kDrawn) {
        continue;
      }
      ++drawn;
      ExpectStackDrawsAsReadBack(jg, stack,
                                 "shape " + std::to_string(static_cast<int>(shape)) + " seed " + std::to_string(seed));
    }
  }
  EXPECT_GE(drawn, 36);
}
