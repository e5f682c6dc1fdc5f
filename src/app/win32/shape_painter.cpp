/*
 * Draws a layer's shapes with one pen and, shape by shape, an ink or a null brush, while
 * PaintOutline picks the GDI call for each outline. Coordinates become whole pixels near the
 * frame's origin. The DC gets its old pen and brush back before the new ones are deleted, as GDI
 * objects must not be deleted while selected.
 */
#include "app/win32/shape_painter.h"

#include <cmath>
#include <vector>

namespace {

constexpr double kFarthestPixel = 1 << 20;

// A coordinate in pixels, held within reach of an int before it is rounded.
int ToPixel(double offset, int origin) {
  // NaN and infinity have no rounded value, so they fall on the origin.
  if (!std::isfinite(offset)) return origin;
  const double held = offset < -kFarthestPixel ? -kFarthestPixel : offset > kFarthestPixel ? kFarthestPixel : offset;
  return origin + static_cast<int>(std::lround(held));
}

POINT ToDevice(const PixelFrame& frame, ScenePoint p) {
  return {ToPixel(p.x * frame.pixels_per_unit, frame.origin_x), ToPixel(-p.y * frame.pixels_per_unit, frame.origin_y)};
}

void PaintOutline(HDC dc, const SceneOutline& outline, const PixelFrame& frame) {
  if (outline.points.empty()) return;
  if (outline.radius > 0) {
    const POINT centre = ToDevice(frame, outline.points.front());
    // With a radius of 10 pixels around x = 100 the box runs from 90 to 111, which paints columns
    // 90 to 110.
    const double radius = outline.radius * frame.pixels_per_unit;
    // GDI leaves out the right and bottom edge of the box.
    Ellipse(dc, ToPixel(-radius, centre.x), ToPixel(-radius, centre.y), ToPixel(radius, centre.x) + 1,
            ToPixel(radius, centre.y) + 1);
    return;
  }
  std::vector<POINT> points;
  points.reserve(outline.points.size());
  for (const ScenePoint& p : outline.points) points.push_back(ToDevice(frame, p));
  const int count = static_cast<int>(points.size());
  if (outline.closed) {
    Polygon(dc, points.data(), count);
  } else {
    Polyline(dc, points.data(), count);
  }
}

}  // namespace

void PaintShapes(HDC dc, const SceneLayer& layer, const PixelFrame& frame, COLORREF colour, int pen_width) {
  HPEN pen = CreatePen(PS_SOLID, pen_width, colour);
  HBRUSH ink = CreateSolidBrush(colour);
  // If either object could not be made, the other is freed and nothing is drawn.
  if (pen == nullptr || ink == nullptr) {
    if (pen != nullptr) DeleteObject(pen);
    if (ink != nullptr) DeleteObject(ink);
    return;
  }
  HGDIOBJ old_pen = SelectObject(dc, pen);
  HGDIOBJ old_brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  for (const SceneGroup& group : layer.groups) {
    for (const SceneShape& shape : group.shapes) {
      // Polygon and Ellipse fill with the selected brush; the null brush leaves just their
      // outline.
      SelectObject(dc, shape.fill == SceneFill::kInk ? static_cast<HGDIOBJ>(ink) : GetStockObject(NULL_BRUSH));
      for (const SceneOutline& outline : shape.outlines) PaintOutline(dc, outline, frame);
    }
  }
  SelectObject(dc, old_brush);
  SelectObject(dc, old_pen);
  DeleteObject(ink);
  DeleteObject(pen);
}
