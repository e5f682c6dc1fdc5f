/*
 * Pins down the sizes behind the end markers of a dimension line. MarkerExtentOf gives a kind's
 * reach along and across the line, for arrows from a length and an angle in degrees.
 * PrepareEndMarkers scales these reaches and derives the scale of the slashes, and IsNarrow
 * compares the two reaches along the line with its length. The tests follow that chain in the same
 * order.
 */
#include "dimension/end_markers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

DimSettings Markers(int start, int end, double marker_scale = 1) {
  DimSettings settings;
  settings.start_marker = start;
  settings.end_marker = end;
  settings.marker_scale = marker_scale;
  return settings;
}

TEST(EndMarkers, ExtentsOfEveryKind) {
  const double diagonal = 1.25 * std::sqrt(2.0);
  struct Case {
    int kind;
    double along, across;
  } cases[] = {
      {1, 7.5, 1.25}, {2, 1.25, 1.25}, {3, 1.25, 1.25},         {4, 1.25, 1.25},         {5, 1.25, 1.25},
      {6, 7.5, 1.25}, {7, 1.25, 1.25}, {8, diagonal, diagonal}, {9, 7.5, 1.25},          {10, diagonal, diagonal},
      {11, 7.5, 1.25},
  };
  for (const auto& c : cases) {
    const MarkerExtent extent = MarkerExtentOf(c.kind, 3, 15);
    EXPECT_EQ(extent.along, c.along) << c.kind;
    EXPECT_EQ(extent.across, c.across) << c.kind;
  }
  const MarkerExtent arrow = MarkerExtentOf(0, 3, 15);
  // An arrow of length 3 at 15 degrees reaches 3 * cos 15 along the line and 3 * sin 15 across it.
  EXPECT_NEAR(arrow.along, 2.897777478867205, 1e-15);
  EXPECT_NEAR(arrow.across, 0.776457135307562, 1e-15);
  // Exactly 0 is required here, although the cosine of pi / 2 computed in doubles comes out near
  // 6e-17.
  EXPECT_EQ(MarkerExtentOf(0, 4, 90).along, 0);
  EXPECT_EQ(MarkerExtentOf(0, 4, 90).across, 4);
}

TEST(EndMarkers, ScaledByMarkerScaleAndLayerGroup) {
  const EndMarkers arrows = PrepareEndMarkers(Markers(0, 0, 7), 2, 4);
  EXPECT_NEAR(arrows.start.along, 2 * 2.897777478867205, 1e-14);  // arrows ignore the marker scale
  EXPECT_EQ(arrows.arrow_length, 6);
  EXPECT_EQ(arrows.reverse_overshoot, 4);
  // The arrow's width over the slash's diagonal, 0.776 / 1.768, gives about 0.439; neither the
  // factor 2 nor the marker scale 7 enters.
  EXPECT_NEAR(arrows.slash_scale, 3 * std::sin(15 * 3.14159265358979323846 / 180) / (1.25 * std::sqrt(2.0)), 1e-12);

  const EndMarkers slashes = PrepareEndMarkers(Markers(10, 10, 2), 100, 0);
  EXPECT_NEAR(slashes.start.along, 2 * 1.25 * std::sqrt(2.0) * 100, 1e-12);
  EXPECT_NEAR(slashes.slash_scale, 2, 1e-15);

  const EndMarkers mixed = PrepareEndMarkers(Markers(1, 4, 3), 1, 0);
  EXPECT_EQ(mixed.start.along, 22.5);
  EXPECT_EQ(mixed.end.along, 3.75);
  EXPECT_EQ(mixed.marker_scale, 3);
  EXPECT_NEAR(mixed.slash_scale, 3 * 1.25 / (1.25 * std::sqrt(2.0)), 1e-15);

  // Kinds outside 0 to 11 fall back to 0, the arrow.
  const EndMarkers unknown = PrepareEndMarkers(Markers(12, -1), 1, 0);
  EXPECT_EQ(unknown.start_kind, 0);
  EXPECT_EQ(unknown.end_kind, 0);
}

TEST(EndMarkers, NarrowWhenBothExtentsReachTheLength) {
  struct Case {
    int start, end;
    double length;
    bool narrow;
  } cases[] = {
      {4, 4, 2.5, true},   {4, 4, 2.5000001, false}, {0, 0, 5.79, true}, {0, 0, 5.8, false},
      {1, 11, 15, true},   {1, 1, 15.0001, false},   {1, 11, 15.0001, false}, {2, 6, 8.74, true},
      {0, 0, 0, true},
  };
  // Equality counts as narrow: kinds 1 and 11 take 7.5 + 7.5 = 15, so 15 is narrow and 15.0001 is
  // not. Two arrows take about 5.7956, which separates 5.79 from 5.8.
  for (const auto& c : cases) {
    EXPECT_EQ(IsNarrow(PrepareEndMarkers(Markers(c.start, c.end), 1, 0), c.length), c.narrow)
        << c.start << " " << c.end << " " << c.length;
  }
}

}  // namespace
