// The direction of the dimensions: along the axis angle, across it (the axis angle + 90), or
// chosen from where the height point lies beside the points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "dimension/dimension_run.h"
#include "dimension/run_points.h"
#include "dimension/run_frame.h"
#include "exchange/jg_data.h"
#include "support/test_files.h"
#include "util/geometry.h"
#include "util/utf.h"

namespace {

const std::filesystem::path kDataRoot = std::filesystem::path(RUVODIM_TEST_DATA_DIR);

struct Pt {
  double x, y;
};

std::string Number(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", x);
  return text;
}

// The exchange file of point entities and indicated point 1, given in the axis frame of a
// drawing whose axis angle is axis_angle.
std::string PointsDrawing(const std::vector<Pt>& points, Pt height, double axis_angle = 0) {
  std::string text = "hk " + Number(axis_angle) + "\r\n";
  auto turned = [axis_angle](Pt p) {
    double x = 0, y = 0;
    RotatePoint(x, y, p.x, p.y, 0, 0, axis_angle);
    return Number(x) + " " + Number(y);
  };
  text += "hp1 " + turned(height) + "\r\n";
  for (const Pt& p : points) text += "pt " + turned(p) + "\r\n";
  return text;
}

PointTally TallyOf(const std::string& bytes, const DimSettings& settings) {
  TJGdata jg;
  jg.LoadBytes(bytes);
  return TallyPoints(jg, settings, PointSource::kSelection);
}

DimSettings TakingPoints(int direction) {
  DimSettings settings;
  settings.take_points = true;
  settings.direction = direction;
  return settings;
}

// The answer a run writes into fresh data read from the same bytes.
std::string AnswerOf(const std::string& bytes, double add_to_axis, const DimSettings& settings, PointSource source,
                     DimRunOutcome& outcome) {
  TJGdata jg;
  jg.LoadBytes(bytes);
  jg.Jikukaku += add_to_axis;
  jg.S_Init();
  SilentStatus status;
  outcome = RunDimension(jg, settings, source, status);
  return jg.AnswerBytes();
}

TEST(RunDirection, EachIndexNamesItsFrame) {
  EXPECT_EQ(FixedTurnOf(0), FrameTurn::kAlongAxis);
  EXPECT_EQ(FixedTurnOf(1), FrameTurn::kAcrossAxis);
  EXPECT_EQ(FixedTurnOf(2), std::nullopt);
  EXPECT_EQ(FixedTurnOf(3), FrameTurn::kAlongAxis);
  EXPECT_EQ(FixedTurnOf(-1), FrameTurn::kAlongAxis);
  TJGdata jg;
  jg.Jikukaku = 30;
  jg.IPoints[1] = TJwwIndPoint{true, 0, 10, 0};
  const RunValues across = DeriveRunValues(jg, DimSettings{}, FrameTurn::kAcrossAxis);
  jg.Jikukaku = 120;
  const RunValues turned = DeriveRunValues(jg, DimSettings{});
  EXPECT_EQ(across.frame.axis_angle, 120);
  EXPECT_EQ(across.height_line, turned.height_line);
  EXPECT_EQ(across.height_x, turned.height_x);
}

// Across the axis, the whole run is the run of the same file with its axis angle + 90, byte for
// byte: drawings of every kind of entity, unrotated and rotated, each kind of point, both
// point sources.
TEST(RunDirection, AcrossTheAxisIsTheAnswerOfTheAxisAngleTurnedByNinety) {
  struct Case {
    std::string input;  // a file under the test data, or the bytes themselves
    PointSource source;
  };
  const Case cases[] = {
      {"dimension/walls.txt", PointSource::kSelection},
      {"preview/every_kind.txt", PointSource::kSelection},
      {"../../examples/floor_plan/JWC_TEMP.TXT", PointSource::kSelection},
      {"../../examples/floor_plan_rotated/JWC_TEMP.TXT", PointSource::kSelection},
      {"hk 30\r\nhp1 -10 -10\r\nhp2 0 0\r\nhp3 10 25\r\nhp4 40 5\r\nhp5 -3 12\r\n", PointSource::kIndicatedPoints},
  };
  for (const Case& c : cases) {
    const bool is_file = !c.input.starts_with("hk ");
    const std::string bytes = is_file ? ReadBytes(kDataRoot / c.input) : c.input;
    ASSERT_FALSE(bytes.empty()) << c.input;
    int drawn = 0;
    // Each point box alone, the two arc boxes, and all five.
    for (int kinds : {1, 2, 4, 8 | 16, 31}) {
      DimSettings across;
      across.take_near_ends = (kinds & 1) != 0;
      across.take_far_ends = (kinds & 2) != 0;
      across.take_points = (kinds & 4) != 0;
      across.take_centres = (kinds & 8) != 0;
      across.take_arc_ends = (kinds & 16) != 0;
      across.direction = 1;
      DimSettings along = across;
      along.direction = 0;
      DimRunOutcome across_outcome{}, along_outcome{};
      const std::string across_answer = AnswerOf(bytes, 0, across, c.source, across_outcome);
      const std::string turned_answer = AnswerOf(bytes, 90, along, c.source, along_outcome);
      EXPECT_EQ(across_outcome, along_outcome) << c.input << " kinds " << kinds;
      EXPECT_EQ(across_answer, turned_answer) << c.input << " kinds " << kinds;
      if (across_outcome == DimRunOutcome::kDrawn) ++drawn;
    }
    EXPECT_GE(drawn, 2) << c.input;  // the comparison is of answers, not of two empty runs
  }
}

// The automatic direction looks at where the height point lies outside the points' box, in
// the axis frame: above or below them a horizontal stack, beside them a vertical one, on a
// rotated drawing as on an unrotated one.
TEST(RunDirection, AutomaticFollowsTheSideOfTheHeightPoint) {
  const std::vector<Pt> row = {{0, 0}, {10, 0}, {30, 0}};
  const std::vector<Pt> column = {{0, 0}, {0, 10}, {0, 30}};
  const std::vector<Pt> square = {{0, 0}, {10, 10}};
  struct Case {
    const char* what;
    std::vector<Pt> points;
    Pt height;
    bool across;  // the chosen frame
    int kept;
  };
  const Case cases[] = {
      {"row, height point below", row, {15, -5}, false, 3},
      {"row, height point beside", row, {-5, 0}, true, 1},
      {"column, height point beside", column, {-5, 15}, true, 3},
      {"column, height point above", column, {0, 40}, false, 1},
      {"column, farther beside than above", column, {-20, 40}, true, 3},
      {"column, farther above than beside", column, {-5, 40}, false, 1},
      {"inside the box", square, {5, 5}, false, 2},
      {"no points", {}, {15, -5}, false, 0},
      // Exactly as far beside as above: the axis. Only on the unrotated drawing, where the
      // distances are exact.
      {"as far beside as above", square, {15, 15}, false, 2},
  };
  for (double axis : {0.0, 30.0}) {
    for (const Case& c : cases) {
      if (axis != 0 && std::string(c.what) == "as far beside as above") continue;
      const PointTally tally = TallyOf(PointsDrawing(c.points, c.height, axis), TakingPoints(2));
      const std::string what = std::string(c.what) + ", axis " + std::to_string(axis);
      EXPECT_TRUE(tally.finite) << what;
      EXPECT_NEAR(tally.frame_angle, axis + (c.across ? 90 : 0), 1e-9) << what;
      EXPECT_EQ(tally.kept, c.kept) << what;
      EXPECT_EQ(tally.collected, static_cast<int>(c.points.size())) << what;
    }
  }
}

// The automatic run is the run of the direction it chose, byte for byte.
TEST(RunDirection, AutomaticDrawsWhatTheChosenDirectionDraws) {
  const std::string beside = "hp1 -5 15\r\npt 0 0\r\npt 0 10\r\npt 0 30\r\n";
  const std::string below = "hp1 15 -5\r\npt 0 0\r\npt 10 0\r\npt 30 0\r\n";
  for (const auto& [bytes, chosen] : {std::pair{beside, 1}, std::pair{below, 0}}) {
    DimRunOutcome automatic_outcome{}, chosen_outcome{};
    const std::string automatic = AnswerOf(bytes, 0, TakingPoints(2), PointSource::kSelection, automatic_outcome);
    EXPECT_EQ(automatic_outcome, DimRunOutcome::kDrawn);
    EXPECT_EQ(automatic, AnswerOf(bytes, 0, TakingPoints(chosen), PointSource::kSelection, chosen_outcome));
  }
}

// The points are counted by the run's own phases: the same points the run draws from, one per
// position along the chosen direction.
TEST(RunDirection, TheTallyCountsWhatTheRunKeeps) {
  const std::string column = PointsDrawing({{0, 0}, {0, 10}, {0, 30}, {0.00000000001, 30}}, {-5, 15});
  const PointTally along = TallyOf(column, TakingPoints(0));
  EXPECT_EQ(along.collected, 3);  // the last point is the third within 1e-10
  EXPECT_EQ(along.kept, 1);
  const PointTally across = TallyOf(column, TakingPoints(1));
  EXPECT_EQ(across.kept, 3);
  EXPECT_EQ(across.frame_angle, 90);
  // A point that overflows when turned into the working frame: the run could not draw.
  EXPECT_FALSE(TallyOf("hk 45\r\nhp1 0 -5\r\npt 0 0\r\npt 1.7e308 1.7e308\r\n", TakingPoints(0)).finite);
}

}  // namespace
