/*
 * Checks where PlaceInWorkArea opens a dialog from its saved position. A position comes back
 * unchanged while at least 100 pixels of the title bar's width and its middle row lie in the work
 * area. Otherwise left and top are both clamped so that the window fits, and the area's top left
 * corner wins when the window is too large. TitleBarAt and TitleBarReachable are also called
 * directly, for a bar near the end of int.
 */
#include "app/window_placement.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A dialog of 500 x 535 pixels with a title bar of 25, on a screen of 1024 x 768 whose
// work area leaves 40 pixels at the bottom for a taskbar.
constexpr WindowSize kDialog{500, 535};
// Half of 25 in whole numbers is 12, so a top of 715 puts the middle row on 727, the last row of
// kWork.
constexpr int kTitle = 25;
constexpr ScreenRect kWork{0, 0, 1024, 728};
constexpr int kMax = (std::numeric_limits<int>::max)();
constexpr int kMin = std::numeric_limits<int>::min();

struct Case {
  const char* what;
  WindowPosition saved;
  WindowPosition opens;
};

}  // namespace

TEST(WindowPlacement, KeepsAReachableTitleBarAndOtherwiseMovesTheLeast) {
  // A window that has to move ends up from 0 to 1024 - 500 = 524 across and from 0 to 728 - 535 =
  // 193 down.
  const Case cases[] = {
      {"wholly inside", {50, 50}, {50, 50}},
      {"touching the bottom right corner", {524, 193}, {524, 193}},
      {"hanging over the right edge, title bar in reach", {800, 300}, {800, 300}},
      {"exactly the grip left on the right", {924, 300}, {924, 300}},
      {"one pixel less than the grip", {925, 300}, {524, 193}},
      {"exactly the grip left on the left", {-400, 300}, {-400, 300}},
      {"one pixel less on the left", {-401, 300}, {0, 193}},
      {"title bar's middle row on the top edge", {100, -12}, {100, -12}},
      {"title bar's middle row above it", {100, -13}, {100, 0}},
      {"title bar's middle row on the last row", {100, 715}, {100, 715}},
      {"title bar's middle row in the taskbar", {100, 716}, {100, 193}},
      {"far beyond the bottom right", {5000, 5000}, {524, 193}},
      {"far beyond the top left", {-3000, -2000}, {0, 0}},
      {"beyond the right only", {3000, 100}, {524, 100}},
      {"the ends of int", {kMax, kMin}, {524, 0}},
      {"the other ends of int", {kMin, kMax}, {0, 193}},
  };
  for (const Case& c : cases) {
    const WindowPosition got = PlaceInWorkArea(c.saved, kDialog, kTitle, kWork);
    EXPECT_EQ(got.left, c.opens.left) << c.what;
    EXPECT_EQ(got.top, c.opens.top) << c.what;
  }
}

TEST(WindowPlacement, AWindowLargerThanTheWorkAreaShowsItsTopLeft) {
  const ScreenRect small{100, 50, 400, 300};
  // Fitting the far edges would give 400 - 500 = -100 and 300 - 535 = -235, so the area's own left
  // and top take precedence.
  const WindowPosition got = PlaceInWorkArea({2000, 2000}, kDialog, kTitle, small);
  EXPECT_EQ(got.left, 100);
  EXPECT_EQ(got.top, 50);
}

TEST(WindowPlacement, ASecondMonitorCountsByItsOwnWorkArea) {
  // A monitor to the left of the main one, with negative coordinates.
  const ScreenRect left_monitor{-1280, 0, 0, 1024};
  EXPECT_EQ(PlaceInWorkArea({-900, 200}, kDialog, kTitle, left_monitor).left, -900);
  // The window's right edge is at -1200, so 80 pixels of the title bar show, less than the grip of
  // 100. The lowest top that fits is 1024 - 535 = 489.
  const WindowPosition got = PlaceInWorkArea({-1700, 900}, kDialog, kTitle, left_monitor);
  EXPECT_EQ(got.left, -1280);
  EXPECT_EQ(got.top, 489);
}

TEST(WindowPlacement, TheTitleBarIsHeldInTheRangeOfInt) {
  // Adding the width of 500 and the title height of 25 would both leave the range of int, so the
  // edges must stop at kMax instead of wrapping round.
  const ScreenRect bar = TitleBarAt({kMax - 10, kMax - 5}, kDialog, kTitle);
  EXPECT_EQ(bar.right, kMax);
  EXPECT_EQ(bar.bottom, kMax);
  EXPECT_FALSE(TitleBarReachable(bar, kWork));
}
