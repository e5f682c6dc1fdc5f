// One layer of a picture's scene built entity by entity: what each kind of entity of the
// exchange data looks like. The picture of an exchange file (scene_builder.h) and of a
// stack the run laid out (stack_scene.h) both draw through it, so they draw alike.
#pragma once

#include <vector>

#include "exchange/jg_data.h"
#include "preview/scene.h"

// Whether p is finite and within kDrawingLimit of the origin on both axes.
bool InDrawingLimit(ScenePoint p);

// Drawing units per paper millimetre in layer group lgrp of context; 1 where the host
// reported none that makes sense.
double GroupScale(const TJGdata& context, int lgrp);

// Adds shapes, texts and dots to one layer and widens the extent by what it keeps. Sizes
// and scales come from context (its text types and layer-group scales). An entity whose
// geometry is not finite or exceeds kDrawingLimit anywhere is left out whole; so are texts
// that are blank or have no size or direction, and circles without radius.
class SceneLayerBuilder {
 public:
  SceneLayerBuilder(const TJGdata& context, SceneLayer& layer, SceneExtent& extent);

  // Every entity of data, kind by kind.
  void AddEntities(const TJGdata& data);

  void AddLine(SceneKind kind, const TJwwEntLine& e);
  void AddCircle(const TJwwEntCircle& e);
  void AddArc(const TJwwEntArc& e);
  void AddDot(ScenePoint p);
  void AddMarker(const TJwwEntMark& e);
  void AddBlock(const TJwwEntBlk& e);
  void AddText(SceneKind kind, const TJwwEntText& e);
  void AddBand(const TJwwEntSld2& e);
  void AddPolygon(std::vector<ScenePoint> corners);
  void AddSector(const TJwwEntSldC& e);
  void AddRing(const TJwwEntSldD& e);

 private:
  void Keep(SceneKind kind, SceneShape shape);
  void KeepOutline(SceneKind kind, SceneOutline outline, SceneFill fill = SceneFill::kNone);

  const TJGdata& context_;
  SceneLayer& layer_;
  SceneExtent& extent_;
};
