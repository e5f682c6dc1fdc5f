// The one place that turns the form's pixels into the window's. The form is laid out in
// pixels at 96 DPI (its places, its font heights); on a screen of another scale the window
// is drawn at its own DPI, and every place and size is that 96-DPI value scaled by
// dpi / 96. The window holds one DpiScaling for its DPI and makes a new one when the DPI
// changes (WM_DPICHANGED); code that places a control, sizes a font or lays out a pane
// takes the window's DpiScaling and asks nothing of the system.
//
// How a control or a pane uses it: keep its place as the form's 96-DPI Place (relative to
// the client area), and whenever the window lays itself out, give it
// `scaling.Scale(place)` in window pixels; a font of N pixels is made with the character
// height `scaling.FontHeight(N)`; a length of its own (an inner margin, a line's width, a
// row of an owner-drawn list) is `scaling.Scale(length)`. Never keep a scaled value across
// a change of DPI: lay out again from the 96-DPI values.
//
// Plain arithmetic without a system header, so the tests run it in every build.
#pragma once

#include <cstdint>

#include "util/int_range.h"

// Left, top, width and height: in the form's 96-DPI pixels, or, once scaled, in the
// window's pixels.
struct Place {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

class DpiScaling {
 public:
  static constexpr int kFormDpi = 96;

  // A DPI of 0 or less (a system that could not say) counts as 96.
  explicit constexpr DpiScaling(int dpi = kFormDpi) : dpi_(dpi > 0 ? dpi : kFormDpi) {}

  constexpr int Dpi() const { return dpi_; }

  // A 96-DPI coordinate or length in the window's pixels: value * dpi / 96 rounded as
  // MulDiv(value, dpi, 96) rounds it, half away from zero. A result beyond int is held at
  // its end (where MulDiv would answer -1).
  constexpr int Scale(int value) const { return Ratio(value, dpi_, kFormDpi); }

  // A rectangle edge by edge: left and top scaled, right = Scale(left + width) and bottom
  // = Scale(top + height), so controls that touch at 96 DPI still touch and none overlaps.
  constexpr Place Scale(Place form) const {
    const int left = Scale(form.left);
    const int top = Scale(form.top);
    return {left, top, Scale(Sum(form.left, form.width)) - left, Scale(Sum(form.top, form.height)) - top};
  }

  // The character height in window pixels of a font the form gives `form_pixels` high.
  constexpr int FontHeight(int form_pixels) const { return Scale(form_pixels); }

  // Window pixels back in 96-DPI pixels, rounded the same way: Unscale(Scale(v)) == v for
  // every v at any DPI of 96 or more.
  constexpr int Unscale(int pixels) const { return Ratio(pixels, kFormDpi, dpi_); }

 private:
  static constexpr int Sum(int a, int b) { return HeldInInt(std::int64_t{a} + b); }

  static constexpr int Ratio(int value, int multiplier, int divisor) {
    const std::int64_t product = std::int64_t{value} * multiplier;
    const std::int64_t half = divisor / 2;
    return HeldInInt((product >= 0 ? product + half : product - half) / divisor);
  }

  int dpi_;
};
