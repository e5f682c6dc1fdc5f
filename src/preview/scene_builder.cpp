/*
 * Collects what the picture shows into a Scene. The selection's entities come first, then its
 * indicated points and height line, then the answer's entities; both layers and the points widen
 * one shared extent, so a view fitted to it afterwards holds them all.
 */
#include "preview/scene_builder.h"

#include <cmath>
#include <cstddef>

#include "exchange/jg_data.h"
#include "preview/layer_builder.h"

namespace {

void AddIndicatedPoints(const TJGdata& selection, Scene& scene) {
  // Element 0 is passed over, and k itself becomes the label: with point 2 unreported, the labels
  // are 1 and 3.
  for (std::size_t k = 1; k < selection.IPoints.size(); ++k) {
    const TJwwIndPoint& point = selection.IPoints[k];
    const ScenePoint at{point.x, point.y};
    if (!point.flg || !InDrawingLimit(at)) continue;
    scene.indicated_points.push_back({static_cast<int>(k), at});
    scene.extent.Add(at);
  }
}

// The run measures from the height line through indicated point 1, an unreported point
// being the origin.
void SetHeightLine(const TJGdata& selection, std::optional<double> height_angle, Scene& scene) {
  if (selection.IPoints.size() < 2) return;
  scene.height_point = {selection.IPoints[1].x, selection.IPoints[1].y};
  scene.height_angle = height_angle.value_or(selection.Jikukaku);
  // The line is switched on only when its point and angle are both usable, so the writer need not
  // test them again.
  scene.has_height_line = InDrawingLimit(scene.height_point) && std::isfinite(scene.height_angle);
}

}  // namespace

Scene BuildSelectionScene(const TJGdata& selection, std::optional<double> height_angle) {
  Scene scene;
  SceneLayerBuilder(selection, scene.selection, scene.extent).AddEntities(selection);
  AddIndicatedPoints(selection, scene);
  SetHeightLine(selection, height_angle, scene);
  scene.current_scale = GroupScale(selection, selection.CurLGrp);
  return scene;
}

Scene BuildScene(const TJGdata& selection, const TJGdata& answer, std::optional<double> height_angle) {
  Scene scene = BuildSelectionScene(selection, height_angle);
  SceneLayerBuilder(selection, scene.answer, scene.extent).AddEntities(answer);
  return scene;
}
