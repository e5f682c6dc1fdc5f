// The one scaling of the dialog: the form's 96-DPI places and font heights in the window's
// pixels, and the saved position back and forth.
#include "app/win32/dpi_scaling.h"

#include <gtest/gtest.h>

#include <limits>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

struct PlaceCase {
  int dpi;
  Place form;
  Place window;
};

// Each edge scaled: the width is what lies between the scaled edges, not the width scaled.
TEST(DpiScaling, ScalesEachEdgeOfAPlace) {
  const PlaceCase cases[] = {
      {96, {8, 184, 145, 41}, {8, 184, 145, 41}},
      {120, {8, 184, 145, 41}, {10, 230, 181, 51}},    // right 191.25 -> 191, bottom 281.25 -> 281
      {144, {8, 184, 145, 41}, {12, 276, 218, 62}},    // right 229.5 -> 230, bottom 337.5 -> 338
      {144, {200, 348, 57, 21}, {300, 522, 86, 32}},   // right 385.5 -> 386, bottom 553.5 -> 554
      {192, {312, 0, 177, 225}, {624, 0, 354, 450}},
      {168, {1, 445, 492, 16}, {2, 779, 861, 28}},     // left 1.75 -> 2, right 862.75 -> 863
  };
  for (const PlaceCase& c : cases) {
    const Place got = DpiScaling(c.dpi).Scale(c.form);
    EXPECT_EQ(got.left, c.window.left) << c.dpi;
    EXPECT_EQ(got.top, c.window.top) << c.dpi;
    EXPECT_EQ(got.width, c.window.width) << c.dpi;
    EXPECT_EQ(got.height, c.window.height) << c.dpi;
  }
}

// Panel1 ends where Panel2 begins, and the buttons' panel ends at the client area's edge, at
// every scale a monitor may have.
TEST(DpiScaling, PlacesThatTouchStillTouch) {
  const Place panel1{0, 0, 494, 462};
  const Place panel2{0, 462, 494, 41};
  const Place client{0, 0, 494, 503};
  for (int dpi = 72; dpi <= 480; ++dpi) {
    const DpiScaling scaling(dpi);
    const Place upper = scaling.Scale(panel1);
    const Place lower = scaling.Scale(panel2);
    EXPECT_EQ(upper.top + upper.height, lower.top) << dpi;
    EXPECT_EQ(lower.top + lower.height, scaling.Scale(client).height) << dpi;
  }
}

TEST(DpiScaling, FontHeights) {
  const struct {
    int dpi, tahoma, gothic;
  } cases[] = {{96, 13, 11}, {120, 16, 14}, {144, 20, 17}, {192, 26, 22}};
  for (const auto& c : cases) {
    EXPECT_EQ(DpiScaling(c.dpi).FontHeight(13), c.tahoma) << c.dpi;
    EXPECT_EQ(DpiScaling(c.dpi).FontHeight(11), c.gothic) << c.dpi;
  }
}

// A position saved in 96-DPI units, put on the screen and read back without the window
// having moved, is saved as it was: OK without moving never shifts the window.
TEST(DpiScaling, SavedPositionComesBackUnchanged) {
  for (int dpi : {96, 108, 120, 125, 144, 168, 192, 240, 288, 384}) {
    const DpiScaling system(dpi);
    for (int saved = -20000; saved <= 20000; ++saved) {
      ASSERT_EQ(system.Unscale(system.Scale(saved)), saved) << dpi;
    }
  }
  EXPECT_EQ(DpiScaling(144).Scale(50), 75);
  EXPECT_EQ(DpiScaling(144).Unscale(75), 50);
}

// A position edited by hand may hold anything an int holds: it is held at the end of the
// range, never turned into -1 (MulDiv's answer to an overflow) or an overflow.
TEST(DpiScaling, ValuesBeyondIntAreHeldAtItsEnds) {
  constexpr int kMost = (std::numeric_limits<int>::max)();
  constexpr int kLeast = (std::numeric_limits<int>::min)();
  EXPECT_EQ(DpiScaling(144).Scale(kMost), kMost);
  EXPECT_EQ(DpiScaling(144).Scale(kLeast), kLeast);
  EXPECT_EQ(DpiScaling(192).Scale(kMost / 2 + 1), kMost);
  EXPECT_EQ(DpiScaling(72).Unscale(kMost), kMost);
  const Place beyond = DpiScaling(144).Scale(Place{kMost - 10, 0, 100, 10});
  EXPECT_EQ(beyond.left, kMost);
  EXPECT_EQ(beyond.width, 0);
}

TEST(DpiScaling, NoDpiCountsAs96) {
  EXPECT_EQ(DpiScaling(0).Dpi(), 96);
  EXPECT_EQ(DpiScaling(-144).Scale(100), 100);
}

#ifdef _WIN32
// Rounded as the system's MulDiv rounds, wherever MulDiv has an answer.
TEST(DpiScaling, RoundsAsMulDiv) {
  for (int dpi : {72, 96, 107, 120, 144, 168, 192, 288}) {
    const DpiScaling scaling(dpi);
    for (int value = -3000; value <= 3000; ++value) {
      ASSERT_EQ(scaling.Scale(value), MulDiv(value, dpi, 96)) << value << " at " << dpi;
      ASSERT_EQ(scaling.Unscale(value), MulDiv(value, 96, dpi)) << value << " at " << dpi;
    }
  }
}
#endif

}  // namespace
