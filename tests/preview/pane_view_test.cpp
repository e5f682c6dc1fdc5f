// The preview pane's view: fitted to what there is to see, zoomed about the cursor, panned
// with it, held within its limits, and segments cut to the pane before they are drawn.
#include "preview/pane_view.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The pane is wider than it is high, so mixing up the two sides changes the expected numbers.
constexpr double kWidth = 400;
constexpr double kHeight = 300;

// Two equal points give an extent of no size, which the single-point case below relies on.
SceneExtent Extent(double x1, double y1, double x2, double y2) {
  SceneExtent extent;
  extent.Add({x1, y1});
  extent.Add({x2, y2});
  return extent;
}

TEST(PaneView, FitShowsTheWholeExtentWithItsMarginCentred) {
  // With the margin the extent is 110 by 60. The width needs 110 / 400 = 0.275 units per pixel and
  // the height 60 / 300 = 0.2. The larger one wins, because the smaller would cut off the sides.
  const PaneView view = FitPaneView(Extent(0, 0, 100, 50), 1, kWidth, kHeight);
  EXPECT_DOUBLE_EQ(view.centre_x, 50);
  EXPECT_DOUBLE_EQ(view.centre_y, 25);
  // 100 wide with a margin of 5 on each side fills the 400 pixels.
  EXPECT_DOUBLE_EQ(view.units_per_pixel, 110.0 / 400);
  EXPECT_NEAR(view.PixelX(-5, kWidth), 0, 1e-9);
  EXPECT_NEAR(view.PixelX(105, kWidth), kWidth, 1e-9);
  EXPECT_GT(view.PixelY(50, kHeight), 0);  // y up: the top of the drawing is near the top of the pane
  EXPECT_LT(view.PixelY(0, kHeight), kHeight);
  EXPECT_LT(view.PixelY(50, kHeight), view.PixelY(0, kHeight));
  // A tall extent is fitted by its height.
  EXPECT_DOUBLE_EQ(FitPaneView(Extent(0, 0, 10, 1000), 1, kWidth, kHeight).units_per_pixel, 1100.0 / kHeight);
  // A single point at 1:100 shows 10 paper millimetres around it.
  EXPECT_DOUBLE_EQ(FitPaneView(Extent(7, 7, 7, 7), 100, kWidth, kHeight).units_per_pixel, 1100.0 / kHeight);
}

TEST(PaneView, ZoomKeepsThePointUnderTheCursor) {
  const PaneView fitted = FitPaneView(Extent(-300, 20, 900, 780), 1, kWidth, kHeight);
  // The cursor positions cover points near the corners, the exact middle of the pane (200, 150)
  // and a fractional pixel. The last factor, 0.64, undoes two steps of 1.25 at once.
  const struct {
    double factor, px, py;
  } rows[] = {{1.25, 10, 290}, {0.8, 399, 0}, {4, 200, 150}, {1 / 1.25 / 1.25, 123.5, 77.25}};
  for (const auto& row : rows) {
    // The drawing point under the cursor is taken before the zoom; afterwards it must fall on the
    // same pixel. A factor above 1 zooms in, so it divides the units per pixel: this fit gives
    // 1320 / 400 = 3.3, and factor 4 makes it 0.825.
    const double x = fitted.DrawingX(row.px, kWidth), y = fitted.DrawingY(row.py, kHeight);
    const PaneView zoomed = ZoomPaneView(fitted, row.factor, row.px, row.py, kWidth, kHeight);
    EXPECT_NEAR(zoomed.PixelX(x, kWidth), row.px, 1e-9) << row.factor;
    EXPECT_NEAR(zoomed.PixelY(y, kHeight), row.py, 1e-9) << row.factor;
    EXPECT_NEAR(zoomed.units_per_pixel, fitted.units_per_pixel / row.factor, 1e-12) << row.factor;
    // Zooming back about the same pixel must restore the centre too, or it would drift as the user
    // zooms in and out.
    const PaneView back = ZoomPaneView(zoomed, 1 / row.factor, row.px, row.py, kWidth, kHeight);
    EXPECT_NEAR(back.centre_x, fitted.centre_x, 1e-9);
    EXPECT_NEAR(back.centre_y, fitted.centre_y, 1e-9);
  }
}

TEST(PaneView, ZoomAndPanStayWithinLimits) {
  PaneView view = FitPaneView(Extent(0, 0, 1, 1), 1, kWidth, kHeight);
  // 1.25 to the power 400 is about 10 to the power 38, so the loop runs well past the limit and
  // the view must stay exactly on it.
  for (int i = 0; i < 400; ++i) view = ZoomPaneView(view, 1.25, 17, 230, kWidth, kHeight);
  EXPECT_DOUBLE_EQ(view.units_per_pixel, kFinestUnitsPerPixel);
  for (int i = 0; i < 800; ++i) view = ZoomPaneView(view, 0.8, 17, 230, kWidth, kHeight);
  EXPECT_DOUBLE_EQ(view.units_per_pixel, kCoarsestUnitsPerPixel);
  for (int i = 0; i < 100; ++i) view = PanPaneView(view, 1e6, -1e6);
  EXPECT_TRUE(std::isfinite(view.centre_x) && std::fabs(view.centre_x) <= 4e10);
  EXPECT_TRUE(std::isfinite(view.centre_y) && std::fabs(view.centre_y) <= 4e10);
  // A factor of zero or NaN must leave the scale as it is; dividing by it would give an infinite
  // or NaN scale.
  EXPECT_DOUBLE_EQ(ZoomPaneView(view, 0, 1, 1, kWidth, kHeight).units_per_pixel, view.units_per_pixel);
  EXPECT_DOUBLE_EQ(ZoomPaneView(view, NAN, 1, 1, kWidth, kHeight).units_per_pixel, view.units_per_pixel);
}

TEST(PaneView, DraggingMovesTheDrawingWithTheCursor) {
  const PaneView fitted = FitPaneView(Extent(0, 0, 100, 50), 1, kWidth, kHeight);
  const double x = fitted.DrawingX(100, kWidth), y = fitted.DrawingY(80, kHeight);
  // The shift is in pixels with y downwards, so (30, -12) takes the point from pixel (100, 80) to
  // (130, 68).
  const PaneView panned = PanPaneView(fitted, 30, -12);
  EXPECT_NEAR(panned.PixelX(x, kWidth), 130, 1e-9);
  EXPECT_NEAR(panned.PixelY(y, kHeight), 68, 1e-9);
}

TEST(PaneView, SegmentsAreCutToTheBox) {
  // The cut ends keep the direction of the segment. "past a corner" runs along x + y = 1, so it
  // enters the box at (0, 1) and leaves at (1, 0).
  const struct {
    const char* what;
    double x1, y1, x2, y2;
    bool kept;
    double cx1, cy1, cx2, cy2;
  } rows[] = {
      {"inside", 1, 2, 3, 4, true, 1, 2, 3, 4},
      {"across", -10, 5, 20, 5, true, 0, 5, 10, 5},
      {"diagonal in from a corner", -5, -5, 5, 5, true, 0, 0, 5, 5},
      {"beside", 11, 0, 11, 10, false, 0, 0, 0, 0},
      {"past a corner", -1, 2, 2, -1, true, 0, 1, 1, 0},
      {"far out on both sides", -1e15, 5, 1e15, 5, true, 0, 5, 10, 5},
      {"not a number", NAN, 5, 1, 5, false, 0, 0, 0, 0},
  };
  for (const auto& row : rows) {
    // ClipSegment writes the cut ends back into its arguments, so it works on copies of the row.
    double x1 = row.x1, y1 = row.y1, x2 = row.x2, y2 = row.y2;
    ASSERT_EQ(ClipSegment(x1, y1, x2, y2, 0, 0, 10, 10), row.kept) << row.what;
    // For a dropped segment the coordinates are not compared, and the zeros in those rows are only
    // fillers.
    if (!row.kept) continue;
    EXPECT_NEAR(x1, row.cx1, 1e-9) << row.what;
    EXPECT_NEAR(y1, row.cy1, 1e-9) << row.what;
    EXPECT_NEAR(x2, row.cx2, 1e-9) << row.what;
    EXPECT_NEAR(y2, row.cy2, 1e-9) << row.what;
  }
}

}  // namespace
