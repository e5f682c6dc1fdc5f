// The run's drawing commands. Every line, point, marker and text goes out with the attribute
// flag "z3" before it (the mark of dimension geometry, which a later run skips when it
// collects points); a dimension entity goes out without it.
//
// The run lays its stack out twice: first into an output that only checks, then, when every
// number was finite, into the answer. A coordinate, scale, angle or shown length that is not
// finite (a sum that overflowed near the limits of the double range) cannot be drawn, and
// "INF" in the answer would be no number the host reads; a run that meets one writes
// nothing at all rather than an answer with dimensions missing.
#pragma once

#include <initializer_list>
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
  // Writes into jg's output buffer.
  explicit DimOutput(TJGdata& jg) : jg_(&jg) {}
  // Writes nothing; only notes whether every number it is given is finite.
  static DimOutput CheckOnly() { return DimOutput(); }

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
  // The length a dimension line shows in its text: written as text, it must be finite too.
  void ShownLength(double length);

  // False once any number given was not finite (a writing output left such an entity out).
  bool EveryNumberFinite() const { return all_finite_; }

 private:
  DimOutput() = default;
  // Notes the numbers; true when they are finite and there is a buffer to write to.
  bool Writes(std::initializer_list<double> numbers);

  TJGdata* jg_ = nullptr;
  bool all_finite_ = true;
};
