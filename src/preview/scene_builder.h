// Turns the exchange data of a selection and of the answer read back for it into the
// scene of its picture.
#pragma once

#include <optional>

#include "preview/scene.h"

class TJGdata;

// Anything farther from the origin than this, in drawing units, is left out of the picture,
// as is anything that is not a finite number: one absurd entity cannot shrink the rest of
// the drawing to a dot or make the view unbounded.
inline constexpr double kDrawingLimit = 1e10;

// The selection and the answer as shapes and texts, the indicated points of the selection
// and its height line (through indicated point 1, reported or not, at height_angle: the
// direction the run measured in, by default the selection's axis angle).
// Text sizes and scales come from the selection's text types and layer-group scales for
// both: the answer's lines name a text type and a layer group but carry no sizes.
// An entity whose geometry is not finite or exceeds kDrawingLimit anywhere is left out
// whole; so are texts that are blank or have no size or direction, and circles without
// radius. Never fails.
Scene BuildScene(const TJGdata& selection, const TJGdata& answer, std::optional<double> height_angle = std::nullopt);

// The same scene without an answer: the selection, its indicated points and height line.
Scene BuildSelectionScene(const TJGdata& selection, std::optional<double> height_angle = std::nullopt);
