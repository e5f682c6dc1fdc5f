/*
 * Works out what the pane shows after a fit, a zoom or a drag, and cuts segments to a box. The
 * view functions return a new view and leave the given one alone; scales and centres they compute
 * are first held within fixed bounds.
 */
#include "preview/pane_view.h"

#include <algorithm>
#include <cmath>

#include "preview/scene_builder.h"
#include "preview/view_frame.h"

namespace {

constexpr double kFarthestCentre = 4 * kDrawingLimit;

double HeldScale(double units_per_pixel) {
  // std::clamp alone would let a NaN through.
  if (!std::isfinite(units_per_pixel)) return kCoarsestUnitsPerPixel;
  return std::clamp(units_per_pixel, kFinestUnitsPerPixel, kCoarsestUnitsPerPixel);
}

double HeldCentre(double v) { return std::isfinite(v) ? std::clamp(v, -kFarthestCentre, kFarthestCentre) : 0; }

// Narrows [t0, t1] to where p + t d lies between lo and hi; false when it never does.
bool ClipAxis(double p, double d, double lo, double hi, double& t0, double& t1) {
  if (d == 0) return p >= lo && p <= hi;
  double a = (lo - p) / d, b = (hi - p) / d;
  // A negative d reaches hi before lo.
  if (a > b) std::swap(a, b);
  t0 = std::max(t0, a);
  t1 = std::min(t1, b);
  return t0 <= t1;
}

}  // namespace

PaneView FitPaneView(const SceneExtent& extent, double current_scale, double width, double height) {
  const ViewFrame frame = FrameFor(extent, current_scale);
  PaneView view;
  view.centre_x = HeldCentre(frame.left + frame.width / 2);
  view.centre_y = HeldCentre(frame.top - frame.height / 2);
  // The larger ratio lets both sides fit: a 200 x 100 frame in 100 x 100 pixels needs 2 units per
  // pixel.
  view.units_per_pixel = HeldScale(std::max(frame.width / std::max(width, 1.0), frame.height / std::max(height, 1.0)));
  return view;
}

PaneView ZoomPaneView(const PaneView& view, double factor, double px, double py, double width, double height) {
  if (!(factor > 0) || !std::isfinite(factor)) return view;
  const double x = view.DrawingX(px, width);
  const double y = view.DrawingY(py, height);
  PaneView zoomed;
  zoomed.units_per_pixel = HeldScale(view.units_per_pixel / factor);
  // Uses the held scale, not the requested one, so the point stays under the cursor at the zoom
  // limits too. With width 200, centre 0, scale 1, px 150 and factor 2, x is 50 and the new centre
  // 50 - 50 * 0.5 = 25.
  zoomed.centre_x = HeldCentre(x - (px - width / 2) * zoomed.units_per_pixel);
  zoomed.centre_y = HeldCentre(y + (py - height / 2) * zoomed.units_per_pixel);
  return zoomed;
}

PaneView PanPaneView(const PaneView& view, double dx, double dy) {
  PaneView panned = view;
  panned.centre_x = HeldCentre(view.centre_x - dx * view.units_per_pixel);
  panned.centre_y = HeldCentre(view.centre_y + dy * view.units_per_pixel);
  return panned;
}

bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double left, double top, double right,
                 double bottom) {
  const double dx = x2 - x1, dy = y2 - y1;
  if (!std::isfinite(dx) || !std::isfinite(dy)) return false;
  double t0 = 0, t1 = 1;
  if (!ClipAxis(x1, dx, left, right, t0, t1) || !ClipAxis(y1, dy, top, bottom, t0, t1)) return false;
  // The start is copied because x1 and y1 are overwritten before the end is computed from it.
  const double sx = x1, sy = y1;
  x1 = sx + t0 * dx;
  y1 = sy + t0 * dy;
  x2 = sx + t1 * dx;
  y2 = sy + t1 * dy;
  return true;
}
