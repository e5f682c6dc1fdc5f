/*
 * Sizes the two end markers of a dimension line from the settings, then draws them line by line.
 * PrepareEndMarkers builds an EndMarkers value, taking each kind's extents from MarkerExtentOf,
 * and AllFinite tells whether that value can be drawn. WriteEndMarkers weighs the extents against
 * one line's length through IsNarrow and gives each end to WriteEnd, which chooses the angle and
 * leaves ordinary markers to WriteMarker. No state is kept between calls.
 */
#include "dimension/end_markers.h"

#include <algorithm>
#include <cmath>

#include "util/geometry.h"

namespace {

constexpr double kSmallExtent = 1.25;
constexpr double kLongExtent = 7.5;

// The slash and the wave reach 1.25 along both diagonals.
double DiagonalExtent() { return kSmallExtent * std::sqrt(2.0); }

int KnownKind(int kind) { return kind >= kLineArrow && kind <= kLastMarkerKind ? kind : kLineArrow; }

// One end E of a dimension line whose other end is O.
struct LineEnd {
  double x = 0, y = 0;              // E
  double other_x = 0, other_y = 0;  // O
  int kind = kLineArrow;
};

// The marker of kind `kind` at E pointing along angle a: for the line arrow two strokes
// back along a + 180 +- the arrow angle.
void WriteMarker(DimOutput& output, const EndMarkers& markers, const LineEnd& end, double a) {
  if (end.kind != kLineArrow) {
    output.Mark(end.x, end.y, markers.marker_scale, a, end.kind);
    return;
  }
  // Both strokes start at the tip E and run backwards: with a = 0 and an arrow angle of 15 they
  // leave at 195 and 165 degrees.
  for (double stroke_angle : {a + 180 + markers.arrow_angle, a + 180 - markers.arrow_angle}) {
    double c = 0, s = 0;
    CosSinDegrees(stroke_angle, c, s);
    output.Line(end.x, end.y, end.x + markers.arrow_length * c, end.y + markers.arrow_length * s);
  }
}

void WriteEnd(DimOutput& output, const EndMarkers& markers, const LineEnd& end, bool narrow) {
  if (!narrow) {
    WriteMarker(output, markers, end, VectorAngle(end.x - end.other_x, end.y - end.other_y));
    return;
  }
  // Opposite to the ordinary case, a points from E towards O, so a + 180 leads out of the line.
  // With E at (0, 0) and O at (10, 0), a is 0 and the overshoot runs to negative x.
  const double a = VectorAngle(end.other_x - end.x, end.other_y - end.y);
  switch (markers.narrow_choice) {
    case kOutsideArrows: {
      if (markers.reverse_overshoot > kTolerance) {
        double c = 0, s = 0;
        CosSinDegrees(a + 180, c, s);
        output.Line(end.x, end.y, end.x + markers.reverse_overshoot * c, end.y + markers.reverse_overshoot * s);
      }
      WriteMarker(output, markers, end, a);
      break;
    }
    case kSlashes:
      output.Mark(end.x, end.y, markers.slash_scale, a, kSlashMarker);
      break;
    case kDots:
      output.Point(end.x, end.y);
      break;
    default:
      break;
  }
}

}  // namespace

MarkerExtent MarkerExtentOf(int kind, double arrow_length, double arrow_angle) {
  switch (KnownKind(kind)) {
    case 1:
    case 6:
    case 9:
    case 11:
      return {kLongExtent, kSmallExtent};
    case 8:
    case 10:
      return {DiagonalExtent(), DiagonalExtent()};
    case kLineArrow: {
      double c = 0, s = 0;
      CosSinDegrees(arrow_angle, c, s);
      return {c * arrow_length, s * arrow_length};
    }
    default:
      return {kSmallExtent, kSmallExtent};
  }
}

EndMarkers PrepareEndMarkers(const DimSettings& settings, double scale, double reverse_overshoot) {
  EndMarkers markers;
  markers.start_kind = KnownKind(settings.start_marker);
  markers.end_kind = KnownKind(settings.end_marker);
  markers.marker_scale = settings.marker_scale;
  markers.arrow_length = settings.arrow_length * scale;
  markers.arrow_angle = settings.arrow_angle;
  markers.reverse_overshoot = reverse_overshoot;
  markers.narrow_choice = settings.narrow_gap;
  auto scaled_extent = [&](int kind) {
    MarkerExtent extent = MarkerExtentOf(kind, settings.arrow_length, settings.arrow_angle);
    // The line arrow is sized by its length alone, so the marker scale must not touch it. Kind 1
    // at marker scale 2 and h = 50 reaches 7.5 * 2 * 50 = 750 along the line.
    if (kind != kLineArrow) {
      extent.along *= settings.marker_scale;
      extent.across *= settings.marker_scale;
    }
    return MarkerExtent{extent.along * scale, extent.across * scale};
  };
  markers.start = scaled_extent(markers.start_kind);
  markers.end = scaled_extent(markers.end_kind);
  // The across-extents already contain h; dividing by scale takes it out again, leaving a paper
  // scale like marker_scale. Two kind 2 markers at marker scale 2 give 2.5 / 1.77, about 1.41.
  markers.slash_scale = std::min(markers.start.across, markers.end.across) / (DiagonalExtent() * scale);
  return markers;
}

bool AllFinite(const EndMarkers& m) {
  return AllFinite({m.start.along, m.start.across, m.end.along, m.end.across, m.marker_scale, m.slash_scale,
                    m.arrow_length, m.arrow_angle, m.reverse_overshoot});
}

bool IsNarrow(const EndMarkers& markers, double length) { return markers.start.along + markers.end.along >= length; }

void WriteEndMarkers(DimOutput& output, const EndMarkers& markers, double x1, double y1, double x2, double y2,
                     double length) {
  // Decided once from both extents, so the two ends of a line are treated alike.
  const bool narrow = IsNarrow(markers, length);
  WriteEnd(output, markers, LineEnd{x1, y1, x2, y2, markers.start_kind}, narrow);
  WriteEnd(output, markers, LineEnd{x2, y2, x1, y1, markers.end_kind}, narrow);
}
