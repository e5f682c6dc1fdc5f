// The run's drawing commands. Every line, point, marker and text goes out with the attribute
// flag "z3" before it (the mark of dimension geometry, which a later run skips when it
// collects points); a dimension entity goes out without it.
//
// An entity with a coordinate, scale or angle that is not finite (a sum that overflowed near
// the limits of the double range) is dropped whole, flag included: the host cannot draw it,
// and "INF" in the answer would be no number it reads.
#pragma once

#include <string_view>

class TJGdata;

// A text type for the dimension texts: its number (0 the free size) and its size in paper mm.
struct DimTextType {
  int number = 1;
  double width = 3;
  double height = 3;
  double spacing = 0;
  int colour = 2;
};

class DimOutput {
 public:
  explicit DimOutput(TJGdata& jg) : jg_(jg) {}

  // All points in drawing coordinates.
  void Line(double x1, double y1, double x2, double y2);
  void Point(double x, double y);
  void Mark(double x, double y, double scale, double angle, int code);
  // A "cs" text at (x, y) along the direction (dx, dy).
  void Text(double x, double y, double dx, double dy, std::u16string_view text);
  void Dimension(double lx1, double ly1, double lx2, double ly2, double tx, double ty, double dx, double dy,
                 std::u16string_view text);
  // The text type and base point 0 for the texts that follow.
  void TextType(const DimTextType& type);
  void TextBasePoint();

 private:
  TJGdata& jg_;
};
