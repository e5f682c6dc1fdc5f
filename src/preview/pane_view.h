// What the dialog's preview pane shows of a drawing: the drawing point at the pane's middle
// and how many drawing units one pixel holds, y up in the drawing and down on the screen.
// Fitted once to what there is to see; the wheel zooms about the cursor, dragging pans.
#pragma once

#include "preview/scene.h"

struct PaneView {
  double centre_x = 0;
  double centre_y = 0;
  double units_per_pixel = 1;

  // Pixel coordinates, from the top left corner of a pane width x height pixels large.
  double PixelX(double x, double width) const { return width / 2 + (x - centre_x) / units_per_pixel; }
  double PixelY(double y, double height) const { return height / 2 - (y - centre_y) / units_per_pixel; }
  double DrawingX(double px, double width) const { return centre_x + (px - width / 2) * units_per_pixel; }
  double DrawingY(double py, double height) const { return centre_y - (py - height / 2) * units_per_pixel; }
};

// The pane fits at most this far in (drawing units per pixel) and this far out.
inline constexpr double kFinestUnitsPerPixel = 1e-6;
inline constexpr double kCoarsestUnitsPerPixel = 1e9;

// The extent with the picture's margin, never smaller than 10 paper millimetres at
// current_scale (FrameFor), as large as fits width x height pixels, centred. A pane without
// pixels gets a view all the same.
PaneView FitPaneView(const SceneExtent& extent, double current_scale, double width, double height);

// Zoomed by factor (above 1: in) about the pixel (px, py): the drawing point under it stays
// under it. The scale is held within kFinestUnitsPerPixel .. kCoarsestUnitsPerPixel.
PaneView ZoomPaneView(const PaneView& view, double factor, double px, double py, double width, double height);

// Moved with the mouse: the drawing follows the cursor by (dx, dy) pixels. The middle stays
// within a few drawing limits of the origin, so a drag never loses the drawing for good.
PaneView PanPaneView(const PaneView& view, double dx, double dy);

// The part of the segment from (x1, y1) to (x2, y2) inside the box, in place; false when
// none of it is. Pixel coordinates of a view zoomed far in would be too large to draw.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double left, double top, double right,
                 double bottom);
