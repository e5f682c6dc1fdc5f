/*
 * Checks the numbers a run derives from the drawing data before it lays anything out. Paper
 * distances are multiplied by the scale of the current layer group, and the height line comes from
 * indicated point 1 turned into the working frame. Each test fills a fresh TJGdata by hand, so it
 * controls the host's values the result depends on.
 */
#include "dimension/run_frame.h"

#include <gtest/gtest.h>

#include <limits>

#include "exchange/jg_data.h"

namespace {

TEST(RunFrame, DistancesInDrawingUnitsOfTheCurrentLayerGroup) {
  TJGdata jg;
  jg.LGrpScale[4] = 50;
  jg.CurLGrp = 4;
  DimSettings settings;
  settings.text_distance = -0.5;
  settings.clearance = 2;
  settings.overshoot = 3;
  settings.reverse_overshoot = 0;
  settings.line_pitch = 5;
  const RunValues values = DeriveRunValues(jg, settings);
  EXPECT_EQ(values.scale, 50);
  EXPECT_EQ(values.text_distance, -25);
  EXPECT_EQ(values.clearance, 100);
  EXPECT_EQ(values.overshoot, 150);
  EXPECT_EQ(values.reverse_overshoot, 0);
  EXPECT_EQ(values.line_pitch, 250);
}

TEST(RunFrame, HeightLineIsIndicatedPointOneInTheWorkingFrame) {
  TJGdata jg;
  jg.Jikukaku = 90;
  // With the axis at 90 degrees the point (-7, 3) turns back by 90 to (3, 7), and the height line
  // is that y, 7.
  jg.IPoints[1] = TJwwIndPoint{true, -7, 3, 0};
  EXPECT_EQ(DeriveRunValues(jg, DimSettings{}).height_line, 7);
  jg.IPoints[1] = TJwwIndPoint{};  // not reported: (0, 0)
  EXPECT_EQ(DeriveRunValues(jg, DimSettings{}).height_line, 0);
  double x = 0, y = 0;
  WorkingFrame{90}.ToDrawing(7, 3, x, y);
  EXPECT_EQ(x, -3);
  EXPECT_EQ(y, 7);
}

TEST(RunFrame, AScaleThatIsNoPositiveNumberCountsAsOne) {
  TJGdata jg;
  const double bad[] = {0, -100, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
  for (double scale : bad) {
    jg.LGrpScale[0] = scale;
    EXPECT_EQ(LayerGroupScale(jg, 0), 1) << scale;
  }
  jg.LGrpScale[15] = 0.5;
  EXPECT_EQ(LayerGroupScale(jg, 15), 0.5);
  EXPECT_EQ(LayerGroupScale(jg, 16), 1);
  EXPECT_EQ(LayerGroupScale(jg, -1), 1);
  jg.CurLGrp = 99;
  EXPECT_EQ(DeriveRunValues(jg, DimSettings{}).scale, 1);
}

}  // namespace
