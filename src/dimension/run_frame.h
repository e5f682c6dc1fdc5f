// The values a dimension run derives once at its start and every phase shares: the current
// scale, the distances in drawing units, the working frame and the height line.
#pragma once

#include <optional>

#include "dimension/dimension_run.h"

class TJGdata;

// Scale of layer group `group`. A group outside 0 .. 15, and a scale that is 0, negative or
// not finite, counts as 1: the run divides by entity scales and multiplies by the current
// one, and a zero would write infinite coordinates.
double LayerGroupScale(const TJGdata& jg, int group);

// The working frame is the drawing turned about the origin by minus the angle of the
// dimension direction, so that direction is its x axis.
struct WorkingFrame {
  double axis_angle = 0;  // the dimension direction, degrees: Jikukaku, or Jikukaku + 90

  void ToWorking(double x, double y, double& wx, double& wy) const;
  void ToDrawing(double wx, double wy, double& x, double& y) const;
};

// The two frames a run can measure in. Across the axis, everything of the run is what it is
// for a drawing whose axis angle is 90 degrees more: an unrotated drawing's vertical stacks.
enum class FrameTurn {
  kAlongAxis,   // the dimension direction is the axis angle
  kAcrossAxis,  // the axis angle + 90
};

// The frame a direction (ComboBox6: 0 along the axis, 1 across it, 2 automatic) names; nullopt
// for automatic, which the measured points decide. Any other index is along the axis.
std::optional<FrameTurn> FixedTurnOf(int direction);

struct RunValues {
  double scale = 1;        // h: the current layer group's scale
  WorkingFrame frame;
  double height_line = 0;  // working-frame y of indicated point 1
  double height_x = 0;     // its working-frame x, which only the automatic direction looks at
  // Paper millimetres times h.
  double text_distance = 0;
  double clearance = 0;
  double overshoot = 0;
  double reverse_overshoot = 0;
  double line_pitch = 0;
};

// h, the five converted distances, the frame turned as asked and the height line. Indicated
// point 1 is read whether or not the host reported it (an unreported point is (0, 0)).
RunValues DeriveRunValues(const TJGdata& jg, const DimSettings& settings, FrameTurn turn = FrameTurn::kAlongAxis);

// Whether every value the stack is drawn from (height_x is not) is a finite number: a
// distance that overflowed when scaled by h (or a height point turned out of range) cannot
// be drawn.
bool AllFinite(const RunValues& values);
