// Runs on data and settings at the limits: every one ends normally and writes only numbers
// the host can read; one that meets a number it cannot draw writes nothing at all.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "dimension/dimension_run.h"
#include "exchange/jg_data.h"
#include "util/utf.h"

namespace {

class NoStatus : public DimStatusSink {
 public:
  void ShowStatus(std::u16string_view) override {}
};

// The point keeps the default attributes of a new entity; a case that needs another layer group
// has to append its point itself.
void AddPoint(TJGdata& jg, double x, double y) {
  TJwwEntPnt& point = AppendByRule(jg.EntPnt, jg.EntPntN);
  point.px = x;
  point.py = y;
}

// One row: `prepare` changes fresh data and settings, in which only take_points has been switched
// on, and `outcome` is what RunDimension must then return.
struct LimitCase {
  const char* what;
  std::function<void(TJGdata&, DimSettings&)> prepare;
  DimRunOutcome outcome;
};

// A number that is not finite among the numbers of a line (a text after its quote may say
// anything: the value text of a length beyond the double range is "INF").
bool HasNonNumber(std::u16string_view line) {
  // Without a quote, find gives npos and substr keeps the whole line. The search is for upper case
  // only, so the check relies on numbers being written that way.
  const std::u16string numbers(line.substr(0, line.find(u'"')));
  return numbers.find(u"INF") != std::u16string::npos || numbers.find(u"NAN") != std::u16string::npos;
}

TEST(RunLimits, EveryRunEndsAndWritesOnlyFiniteNumbers) {
  // The largest double is about 1.8e308. From -max to max the length is twice that and becomes
  // infinite, while points at max / 4 and max / 2 are only max / 4 apart and still have a finite
  // length.
  const double max = std::numeric_limits<double>::max();
  const LimitCase cases[] = {
      {"coordinates at the ends of the double range: the longest line's length overflows",
       [max](TJGdata& jg, DimSettings&) { AddPoint(jg, -max, 0); AddPoint(jg, max, 0); AddPoint(jg, 0, max); },
       DimRunOutcome::kTooLarge},
      {"coordinates near the ends of the double range whose lengths do not overflow",
       [max](TJGdata& jg, DimSettings&) { AddPoint(jg, max / 4, 0); AddPoint(jg, max / 2, 0); AddPoint(jg, max / 3, max / 4); },
       DimRunOutcome::kDrawn},
      {"coordinates that overflow when carried into the current layer group",
       [](TJGdata& jg, DimSettings&) { jg.LGrpScale[0] = 1e300; jg.LGrpScale[1] = 1e-300; jg.CurLGrp = 0;
                                        // Going from group 1 to group 0 multiplies by 1e300 /
                                        // 1e-300 = 1e600, which no double holds. AddPoint cannot
                                        // set the group, hence the entity is appended here.
                                        TJwwEntPnt& p = AppendByRule(jg.EntPnt, jg.EntPntN); p.att.LGrp = 1; p.px = 1e10;
                                        AddPoint(jg, 1, 0); AddPoint(jg, 2, 0); },
       DimRunOutcome::kTooLarge},
      {"a host's scale that lets the levels of the stack climb past the double range",
       [](TJGdata& jg, DimSettings&) { jg.LGrpScale[0] = 1e306; for (int i = 0; i < 60; ++i) AddPoint(jg, i, 0); },
       DimRunOutcome::kTooLarge},
      {"the same scale with a stack low enough",
       [](TJGdata& jg, DimSettings&) { jg.LGrpScale[0] = 1e306; for (int i = 0; i < 15; ++i) AddPoint(jg, i, 0); },
       DimRunOutcome::kDrawn},
      {"an axis angle of 1e20",
       [](TJGdata& jg, DimSettings&) { jg.Jikukaku = 1e20; AddPoint(jg, 0, 0); AddPoint(jg, 100, 50); },
       DimRunOutcome::kDrawn},
      {"thousands of points at one x",
       [](TJGdata& jg, DimSettings&) { for (int i = 0; i < 3000; ++i) AddPoint(jg, 5, i * 0.5);
                                       // The 3000 points share one position along the axis and
                                       // count as one, so this point supplies the second position
                                       // a dimension needs.
                                       AddPoint(jg, 10, 0); },
       DimRunOutcome::kDrawn},
      {"points equal within the tolerance",
       [](TJGdata& jg, DimSettings&) { for (int i = 0; i < 50; ++i) AddPoint(jg, 7 + i * 2e-12, -i * 2e-12); },
       DimRunOutcome::kTooFewPoints},
      {"a current layer group scale of 0",
       [](TJGdata& jg, DimSettings&) { jg.LGrpScale[0] = 0; AddPoint(jg, 0, 0); AddPoint(jg, 10, 0); },
       DimRunOutcome::kDrawn},
      {"distances that overflow at the layer group's scale",
       [](TJGdata& jg, DimSettings& s) {
         // 1e300 times the scale of 1e10 would be 1e310, past the double range. The later case
         // with 1e290 reaches only 1e300 and is drawn.
         s.line_pitch = 1e300; s.overshoot = 1e300; s.clearance = 1e300; s.text_distance = -1e300;
         s.reverse_overshoot = 1e300; s.marker_scale = 1e300; s.arrow_length = 1000; s.arrow_angle = 179.9999;
         jg.LGrpScale[0] = 1e10;
         // A spacing of 1e-9 is ten times the tolerance of 1e-10, so the five points stay five
         // positions despite lying so close together.
         for (int i = 0; i < 5; ++i) AddPoint(jg, i * 1e-9, 0); },
       DimRunOutcome::kTooLarge},
      {"a marker scale whose markers overflow though the scale itself does not",
       [](TJGdata& jg, DimSettings& s) { s.marker_scale = 1e308; s.start_marker = 1; AddPoint(jg, 0, 0); AddPoint(jg, 9, 0); },
       DimRunOutcome::kTooLarge},
      {"large distances that stay finite at the scale",
       [](TJGdata& jg, DimSettings& s) {
         s.line_pitch = 1e290; s.overshoot = 1e290; s.clearance = 1e290; s.text_distance = -1e290;
         s.reverse_overshoot = 1e290; s.marker_scale = 1e290; s.arrow_length = 1000; s.arrow_angle = 179.9999;
         jg.LGrpScale[0] = 1e10;
         for (int i = 0; i < 5; ++i) AddPoint(jg, i * 1e-9, 0); },
       DimRunOutcome::kDrawn},
      {"indices outside their lists",
       [](TJGdata& jg, DimSettings& s) { s.start_marker = 99; s.end_marker = -4; s.text_type = 42; s.decimals = 77;
                                         // Layer group 123 has no scale of its own and counts as
                                         // 1, so the distances stay usable.
                                         s.rounding = -3; s.narrow_gap = 9; jg.CurLGrp = 123; jg.CurMjs = -5;
                                         AddPoint(jg, 0, 0); AddPoint(jg, 1, 0); AddPoint(jg, 1e6, 0); },
       DimRunOutcome::kDrawn},
      {"lists freed with their counts left",
       [](TJGdata& jg, DimSettings&) { AddPoint(jg, 0, 0); AddPoint(jg, 1, 0); jg.EntPnt.Release(); },
       DimRunOutcome::kTooFewPoints},
  };
  // Data and settings are made anew for each row, so the extreme values of one case cannot leak
  // into the next.
  for (const LimitCase& c : cases) {
    TJGdata jg;
    DimSettings settings;
    // The cases supply point entities and nothing else, so without this box the run would have
    // nothing to measure.
    settings.take_points = true;
    c.prepare(jg, settings);
    jg.S_Init();
    NoStatus status;
    EXPECT_EQ(RunDimension(jg, settings, PointSource::kSelection, status), c.outcome) << c.what;
    // A refused run must leave no partial answer: the check is on the count of output lines, not
    // just on the returned outcome.
    if (c.outcome != DimRunOutcome::kDrawn) {
      EXPECT_EQ(jg.t_MemN, 0) << c.what;
    }
    // For a refused run the count is 0 and the loop does nothing; for a drawn one each line is
    // checked, and a failure prints the line itself.
    for (int i = 0; i < jg.t_MemN; ++i) EXPECT_FALSE(HasNonNumber(jg.t_Mem[i])) << c.what << ": " << Utf16ToUtf8(jg.t_Mem[i]);
  }
}

}  // namespace
