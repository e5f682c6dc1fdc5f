#include "app/window_placement.h"

#include <algorithm>
#include <cstdint>

#include "util/int_range.h"

// Sums of screen coordinates and sizes are taken in 64 bits and held in an int again: a
// remembered position may be anything an int holds.

namespace {

// The start of a span of `length` moved the least so that the span lies in [low, high);
// at `low` when it is longer than that.
int IntoSpan(int start, int length, int low, int high) {
  const std::int64_t last_start = std::int64_t{high} - length;
  return HeldInInt(std::max<std::int64_t>(low, std::min<std::int64_t>(start, last_start)));
}

}  // namespace

ScreenRect TitleBarAt(WindowPosition position, WindowSize size, int title_height) {
  return {position.left, position.top, HeldInInt(std::int64_t{position.left} + std::max(size.width, 0)),
          HeldInInt(std::int64_t{position.top} + std::max(title_height, 0))};
}

bool TitleBarReachable(const ScreenRect& title_bar, const ScreenRect& work_area) {
  const std::int64_t middle_row = title_bar.top + (std::int64_t{title_bar.bottom} - title_bar.top) / 2;
  if (middle_row < work_area.top || middle_row >= work_area.bottom) return false;
  const std::int64_t inside = std::int64_t{std::min(title_bar.right, work_area.right)} - std::max(title_bar.left, work_area.left);
  const std::int64_t width = std::int64_t{title_bar.right} - title_bar.left;
  return inside >= std::min<std::int64_t>(kTitleBarGrip, width) && inside > 0;
}

WindowPosition PlaceInWorkArea(WindowPosition saved, WindowSize size, int title_height, const ScreenRect& work_area) {
  if (TitleBarReachable(TitleBarAt(saved, size, title_height), work_area)) return saved;
  return {IntoSpan(saved.left, std::max(size.width, 0), work_area.left, work_area.right),
          IntoSpan(saved.top, std::max(size.height, 0), work_area.top, work_area.bottom)};
}
