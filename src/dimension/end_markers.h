// The two ends of every dimension line: a line arrow (two strokes) or one of eleven point
// markers of the host, and what is drawn instead when the line is too short for both.
#pragma once

#include "dimension/dim_output.h"
#include "dimension/dimension_run.h"

inline constexpr int kLineArrow = 0;
inline constexpr int kLastMarkerKind = 11;
inline constexpr int kSlashMarker = 10;

// The narrow-gap treatments (RadioGroup3).
inline constexpr int kOutsideArrows = 0;
inline constexpr int kSlashes = 1;
inline constexpr int kDots = 2;

// How far a marker reaches along the dimension line from its end, and across it.
struct MarkerExtent {
  double along = 0;
  double across = 0;
};

// Extents of kind 1 .. 11 in paper mm at marker scale 1; a kind outside 0 .. 11 counts as
// the line arrow, kind 0, whose extents are cos and sin of the arrow angle times its length.
MarkerExtent MarkerExtentOf(int kind, double arrow_length, double arrow_angle);

// Everything about the ends that a run fixes once.
struct EndMarkers {
  int start_kind = kLineArrow;  // 0 .. 11
  int end_kind = kLineArrow;
  MarkerExtent start;  // drawing units
  MarkerExtent end;
  double marker_scale = 1;  // as typed: the scale S_Mark takes
  double slash_scale = 1;   // the slash marker as wide across as the narrower chosen marker
  double arrow_length = 3;  // drawing units
  double arrow_angle = 15;  // degrees
  double reverse_overshoot = 0;  // drawing units
  int narrow_choice = kOutsideArrows;
};

// scale is the current layer group's scale h; reverse_overshoot is already in drawing units.
EndMarkers PrepareEndMarkers(const DimSettings& settings, double scale, double reverse_overshoot);

// Whether every extent and scale is a finite number: a marker scale or arrow length that
// overflowed when scaled by h cannot be drawn.
bool AllFinite(const EndMarkers& markers);

// A line is narrow when the two along-extents together reach its length (equality counts).
bool IsNarrow(const EndMarkers& markers, double length);

// Writes the start end at (x1, y1), then the far end at (x2, y2), of a dimension line of the
// given length. Not narrow: the markers sit inside the line and point outwards. Narrow:
// outside arrows (the line extended by the reverse-arrow overshoot when that is above 1e-10,
// the markers turned round outside it), slashes or dots at both ends, whatever the kinds; any
// other choice draws nothing at the ends of a narrow line.
void WriteEndMarkers(DimOutput& output, const EndMarkers& markers, double x1, double y1, double x2, double y2,
                     double length);
