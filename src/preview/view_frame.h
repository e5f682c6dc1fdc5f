// Where the scene lies in the picture: the drawing's extent with a margin, y turned
// downwards, and the picture's size in pixels.
#pragma once

#include "preview/scene.h"

// The longer side of the picture, in pixels.
inline constexpr double kLongSidePixels = 1200;

// The view: a box of the drawing, left to left + width and top - height to top, shown at
// pixel_width by pixel_height pixels. View coordinates start at its top left corner and
// grow to the right and downwards, in drawing units.
struct ViewFrame {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  double pixel_width = 0;
  double pixel_height = 0;
  double units_per_pixel = 0;

  double X(double x) const { return x - left; }
  double Y(double y) const { return top - y; }
  // Drawing units that show as this many pixels.
  double Pixels(double pixels) const { return pixels * units_per_pixel; }
};

// The extent with a margin of a twentieth of its longer side on every side. An extent
// smaller than 10 paper millimetres at current_scale (but never below 1 drawing unit),
// a single point or nothing at all included, is widened to that size around its centre
// (the origin for nothing).
ViewFrame FrameFor(const SceneExtent& extent, double current_scale);
