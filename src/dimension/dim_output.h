// The run's drawing commands, laid out into a scratch buffer before anything is written.
//
// The run lays its stack out once, into a DimOutput. A coordinate, scale, angle or shown
// length that is not finite (a sum that overflowed near the limits of the double range)
// cannot be drawn, and "INF" in the answer would be no number the host reads; a run that
// meets one writes nothing at all rather than an answer with dimensions missing. So the
// buffer is written into the answer (WriteTo) only when every number in it was finite.
//
// Written, every line, point, marker and text goes out with the attribute flag "z3" before
// it (the mark of dimension geometry, which a later run skips when it collects points); a
// dimension entity goes out without it. The preview reads the same commands (Commands) and
// draws them as the answer would read back, so it never writes into anyone's answer.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class TJGdata;

// A text type for the dimension texts: its number (0 the free size) and its size in paper mm.
struct DimTextType {
  int number = 1;
  double width = 3;
  double height = 3;
  double spacing = 0;
  int colour = 2;
};

// One command of the stack. Points are in drawing coordinates.
struct DimCommand {
  enum class Kind : std::uint8_t {
    kLine,           // numbers: x1 y1 x2 y2
    kPoint,          // x y
    kMark,           // x y scale angle; code: the marker code
    kText,           // x y dx dy: a "cs" text at (x, y) along (dx, dy); text
    kDimension,      // lx1 ly1 lx2 ly2 tx ty dx dy; text
    kTextType,       // width height spacing; code: the number; colour
    kTextBasePoint,  // base point 0 for the texts that follow
  };
  Kind kind = Kind::kLine;
  int code = 0;
  int colour = 0;
  std::uint32_t text_start = 0;  // the text: units text_start .. text_start + text_size of the buffer's texts
  std::uint32_t text_size = 0;
  double numbers[8] = {};
};

class DimOutput {
 public:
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

  // False once any number given was not finite; the commands after it are not kept.
  bool EveryNumberFinite() const { return all_finite_; }
  // Empties the buffer for the next layout; its memory is kept.
  void Clear();

  // Writes every command into jg's output buffer, through the output commands and jg's
  // written-attribute state. Only for a buffer whose numbers are all finite.
  void WriteTo(TJGdata& jg) const;

  const std::vector<DimCommand>& Commands() const { return commands_; }
  std::u16string_view TextOf(const DimCommand& command) const {
    return std::u16string_view(texts_).substr(command.text_start, command.text_size);
  }

 private:
  // Notes the numbers; true when they are finite and the command is to be kept.
  bool Keeps(std::initializer_list<double> numbers);
  DimCommand& Add(DimCommand::Kind kind, std::initializer_list<double> numbers);
  void KeepText(DimCommand& command, std::u16string_view text);

  std::vector<DimCommand> commands_;
  std::u16string texts_;
  bool all_finite_ = true;
};
