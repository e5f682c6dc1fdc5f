// The layout of the stack of baseline dimensions in the working frame: the extension lines,
// the level and ends of each dimension line, and where its value text goes.
#pragma once

#include <vector>

#include "dimension/dim_output.h"
#include "dimension/point_order.h"
#include "dimension/run_frame.h"

class TJGdata;

struct Segment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The text type of the dimension texts. Index 1 .. 10 picks that text type of the host;
// any other index means the host's current one: the free size when it is 0, type 1 when it
// lies outside 0 .. 10.
DimTextType ChooseTextType(const TJGdata& jg, int text_type_index);

// Extension lines in the working frame, in the order of the used points (n >= 2). The base
// point's line reaches past the outermost dimension line by the overshoot and is always
// there. Used point k belongs to dimension line k - 1 and runs from the clearance off the
// point to the overshoot past that line's level, towards the level; it is left out when the
// point lies within the clearance of its level (|level - y| - clearance <= 1e-10).
std::vector<Segment> ExtensionLines(const PointList& points, const UsedPoints& used, const RunValues& values);

// Dimension line i (0 .. n - 2) in the working frame: at level height line + sign * i * pitch,
// from the base point's x to the x of used point i plus gap i.
Segment DimensionLine(const PointList& points, const UsedPoints& used, const RunValues& values, int i);

// The direction of the dimension texts for an axis angle, in degrees: texts read from left
// to right or from bottom to top, so 0 .. 90.0000000001 or above 270.0000000001.
double TextAngle(double axis_angle);

struct TextPlacement {
  double x = 0, y = 0;    // text start point
  double dx = 0, dy = 0;  // direction, 10 long
};

// The text of the dimension line from (x1, y1) to (x2, y2) (drawing coordinates): centred on
// its middle by half its drawn width, text_distance across the line, along the text angle.
TextPlacement PlaceText(double x1, double y1, double x2, double y2, double text_width, double text_distance,
                        double axis_angle);
