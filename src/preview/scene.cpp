/*
 * Grows a box point by point: the first point sets all four sides, later ones push them outwards.
 */
#include "preview/scene.h"

#include <algorithm>

void SceneExtent::Add(ScenePoint p) {
  if (empty_) {
    min_x_ = max_x_ = p.x;
    min_y_ = max_y_ = p.y;
    empty_ = false;
    return;
  }
  min_x_ = std::min(min_x_, p.x);
  max_x_ = std::max(max_x_, p.x);
  min_y_ = std::min(min_y_, p.y);
  max_y_ = std::max(max_y_, p.y);
}
