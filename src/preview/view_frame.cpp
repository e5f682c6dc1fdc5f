/*
 * Turns the covered box into a view: a box that is too small is widened about its centre, an equal
 * margin is added on all sides, and one scale serves both directions. An empty extent needs no
 * branch, as its zero sides centre the box on the origin.
 */
#include "preview/view_frame.h"

#include <algorithm>
#include <cmath>

#include "preview/scene_builder.h"

namespace {

constexpr double kMarginShare = 0.05;
constexpr double kSmallestSidePaperMm = 10;

}  // namespace

ViewFrame FrameFor(const SceneExtent& extent, double current_scale) {
  double min_x = extent.min_x(), max_x = extent.max_x();
  double min_y = extent.min_y(), max_y = extent.max_y();
  const double smallest = std::clamp(kSmallestSidePaperMm * current_scale, 1.0, kDrawingLimit);
  // Only the longer side counts, so a long level line keeps its zero height here.
  if (std::max(max_x - min_x, max_y - min_y) < smallest) {
    const double cx = (min_x + max_x) / 2, cy = (min_y + max_y) / 2;
    min_x = std::min(min_x, cx - smallest / 2);
    max_x = std::max(max_x, cx + smallest / 2);
    min_y = std::min(min_y, cy - smallest / 2);
    max_y = std::max(max_y, cy + smallest / 2);
  }
  const double margin = kMarginShare * std::max(max_x - min_x, max_y - min_y);

  ViewFrame frame;
  frame.left = min_x - margin;
  frame.top = max_y + margin;
  frame.width = (max_x - min_x) + 2 * margin;
  // The margin gives flat drawings a height: 1000 by 0 becomes 1100 by 100, shown at 1200 by 109
  // pixels.
  frame.height = (max_y - min_y) + 2 * margin;
  frame.units_per_pixel = std::max(frame.width, frame.height) / kLongSidePixels;
  frame.pixel_width = std::max(1.0, std::round(frame.width / frame.units_per_pixel));
  frame.pixel_height = std::max(1.0, std::round(frame.height / frame.units_per_pixel));
  return frame;
}
