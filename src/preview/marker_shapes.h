// The point markers of the host as simple shapes: triangles, squares, circles (outlined or
// filled), a chevron, a tilde and a slash.
#pragma once

#include "preview/scene.h"

// The shape of marker code at `at`, turned by angle degrees, with unit drawing units per
// paper millimetre (the layer group's scale times the marker's own scale). At unit 1 a
// marker is 2.5 mm across; a triangle or chevron points along the angle with its tip at
// `at` and reaches 7.5 mm back, a slash or tilde lies at 45 degrees to the angle.
// Codes 1 to 11 and -7 to -1 (a negative code has the shape of its positive one) each have
// their shape; any other code is a small diagonal cross.
SceneShape MarkerShape(int code, ScenePoint at, double unit, double angle);
