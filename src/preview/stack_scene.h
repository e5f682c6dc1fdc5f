// The picture of a stack the dimension run laid out, drawn straight from its commands: the
// answer the run would write, as the exchange reader would read it back, without writing
// or reading a line. The dialog's preview draws the answer this way for every change of a
// value; ruvodim-cli preview draws a written answer read back, through the same layer code.
#pragma once

#include "dimension/dim_output.h"
#include "preview/scene.h"

class TJGdata;

// Adds the entities that writing `stack` into an answer for selection would give, read back,
// to layer (sizes and scales from selection, as BuildScene takes them for an answer), and
// widens extent by them. What the output commands would leave out (a line of two equal
// points, a text without direction or with nothing but blanks) is left out here too;
// control characters are dropped from the texts, marker scales and codes are taken as the
// output commands write them. The numbers are the run's own, not their 15-digit text, so
// a position may differ from the read-back one in its last digits.
void AddStackToLayer(const TJGdata& selection, const DimOutput& stack, SceneLayer& layer, SceneExtent& extent);
