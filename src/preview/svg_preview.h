// The picture of a selection with the dimensions an answer draws for it, as SVG.
//
// The selection is drawn in light grey: every line, circle, arc, point, marker, text,
// solid, dimension and block insertion of the exchange file, with the indicated points and
// their numbers and the height line in blue. The answer is drawn on top in red. The view
// fits everything with a margin, y up as in the drawing; the longer side is 1200 pixels.
//
// Groups, for whoever reads the document: <g id="selection">, <g id="answer">, each with
// <g class="solids">, "lines", "arcs", "circles", "dimensions", "blocks", "markers",
// "points" and "texts" (a group with nothing to draw is left out); <line id="height-line">
// and <g id="indicated-points">.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

class TJGdata;

inline constexpr std::u16string_view kSelectionColour = u"#a3a3a3";
inline constexpr std::u16string_view kAnswerColour = u"#d42a20";
inline constexpr std::u16string_view kIndicatedColour = u"#1e6fd9";

// The document in UTF-8. answer is the answer as read back with the exchange reader (an
// empty TJGdata when there is none); it takes its text sizes and scales from selection.
// The height line runs at height_angle degrees, the direction the run measured in (by
// default the selection's axis angle). Never fails: whatever the data, the result is a
// well-formed document, possibly of an empty view.
std::string PreviewSvg(const TJGdata& selection, const TJGdata& answer,
                       std::optional<double> height_angle = std::nullopt);

// Writes PreviewSvg to path in one step, or into a device or a pipe (ReplaceFile); when that
// fails the old file stays, and the result says why.
SaveResult WritePreviewSvg(const std::u16string& path, const TJGdata& selection, const TJGdata& answer,
                           std::optional<double> height_angle = std::nullopt);
