// The preview's shapes (preview/scene.h) drawn with plain GDI into a device context: each
// outline as strokes of one pen, closed ones as polygons, circles as ellipses, the shapes
// filled with ink filled in the pen's colour. Without smoothing, so that small shapes keep
// sharp strokes of whole pixels, and draw the same under Windows and Wine.
#pragma once

#include <windows.h>

#include "preview/scene.h"

// Where the drawing lies on the device: its origin at (origin_x, origin_y) in the device's
// pixels, pixels_per_unit device pixels to one drawing unit, y turned downwards.
struct PixelFrame {
  int origin_x = 0;
  int origin_y = 0;
  double pixels_per_unit = 1;
};

// Draws every shape of the layer (its dots and texts are not drawn) in colour with a pen
// pen_width pixels wide, within the DC's clipping. A point farther than about a million
// pixels from the origin is drawn at that distance.
void PaintShapes(HDC dc, const SceneLayer& layer, const PixelFrame& frame, COLORREF colour, int pen_width);
