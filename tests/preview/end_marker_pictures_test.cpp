// The pictures the end-marker lists draw beside their items (app/end_marker_pictures.h): the
// far end of a line the run writes with the item, in the preview's shapes, and the code.
#include "app/end_marker_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "app/end_marker_items.h"
#include "preview/marker_shapes.h"
#include "util/number_text.h"

namespace {

constexpr double kNear = 1e-9;

// The shapes of a layer that lie wholly at the far end (right of the line's middle).
std::vector<SceneShape> FarEnd(const SceneLayer& layer, SceneKind kind) {
  std::vector<SceneShape> shapes;
  for (const SceneShape& shape : layer[kind].shapes) {
    bool far = true;
    for (const SceneOutline& outline : shape.outlines) {
      for (const ScenePoint& p : outline.points) far = far && p.x > -kPictureLineLength / 2;
    }
    if (far) shapes.push_back(shape);
  }
  return shapes;
}

void ExpectSameOutlines(const SceneShape& shown, const SceneShape& expected) {
  EXPECT_EQ(shown.fill, expected.fill);
  ASSERT_EQ(shown.outlines.size(), expected.outlines.size());
  for (std::size_t i = 0; i < shown.outlines.size(); ++i) {
    const SceneOutline& a = shown.outlines[i];
    const SceneOutline& b = expected.outlines[i];
    EXPECT_EQ(a.closed, b.closed);
    EXPECT_NEAR(a.radius, b.radius, kNear);
    ASSERT_EQ(a.points.size(), b.points.size());
    for (std::size_t k = 0; k < a.points.size(); ++k) {
      EXPECT_NEAR(a.points[k].x, b.points[k].x, kNear);
      EXPECT_NEAR(a.points[k].y, b.points[k].y, kNear);
    }
  }
}

// The rightmost point of the far end's shapes, and the farthest from the line.
void ExpectBox(const EndMarkerPicture& picture) {
  double right = -1e9, reach = 0;
  for (const SceneGroup& group : picture.shapes.groups) {
    for (const SceneShape& shape : group.shapes) {
      for (const SceneOutline& outline : shape.outlines) {
        for (const ScenePoint& p : outline.points) {
          right = std::max(right, p.x + outline.radius);
          reach = std::max(reach, std::fabs(p.y) + outline.radius);
        }
      }
    }
  }
  EXPECT_NEAR(picture.right, right, kNear);
  EXPECT_NEAR(picture.reach, reach, kNear);
}

}  // namespace

// Items 1 to 11: the dimension line, and at its far end, pointing outwards, the preview's
// shape of the marker code the item writes, which is the code the picture names.
TEST(EndMarkerPictures, EachPointMarkerItemShowsItsMarkerAtTheFarEndAndItsCode) {
  for (int item = 1; item < kEndMarkerItems; ++item) {
    SCOPED_TRACE(item);
    const EndMarkerPicture picture = EndMarkerItemPicture(item);
    EXPECT_EQ(picture.code, IntToText(item));
    const std::vector<SceneShape> markers = FarEnd(picture.shapes, SceneKind::kMarkers);
    ASSERT_EQ(markers.size(), 1u);
    ExpectSameOutlines(markers[0], MarkerShape(item, {0, 0}, 1, 0));
    EXPECT_EQ(picture.shapes[SceneKind::kMarkers].shapes.size(), 2u) << "one at each end";
    ASSERT_EQ(picture.shapes[SceneKind::kLines].shapes.size(), 1u) << "the dimension line";
    const std::vector<ScenePoint>& line = picture.shapes[SceneKind::kLines].shapes[0].outlines[0].points;
    EXPECT_NEAR(line.front().x, -kPictureLineLength, kNear);
    EXPECT_NEAR(line.back().x, 0, kNear);
    ExpectBox(picture);
  }
}

// Item 0, the line arrow: no marker and no code, two strokes of 3 mm at 15 degrees from the
// far end back along the line.
TEST(EndMarkerPictures, TheLineArrowIsTwoStrokesAndNoCode) {
  const EndMarkerPicture picture = EndMarkerItemPicture(0);
  EXPECT_EQ(picture.code, u"");
  EXPECT_TRUE(picture.shapes[SceneKind::kMarkers].shapes.empty());
  const std::vector<SceneShape> strokes = FarEnd(picture.shapes, SceneKind::kLines);
  ASSERT_EQ(strokes.size(), 2u);
  const double along = -3 * std::cos(15 * 3.14159265358979323846 / 180);
  const double across = 3 * std::sin(15 * 3.14159265358979323846 / 180);
  double sides = 0;
  for (const SceneShape& stroke : strokes) {
    const std::vector<ScenePoint>& points = stroke.outlines[0].points;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].x, 0, kNear);
    EXPECT_NEAR(points[0].y, 0, kNear);
    EXPECT_NEAR(points[1].x, along, 1e-6);
    EXPECT_NEAR(std::fabs(points[1].y), across, 1e-6);
    sides += points[1].y;
  }
  EXPECT_NEAR(sides, 0, 1e-6) << "one stroke on each side of the line";
  EXPECT_NEAR(picture.right, 0, kNear);
  ExpectBox(picture);
}

// Where each picture ends on the right, and how far a point marker reaches across at marker
// scale 1. The two triangles draw alike: only their codes differ.
TEST(EndMarkerPictures, SizesAndTheTwoTriangles) {
  const struct {
    int item;
    double right;
  } rows[] = {{1, 0}, {2, 1.25}, {4, 1.25}, {6, 0}, {9, 0}, {10, 1.25 * std::sqrt(2.0)}, {11, 0}};
  for (const auto& row : rows) EXPECT_NEAR(EndMarkerItemPicture(row.item).right, row.right, kNear) << row.item;
  EXPECT_NEAR(2 * EndMarkerItemPicture(2).reach, kPointMarkerSize, kNear);

  const EndMarkerPicture first = EndMarkerItemPicture(1);
  const EndMarkerPicture last = EndMarkerItemPicture(11);
  EXPECT_EQ(kEndMarkerItemTexts[1], kEndMarkerItemTexts[11]);
  ExpectSameOutlines(FarEnd(first.shapes, SceneKind::kMarkers).at(0), FarEnd(last.shapes, SceneKind::kMarkers).at(0));
  EXPECT_NE(first.code, last.code);
}
