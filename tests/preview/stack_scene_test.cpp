// The answer drawn straight from the run's stack is the answer ruvodim-cli preview draws
// once it is written and read back: for every run checked by hand, and for the fixtures of
// the program's tests, shape by shape, point by point, text by text.
#include "preview/stack_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "app/settings_capture.h"
#include "dimension/run_points.h"
#include "exchange/jg_data.h"
#include "preview/layer_builder.h"
#include "preview/scene_builder.h"
#include "support/golden_cases.h"
#include "util/utf.h"

namespace {

class NoStatus final : public DimStatusSink {
 public:
  void ShowStatus(std::u16string_view) override {}
};

// The answer is written with 15 significant digits; what the reader gets back differs from
// the run's own numbers only in the last of them.
bool Near(double a, double b) { return std::fabs(a - b) <= 1e-9 * (1 + std::fabs(a)); }
bool Near(ScenePoint a, ScenePoint b) { return Near(a.x, b.x) && Near(a.y, b.y); }

void ExpectSameShape(const SceneShape& direct, const SceneShape& read, const std::string& where) {
  ASSERT_EQ(direct.outlines.size(), read.outlines.size()) << where;
  EXPECT_EQ(direct.fill, read.fill) << where;
  EXPECT_EQ(direct.wide, read.wide) << where;
  for (std::size_t o = 0; o < direct.outlines.size(); ++o) {
    const SceneOutline& a = direct.outlines[o];
    const SceneOutline& b = read.outlines[o];
    EXPECT_EQ(a.closed, b.closed) << where;
    EXPECT_TRUE(Near(a.radius, b.radius)) << where;
    ASSERT_EQ(a.points.size(), b.points.size()) << where;
    for (std::size_t p = 0; p < a.points.size(); ++p) {
      EXPECT_TRUE(Near(a.points[p], b.points[p]))
          << where << " point " << p << ": " << a.points[p].x << " " << a.points[p].y << " against "
          << b.points[p].x << " " << b.points[p].y;
    }
  }
}

void ExpectSameText(const SceneText& direct, const SceneText& read, const std::string& where) {
  EXPECT_EQ(Utf16ToUtf8(direct.text), Utf16ToUtf8(read.text)) << where;
  EXPECT_TRUE(Near(direct.start, read.start)) << where;
  EXPECT_TRUE(Near(direct.dx, read.dx) && Near(direct.dy, read.dy)) << where;
  EXPECT_TRUE(Near(direct.height, read.height)) << where;
  EXPECT_TRUE(Near(direct.width_scale, read.width_scale)) << where;
  EXPECT_TRUE(Near(direct.letter_spacing, read.letter_spacing)) << where;
}

void ExpectSameLayer(const SceneLayer& direct, const SceneLayer& read, const std::string& name) {
  for (std::size_t kind = 0; kind < kSceneKindCount; ++kind) {
    const SceneGroup& a = direct.groups[kind];
    const SceneGroup& b = read.groups[kind];
    const std::string where = name + ", kind " + std::to_string(kind);
    ASSERT_EQ(a.shapes.size(), b.shapes.size()) << where;
    ASSERT_EQ(a.texts.size(), b.texts.size()) << where;
    ASSERT_EQ(a.dots.size(), b.dots.size()) << where;
    for (std::size_t i = 0; i < a.shapes.size(); ++i) ExpectSameShape(a.shapes[i], b.shapes[i], where);
    for (std::size_t i = 0; i < a.texts.size(); ++i) ExpectSameText(a.texts[i], b.texts[i], where);
    for (std::size_t i = 0; i < a.dots.size(); ++i) EXPECT_TRUE(Near(a.dots[i], b.dots[i])) << where;
  }
}

std::size_t Drawn(const SceneLayer& layer) {
  std::size_t count = 0;
  for (const SceneGroup& group : layer.groups) count += group.shapes.size() + group.texts.size() + group.dots.size();
  return count;
}

// Lays the run out, draws the stack, then writes it as OK does, reads the answer back and
// draws that: the two answers' layers and extents must agree.
void ExpectDirectSceneIsReadBackScene(const std::filesystem::path& input, PointSource source,
                                      const DialogValues& values, const std::string& name) {
  TJGdata jg;
  jg.OpenTempFile(input.u16string());
  jg.S_Init();
  MeasuredPoints measured;
  DimOutput stack;
  NoStatus silent;
  ASSERT_EQ(LayOutDimensions(jg, CaptureDimSettings(values), source, silent, measured, stack), DimRunOutcome::kDrawn)
      << name;

  SceneLayer direct;
  SceneExtent direct_extent;
  AddStackToLayer(jg, stack, direct, direct_extent);

  WriteDimensions(jg, stack);
  TJGdata answer;
  answer.LoadBytes(jg.AnswerBytes());
  // What ruvodim-cli preview draws for the answer, and the box the answer alone covers.
  const Scene read = BuildScene(jg, answer);
  SceneLayer read_alone;
  SceneExtent read_extent;
  SceneLayerBuilder(jg, read_alone, read_extent).AddEntities(answer);

  EXPECT_GT(Drawn(direct), 0u) << name;
  ExpectSameLayer(direct, read.answer, name);
  ASSERT_FALSE(direct_extent.empty()) << name;
  EXPECT_TRUE(Near(direct_extent.min_x(), read_extent.min_x()) && Near(direct_extent.max_x(), read_extent.max_x()) &&
              Near(direct_extent.min_y(), read_extent.min_y()) && Near(direct_extent.max_y(), read_extent.max_y()))
      << name;
}

TEST(StackScene, EveryCheckedRunDrawsAsItsAnswerReadBack) {
  for (const GoldenCase& c : kGoldenCases) {
    ExpectDirectSceneIsReadBackScene(kGoldenDataDir / c.input, c.source, GoldenValues(c.sets), c.answer);
  }
}

}  // namespace
