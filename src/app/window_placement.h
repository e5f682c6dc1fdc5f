// Where the settings dialog opens. The settings file remembers the window's last place, but
// the screen may have changed since (a second monitor unplugged, a smaller screen, a file
// edited by hand): a place where the drafter cannot take hold of the title bar is moved
// into the work area of the nearest monitor. Pure arithmetic on screen pixels; the Win32
// front-end finds the monitor.
#pragma once

#include "app/dialog_view.h"

// A rectangle of the screen in pixels; right and bottom lie just outside it.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct WindowSize {
  int width = 0;  // the whole frame, borders and title bar included
  int height = 0;
};

// Of the title bar this much, along its middle row, must lie in the work area: enough to
// take hold of it with the mouse beside the caption buttons.
inline constexpr int kTitleBarGrip = 100;

// The title bar of a window whose frame has its top left corner at `position`: the frame's
// top `title_height` pixels (top border and caption). Edges beyond the range of int are
// held at its end.
ScreenRect TitleBarAt(WindowPosition position, WindowSize size, int title_height);

// True when the title bar's middle row lies in the work area over at least kTitleBarGrip
// pixels, or over its whole width when the bar is narrower than that.
bool TitleBarReachable(const ScreenRect& title_bar, const ScreenRect& work_area);

// The place the window opens at: `saved` itself when the title bar is reachable there;
// otherwise the place nearest to `saved` at which the whole window lies in the work area
// (against its left or top edge when the window is wider or higher than the work area).
WindowPosition PlaceInWorkArea(WindowPosition saved, WindowSize size, int title_height, const ScreenRect& work_area);
