// Two pictures' scenes compared shape by shape, point by point, text by text: the answer
// drawn straight from the run's stack against the answer written and read back.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "dimension/dim_output.h"
#include "dimension/dimension_run.h"
#include "exchange/jg_data.h"
#include "preview/layer_builder.h"
#include "preview/scene.h"
#include "preview/scene_builder.h"
#include "preview/stack_scene.h"
#include "util/utf.h"

// The answer is written with 15 significant digits; what the reader gets back differs from
// the run's own numbers only in the last of them.
inline bool SceneNear(double a, double b) { return std::fabs(a - b) <= 1e-9 * (1 + std::fabs(a)); }
inline bool SceneNear(ScenePoint a, ScenePoint b) { return SceneNear(a.x, b.x) && SceneNear(a.y, b.y); }

inline void ExpectSameShape(const SceneShape& direct, const SceneShape& read, const std::string& where) {
  ASSERT_EQ(direct.outlines.size(), read.outlines.size()) << where;
  EXPECT_EQ(direct.fill, read.fill) << where;
  EXPECT_EQ(direct.wide, read.wide) << where;
  for (std::size_t o = 0; o < direct.outlines.size(); ++o) {
    const SceneOutline& a = direct.outlines[o];
    const SceneOutline& b = read.outlines[o];
    EXPECT_EQ(a.closed, b.closed) << where;
    EXPECT_TRUE(SceneNear(a.radius, b.radius)) << where;
    ASSERT_EQ(a.points.size(), b.points.size()) << where;
    for (std::size_t p = 0; p < a.points.size(); ++p) {
      EXPECT_TRUE(SceneNear(a.points[p], b.points[p]))
          << where << " point " << p << ": " << a.points[p].x << " " << a.points[p].y << " against "
          << b.points[p].x << " " << b.points[p].y;
    }
  }
}

inline void ExpectSameText(const SceneText& direct, const SceneText& read, const std::string& where) {
  EXPECT_EQ(Utf16ToUtf8(direct.text), Utf16ToUtf8(read.text)) << where;
  EXPECT_TRUE(SceneNear(direct.start, read.start)) << where;
  EXPECT_TRUE(SceneNear(direct.dx, read.dx) && SceneNear(direct.dy, read.dy)) << where;
  EXPECT_TRUE(SceneNear(direct.height, read.height)) << where;
  EXPECT_TRUE(SceneNear(direct.width_scale, read.width_scale)) << where;
  EXPECT_TRUE(SceneNear(direct.letter_spacing, read.letter_spacing)) << where;
}

inline void ExpectSameLayer(const SceneLayer& direct, const SceneLayer& read, const std::string& name) {
  for (std::size_t kind = 0; kind < kSceneKindCount; ++kind) {
    const SceneGroup& a = direct.groups[kind];
    const SceneGroup& b = read.groups[kind];
    const std::string where = name + ", kind " + std::to_string(kind);
    ASSERT_EQ(a.shapes.size(), b.shapes.size()) << where;
    ASSERT_EQ(a.texts.size(), b.texts.size()) << where;
    ASSERT_EQ(a.dots.size(), b.dots.size()) << where;
    for (std::size_t i = 0; i < a.shapes.size(); ++i) ExpectSameShape(a.shapes[i], b.shapes[i], where);
    for (std::size_t i = 0; i < a.texts.size(); ++i) ExpectSameText(a.texts[i], b.texts[i], where);
    for (std::size_t i = 0; i < a.dots.size(); ++i) EXPECT_TRUE(SceneNear(a.dots[i], b.dots[i])) << where;
  }
}

inline std::size_t DrawnCount(const SceneLayer& layer) {
  std::size_t count = 0;
  for (const SceneGroup& group : layer.groups) count += group.shapes.size() + group.texts.size() + group.dots.size();
  return count;
}

inline void ExpectSameExtent(const SceneExtent& direct, const SceneExtent& read, const std::string& where) {
  ASSERT_EQ(direct.empty(), read.empty()) << where;
  if (direct.empty()) return;
  EXPECT_TRUE(SceneNear(direct.min_x(), read.min_x()) && SceneNear(direct.max_x(), read.max_x()) &&
              SceneNear(direct.min_y(), read.min_y()) && SceneNear(direct.max_y(), read.max_y()))
      << where;
}

// Draws the stack laid out for jg (kDrawn), then writes it into jg as OK does, reads the
// answer back and draws that as ruvodim-cli preview does: the layers and the extents of the
// answer must agree. Returns how much the direct picture holds.
inline std::size_t ExpectStackDrawsAsReadBack(TJGdata& jg, const DimOutput& stack, const std::string& where) {
  SceneLayer direct;
  SceneExtent direct_extent;
  AddStackToLayer(jg, stack, direct, direct_extent);

  WriteDimensions(jg, stack);
  TJGdata answer;
  answer.LoadBytes(jg.AnswerBytes());
  const Scene read = BuildScene(jg, answer);
  SceneLayer read_alone;
  SceneExtent read_extent;
  SceneLayerBuilder(jg, read_alone, read_extent).AddEntities(answer);

  ExpectSameLayer(direct, read.answer, where);
  ExpectSameExtent(direct_extent, read_extent, where);
  return DrawnCount(direct);
}
