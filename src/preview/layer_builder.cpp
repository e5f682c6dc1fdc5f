/*
 * Turns the entities of the exchange data into shapes, dots and texts of one scene layer, in
 * drawing units. AddEntities walks the entity lists and hands each entry to the Add method for its
 * kind, which works out the geometry. Shapes then pass through Keep, while dots and texts do the
 * same work themselves: test against the drawing limit first, widen the extent, then store. Layer
 * and extent therefore change together, and a rejected entity leaves both as they were. Context,
 * layer and extent are held by reference and must outlive the builder.
 */
#include "preview/layer_builder.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "exchange/jg_data.h"
#include "preview/marker_shapes.h"
#include "preview/scene_builder.h"
#include "util/char_width.h"
#include "util/geometry.h"
#include "util/strings.h"

namespace {

constexpr double kDegreesPerStep = 4;  // arcs are drawn as strokes of at most 4 degrees
constexpr double kBlockCrossHalf = 1.5;  // paper mm

bool InRange(double v) { return std::isfinite(v) && std::fabs(v) <= kDrawingLimit; }
bool InRange(ScenePoint p) { return InDrawingLimit(p); }

// One bad point rejects the whole shape. A shape without outlines, or with an outline that has no
// points, fails as well; that is how an arc whose sweep EllipseArcPoints refuses gets dropped.
bool InRange(const SceneShape& shape) {
  if (shape.outlines.empty()) return false;
  for (const SceneOutline& outline : shape.outlines) {
    if (outline.points.empty() || !InRange(outline.radius) || outline.radius < 0) return false;
    for (const ScenePoint& p : outline.points) {
      if (!InRange(p)) return false;
    }
    // A circle is stored as its centre and a radius, so its four outermost points are tested too:
    // a centre 1 inside the limit with radius 2 passes the loop above but fails here.
    if (outline.radius > 0 && !(InRange(outline.points[0].x + outline.radius) &&
                                InRange(outline.points[0].x - outline.radius) &&
                                InRange(outline.points[0].y + outline.radius) &&
                                InRange(outline.points[0].y - outline.radius))) {
      return false;
    }
  }
  return true;
}

// Number of characters, a surrogate pair counting as one.
int CharacterCount(std::u16string_view s) {
  int count = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Only a high surrogate directly followed by a low one is skipped as a pair; a lone surrogate
    // counts as a character of its own.
    if (SurrogateKindOf(s[i]) == 1 && i + 1 < s.size() && SurrogateKindOf(s[i + 1]) == 2) ++i;
    ++count;
  }
  return count;
}

SceneOutline Segment(double x1, double y1, double x2, double y2) {
  SceneOutline outline;
  outline.points = {{x1, y1}, {x2, y2}};
  return outline;
}

// Points of the ellipse (cx, cy, r, flat, tilt) from parameter `from` through `sweep`
// degrees (negative: clockwise), at most kDegreesPerStep apart. Nothing for a sweep that is
// not finite or beyond a full turn.
std::vector<ScenePoint> EllipseArcPoints(double cx, double cy, double r, double flat, double tilt, double from,
                                         double sweep) {
  std::vector<ScenePoint> points;
  if (!std::isfinite(sweep) || std::fabs(sweep) > 360 || !std::isfinite(from)) return points;
  // A sweep of 90 gives ceil(22.5) = 23 steps and so 24 points. The check above keeps the quotient
  // at 90 or less, so the cast to int cannot overflow; the minimum of 2 gives even a tiny arc a
  // middle point.
  const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / kDegreesPerStep)));
  for (int i = 0; i <= steps; ++i) {
    ScenePoint p;
    EllipsePoint(p.x, p.y, cx, cy, r, flat, tilt, from + sweep * i / steps);
    points.push_back(p);
  }
  return points;
}

SceneOutline ClosedEllipse(double cx, double cy, double r, double flat, double tilt) {
  SceneOutline outline;
  // A full turn makes 90 steps and 91 points, the last on top of the first; 90 remain.
  outline.points = EllipseArcPoints(cx, cy, r, flat, tilt, 0, 360);
  if (!outline.points.empty()) outline.points.pop_back();  // the closing stroke returns to the start
  outline.closed = true;
  return outline;
}

// The sweep of a circular solid: its second angle, a full turn when that is 0 or a whole
// turn or more.
bool IsFullTurn(double sweep) { return std::fabs(sweep) <= kTolerance || std::fabs(sweep) >= 360 - kTolerance; }


// Visits no more entries than the list really stores: a count of 5 with 3 stored visits 0 to 2. A
// count of zero or less visits nothing.
template <class T, class Each>
void ForEach(const JwList<T>& list, int count, Each each) {
  const int stored = std::min(count, list.Stored());
  for (int i = 0; i < stored; ++i) each(list[i]);
}

}  // namespace

bool InDrawingLimit(ScenePoint p) { return InRange(p.x) && InRange(p.y); }

// The result is always finite and above zero, so callers multiply by it untested. An index outside
// the list and a stored scale of 0, below 0 or NaN all give 1.
double GroupScale(const TJGdata& context, int lgrp) {
  if (lgrp < 0 || static_cast<std::size_t>(lgrp) >= context.LGrpScale.size()) return 1;
  const double scale = context.LGrpScale[static_cast<std::size_t>(lgrp)];
  return std::isfinite(scale) && scale > 0 ? scale : 1;
}

SceneLayerBuilder::SceneLayerBuilder(const TJGdata& context, SceneLayer& layer, SceneExtent& extent)
    : context_(context), layer_(layer), extent_(extent) {}

// Sizes and scales are looked up in context_, not in data. Several lists feed kSolids, so the
// order of these calls is also the order of the solids in the layer.
void SceneLayerBuilder::AddEntities(const TJGdata& data) {
  ForEach(data.EntLine, data.EntLineN, [&](const TJwwEntLine& e) { AddLine(SceneKind::kLines, e); });
  ForEach(data.EntCirc, data.EntCircN, [&](const TJwwEntCircle& e) { AddCircle(e); });
  ForEach(data.EntArc, data.EntArcN, [&](const TJwwEntArc& e) { AddArc(e); });
  ForEach(data.EntText, data.EntTextN, [&](const TJwwEntText& e) { AddText(SceneKind::kTexts, e); });
  ForEach(data.EntPnt, data.EntPntN, [&](const TJwwEntPnt& e) { AddDot({e.px, e.py}); });
  ForEach(data.EntMark, data.EntMarkN, [&](const TJwwEntMark& e) { AddMarker(e); });
  // The line and the text are tested separately, so a dimension with a blank text still keeps its
  // line.
  ForEach(data.EntDim, data.EntDimN, [&](const TJwwEntDim& e) {
    AddLine(SceneKind::kDimensions, e.lin);
    AddText(SceneKind::kDimensions, e.txt);
  });
  ForEach(data.EntBlk, data.EntBlkN, [&](const TJwwEntBlk& e) { AddBlock(e); });
  ForEach(data.EntSld2, data.EntSld2N, [&](const TJwwEntSld2& e) { AddBand(e); });
  ForEach(data.EntSld3, data.EntSld3N, [&](const TJwwEntSld3& e) {
    AddPolygon({{e.x1, e.y1}, {e.x2, e.y2}, {e.x3, e.y3}});
  });
  ForEach(data.EntSld4, data.EntSld4N, [&](const TJwwEntSld4& e) {
    AddPolygon({{e.x1, e.y1}, {e.x2, e.y2}, {e.x3, e.y3}, {e.x4, e.y4}});
  });
  ForEach(data.EntSldC, data.EntSldCN, [&](const TJwwEntSldC& e) { AddSector(e); });
  ForEach(data.EntSldE, data.EntSldEN, [&](const TJwwEntSldC& e) { AddSector(e); });
  ForEach(data.EntSldO, data.EntSldON, [&](const TJwwEntSldD& e) { AddRing(e); });
  ForEach(data.EntSldG, data.EntSldGN, [&](const TJwwEntSldD& e) { AddRing(e); });
}

void SceneLayerBuilder::Keep(SceneKind kind, SceneShape shape) {
  if (!InRange(shape)) return;
  for (const SceneOutline& outline : shape.outlines) {
    for (const ScenePoint& p : outline.points) {
      // For an outline without radius both calls add the point itself. A circle at (10, 5) with
      // radius 2 adds (8, 3) and (12, 7).
      extent_.Add({p.x - outline.radius, p.y - outline.radius});
      extent_.Add({p.x + outline.radius, p.y + outline.radius});
    }
  }
  layer_[kind].shapes.push_back(std::move(shape));
}

void SceneLayerBuilder::KeepOutline(SceneKind kind, SceneOutline outline, SceneFill fill) {
  SceneShape shape;
  shape.outlines.push_back(std::move(outline));
  shape.fill = fill;
  Keep(kind, std::move(shape));
}

void SceneLayerBuilder::AddLine(SceneKind kind, const TJwwEntLine& e) {
  KeepOutline(kind, Segment(e.x1, e.y1, e.x2, e.y2));
}

void SceneLayerBuilder::AddCircle(const TJwwEntCircle& e) {
  SceneOutline outline;
  outline.points = {{e.cx, e.cy}};
  // A negative radius counts by its size. The negated comparison below turns away NaN along with
  // 0.
  outline.radius = std::fabs(e.cr);
  if (!(outline.radius > 0)) return;
  KeepOutline(SceneKind::kCircles, std::move(outline));
}

// An arc runs counter-clockwise in its parameter from sa to ea; equal angles close it.
void SceneLayerBuilder::AddArc(const TJwwEntArc& e) {
  const double sweep = NormalizeAngle(e.ea - e.sa);
  if (!std::isfinite(sweep)) return;
  // Compared with exactly 0, without the tolerance of IsFullTurn, so a very short arc stays short
  // instead of turning into a whole ellipse.
  if (sweep == 0) {
    KeepOutline(SceneKind::kArcs, ClosedEllipse(e.cx, e.cy, e.cr, e.he, e.ka));
    return;
  }
  SceneOutline outline;
  outline.points = EllipseArcPoints(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, sweep);
  KeepOutline(SceneKind::kArcs, std::move(outline));
}

void SceneLayerBuilder::AddDot(ScenePoint p) {
  if (!InRange(p)) return;
  extent_.Add(p);
  layer_[SceneKind::kPoints].dots.push_back(p);
}

void SceneLayerBuilder::AddMarker(const TJwwEntMark& e) {
  // A marker scale of about 0 means 1, and a negative one counts by its size. With a group scale
  // of 50 and bai -2 the unit is 100, which makes a 2.5 mm square 250 drawing units wide.
  const double bai = std::fabs(e.bai) <= kTolerance ? 1 : std::fabs(e.bai);
  Keep(SceneKind::kMarkers, MarkerShape(e.cod, {e.px, e.py}, GroupScale(context_, e.att.LGrp) * bai, e.ang));
}

void SceneLayerBuilder::AddBlock(const TJwwEntBlk& e) {
  // At a group scale of 100 the half size is 150, so the cross spans 300 units each way. It marks
  // px, py; the block's contents are not drawn here.
  const double half = kBlockCrossHalf * GroupScale(context_, e.att.LGrp);
  SceneShape shape;
  shape.outlines = {Segment(e.px - half, e.py - half, e.px + half, e.py + half),
                    Segment(e.px - half, e.py + half, e.px + half, e.py - half)};
  Keep(SceneKind::kBlocks, std::move(shape));
}

// A text's size comes from its text type when that is one of the ten, else from the text
// itself (free size); paper millimetres times its layer group's scale.
void SceneLayerBuilder::AddText(SceneKind kind, const TJwwEntText& e) {
  if (IsBlankText(e.st)) return;
  double width = e.mw, height = e.mh, spacing = e.md;
  // cn is used directly as the index, so entry 0 is never read: a cn of 0, below 0 or past the end
  // keeps the text's own size.
  if (e.cn >= 1 && static_cast<std::size_t>(e.cn) < context_.Mojisyu.size()) {
    const TJwwMojisyu& size = context_.Mojisyu[static_cast<std::size_t>(e.cn)];
    width = size.w;
    height = size.h;
    spacing = size.d;
  }
  const double scale = GroupScale(context_, e.att.LGrp);
  width *= scale;
  height *= scale;
  spacing *= scale;
  // (x2, y2) is a direction from the origin, not an end point: (3, 4) has length 5 and gives the
  // unit vector (0.6, 0.8).
  const double direction = PointDistance(0, 0, e.x2, e.y2);
  // Written as negations so that a NaN width or height is refused too; height is a divisor below.
  if (!(width > 0) || !(height > 0) || !InRange(width) || !InRange(height) || !InRange(spacing)) return;
  if (!std::isfinite(direction) || direction <= kTolerance) return;

  SceneText text;
  text.start = {e.x1, e.y1};
  text.dx = e.x2 / direction;
  text.dy = e.y2 / direction;
  text.height = height;
  text.width_scale = width / height;
  const double length = CalcTextWidth(e.st, width, spacing);
  // What the spacing adds to the whole length is shared evenly among all characters, the last
  // included: 12 units over 4 characters give 3 each.
  text.letter_spacing = (length - CalcTextWidth(e.st, width, 0)) / CharacterCount(e.st);
  const ScenePoint along{text.dx * length, text.dy * length};
  // The direction turned 90 degrees counter-clockwise. A level text from (0, 0), 100 long and 20
  // high, has its far corner at (100, 20).
  const ScenePoint up{-text.dy * height, text.dx * height};
  const ScenePoint corners[] = {text.start,
                                {text.start.x + along.x, text.start.y + along.y},
                                {text.start.x + up.x, text.start.y + up.y},
                                {text.start.x + along.x + up.x, text.start.y + along.y + up.y}};
  // All corners are tested before the first one widens the extent; in a single loop, a text
  // refused at its last corner would already have changed it.
  for (const ScenePoint& corner : corners) {
    if (!InRange(corner)) return;
  }
  for (const ScenePoint& corner : corners) extent_.Add(corner);
  text.text = e.st;
  layer_[kind].texts.push_back(std::move(text));
}

// A solid given by two points is a band along them.
void SceneLayerBuilder::AddBand(const TJwwEntSld2& e) {
  SceneShape shape;
  shape.outlines.push_back(Segment(e.x1, e.y1, e.x2, e.y2));
  // No thickness is worked out here: the shape stays an open line of two points, and this flag
  // tells it from an ordinary line.
  shape.wide = true;
  Keep(SceneKind::kSolids, std::move(shape));
}

void SceneLayerBuilder::AddPolygon(std::vector<ScenePoint> corners) {
  SceneOutline outline;
  outline.points = std::move(corners);
  outline.closed = true;
  KeepOutline(SceneKind::kSolids, std::move(outline), SceneFill::kSolid);
}

// A circular solid from angle sa through da degrees, closed through its centre.
void SceneLayerBuilder::AddSector(const TJwwEntSldC& e) {
  if (IsFullTurn(e.da)) {
    // A whole turn leaves out the centre and ignores sa; with the centre as a corner, the outline
    // would have a cut running inward.
    KeepOutline(SceneKind::kSolids, ClosedEllipse(e.cx, e.cy, e.cr, e.he, e.ka), SceneFill::kSolid);
    return;
  }
  SceneOutline outline;
  outline.points = EllipseArcPoints(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da);
  // Without this test a NaN da would leave the centre as the only point, and Keep would accept
  // that as a shape.
  if (outline.points.empty()) return;
  outline.points.push_back({e.cx, e.cy});
  outline.closed = true;
  KeepOutline(SceneKind::kSolids, std::move(outline), SceneFill::kSolid);
}

// A ring solid between radius ri and cr, from angle sa through da degrees.
void SceneLayerBuilder::AddRing(const TJwwEntSldD& e) {
  SceneShape shape;
  shape.fill = SceneFill::kSolid;
  if (IsFullTurn(e.da)) {
    // Both ellipses belong to one shape; kept separately, the inner one would be a solid disc of
    // its own.
    shape.outlines = {ClosedEllipse(e.cx, e.cy, e.cr, e.he, e.ka), ClosedEllipse(e.cx, e.cy, e.ri, e.he, e.ka)};
  } else {
    SceneOutline outline;
    outline.points = EllipseArcPoints(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da);
    std::vector<ScenePoint> inner = EllipseArcPoints(e.cx, e.cy, e.ri, e.he, e.ka, e.sa, e.da);
    // The inner arc is appended backwards so that the outline runs out along one edge and back
    // along the other; in the same direction the joining strokes would cross. A da of 90 gives 24
    // + 24 = 48 points. If the angles are unusable both arcs are empty, and Keep drops the shape.
    outline.points.insert(outline.points.end(), inner.rbegin(), inner.rend());
    outline.closed = true;
    shape.outlines.push_back(std::move(outline));
  }
  Keep(SceneKind::kSolids, std::move(shape));
}
