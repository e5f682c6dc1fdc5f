// The value a dimension shows when it is given no text: the length of its line.
#pragma once

// Distance of the two points rounded to a multiple of the tolerance (1e-10), halves away
// from zero. A length too large for that rounding is already coarser than the tolerance
// and comes back as it is; an infinite one stays infinite.
double RoundedLineLength(double x1, double y1, double x2, double y2);
