// The values a dimension run derives once at its start and every phase shares: the current
// scale, the distances in drawing units, the working frame and the height line.
#pragma once

#include "dimension/dimension_run.h"

class TJGdata;

// Scale of layer group `group`. A group outside 0 .. 15, and a scale that is 0, negative or
// not finite, counts as 1: the run divides by entity scales and multiplies by the current
// one, and a zero would write infinite coordinates.
double LayerGroupScale(const TJGdata& jg, int group);

// The working frame is the drawing turned about the origin by minus the axis angle, so the
// dimension direction is its x axis.
struct WorkingFrame {
  double axis_angle = 0;  // Jikukaku, degrees

  void ToWorking(double x, double y, double& wx, double& wy) const;
  void ToDrawing(double wx, double wy, double& x, double& y) const;
};

struct RunValues {
  double scale = 1;        // h: the current layer group's scale
  WorkingFrame frame;
  double height_line = 0;  // working-frame y of indicated point 1
  // Paper millimetres times h.
  double text_distance = 0;
  double clearance = 0;
  double overshoot = 0;
  double reverse_overshoot = 0;
  double line_pitch = 0;
};

// h, the five converted distances, the frame and the height line. Indicated point 1 is read
// whether or not the host reported it (an unreported point is (0, 0)).
RunValues DeriveRunValues(const TJGdata& jg, const DimSettings& settings);

// Whether every value is a finite number: a distance that overflowed when scaled by h (or a
// height point turned out of range) cannot be drawn.
bool AllFinite(const RunValues& values);
