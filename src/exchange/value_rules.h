// The rules that the output commands and the in-memory appenders share: which values the
// host accepts, what replaces the others, and when geometry is degenerate.
#pragma once

#include <cmath>
#include <cstdint>

#include "exchange/jg_data.h"
#include "util/geometry.h"

inline constexpr int kRGBColour = 10;  // the colour number whose colour is an RGB value
inline constexpr int kMaxTextType = 10;

inline bool OutsideRange(int value, int low, int high) { return value < low || value > high; }

// 32-bit addition that wraps like the host's Integer arithmetic, without overflow.
inline int WrappingAdd(int value, int addend) {
  return static_cast<int>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(addend));
}

// -1 is the host's own width; anything outside 0 to 30000 is 0.
inline int WidthOrZero(int wid, int host_width) {
  if (wid == -1) wid = host_width;
  return OutsideRange(wid, 0, 30000) ? 0 : wid;
}

inline int BasePointOrZero(int mbs) { return OutsideRange(mbs, 0, 8) ? 0 : mbs; }

inline int RGBOrZero(int rgb) { return OutsideRange(rgb, 0, 16777215) ? 0 : rgb; }

// Red, green and blue packed, each outside 0 to 255 replaced by 0 on its own.
inline int PackedComponentsOrZero(int r, int g, int b) {
  auto component = [](int c) { return OutsideRange(c, 0, 255) ? 0 : c; };
  return PackRGB(component(r), component(g), component(b));
}

// Marker codes the host draws are -7 to 11; any other is -3.
inline int MarkCodeOrFallback(int cod) { return OutsideRange(cod, -7, 11) ? -3 : cod; }

inline bool NearZero(double value) { return std::fabs(value) <= kTolerance; }

// A scale of (nearly) zero would hide the marker: it is 1.
inline double MarkScaleOrOne(double bai) { return NearZero(bai) ? 1 : bai; }

// Two points are the same when both coordinates differ by less than the tolerance; a
// difference of exactly the tolerance keeps them apart.
inline bool SamePoint(double ax, double ay, double bx, double by) {
  return std::fabs(ax - bx) < kTolerance && std::fabs(ay - by) < kTolerance;
}

inline bool ValidRadius(double r) { return r > kTolerance; }

inline bool ValidCircularSolidCode(int cod) { return cod == -1 || cod == 0 || cod == 5 || cod == 100; }

inline bool ValidEllipticSolidCode(int cod) { return cod == 0 || cod == 100; }

// An inner radius strictly between the tolerance and the outer radius less the tolerance.
inline bool ValidRing(double r, double ri) { return ri > kTolerance && ri < r - kTolerance; }

// What a quadrilateral P1 P2 P3 P4 is drawn as. Two neighbouring corners in one place leave
// the triangle of the other three; opposite corners in one place leave nothing. The tests
// run in this order and the first that applies decides.
struct QuadrilateralShape {
  enum Kind { kQuadrilateral, kTriangle, kNothing } kind;
  int corners[3];  // for a triangle: the 0-based corners it keeps, in order
};

inline QuadrilateralShape ShapeOfQuadrilateral(const double (&x)[4], const double (&y)[4]) {
  auto same = [&x, &y](int a, int b) { return SamePoint(x[a], y[a], x[b], y[b]); };
  if (same(0, 1)) return {QuadrilateralShape::kTriangle, {0, 2, 3}};
  if (same(0, 2)) return {QuadrilateralShape::kNothing, {}};
  if (same(0, 3)) return {QuadrilateralShape::kTriangle, {0, 1, 2}};
  if (same(1, 2)) return {QuadrilateralShape::kTriangle, {0, 1, 3}};
  if (same(1, 3)) return {QuadrilateralShape::kNothing, {}};
  if (same(2, 3)) return {QuadrilateralShape::kTriangle, {0, 1, 2}};
  return {QuadrilateralShape::kQuadrilateral, {}};
}

// A text type outside 0 to 10 falls back to the host's own, and to the host's free size
// and colour when that is the free size (0).
struct TextType {
  int number;
  double width, height, spacing;
  int colour;
};

inline TextType TextTypeOrHosts(TextType asked, const TJGdata& data) {
  if (!OutsideRange(asked.number, 0, kMaxTextType)) return asked;
  if (data.CurMjs != 0) return {data.CurMjs, asked.width, asked.height, asked.spacing, asked.colour};
  return {0, data.CurMjsW, data.CurMjsH, data.CurMjsD, data.CurMjsC};
}
