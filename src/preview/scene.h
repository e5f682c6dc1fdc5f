// What a picture of the exchange data shows, in drawing units with y up: the shapes and
// texts of each kind of entity, for the selection and for the answer, the indicated points
// and the height line, and the extent they cover.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

struct ScenePoint {
  double x = 0;
  double y = 0;
};

// A run of points joined by straight strokes, or a circle of radius around its one point.
struct SceneOutline {
  std::vector<ScenePoint> points;
  bool closed = false;
  double radius = 0;  // > 0: a circle
};

enum class SceneFill {
  kNone,
  kSolid,  // the pale fill of a solid
  kInk,    // the colour of the strokes: filled markers
};

// One entity's strokes; every outline of it is drawn as one element.
struct SceneShape {
  std::vector<SceneOutline> outlines;
  SceneFill fill = SceneFill::kNone;
  bool wide = false;  // a solid given by two points: a band, drawn as a wide stroke
};

// One line of text. Its characters are height high and height * width_scale wide (a
// half-width character half that), each followed by letter_spacing.
struct SceneText {
  ScenePoint start;  // lower left of the first character
  double dx = 1;     // unit direction of the text line
  double dy = 0;
  double height = 0;
  double width_scale = 1;
  double letter_spacing = 0;
  std::u16string text;
};

// The groups of a layer, in drawing order: fills first, texts last.
enum class SceneKind : std::size_t {
  kSolids,
  kLines,
  kArcs,
  kCircles,
  kDimensions,
  kBlocks,
  kMarkers,
  kPoints,
  kTexts,
};
inline constexpr std::size_t kSceneKindCount = 9;

// Points of the drawing are dots whose size is a few pixels, whatever the drawing's size.
struct SceneGroup {
  std::vector<SceneShape> shapes;
  std::vector<SceneText> texts;
  std::vector<ScenePoint> dots;
};

struct SceneLayer {
  std::array<SceneGroup, kSceneKindCount> groups;
  SceneGroup& operator[](SceneKind kind) { return groups[static_cast<std::size_t>(kind)]; }
  const SceneGroup& operator[](SceneKind kind) const { return groups[static_cast<std::size_t>(kind)]; }
};

struct SceneIndicatedPoint {
  int number = 0;
  ScenePoint at;
};

// The box the drawn things cover; empty until the first point.
class SceneExtent {
 public:
  void Add(ScenePoint p);
  bool empty() const { return empty_; }
  double min_x() const { return min_x_; }
  double min_y() const { return min_y_; }
  double max_x() const { return max_x_; }
  double max_y() const { return max_y_; }

 private:
  bool empty_ = true;
  double min_x_ = 0, min_y_ = 0, max_x_ = 0, max_y_ = 0;
};

struct Scene {
  SceneLayer selection;
  SceneLayer answer;
  std::vector<SceneIndicatedPoint> indicated_points;
  // The height line: through height_point at height_angle degrees. It is drawn across the
  // extent and does not widen it.
  bool has_height_line = false;
  ScenePoint height_point;
  double height_angle = 0;
  SceneExtent extent;
  // Drawing units per paper millimetre at the host's current layer group.
  double current_scale = 1;
};
