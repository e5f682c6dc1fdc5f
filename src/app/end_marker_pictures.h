// What an item of the end-marker lists (始点, 終点) shows beside its text: the far end of a
// dimension line drawn with that item, as the run writes it and the preview draws it (one
// end of the item's row in end_markers.png), and the code of the host's point marker it
// writes. Items 1 and 11 both show "△" and draw the same triangle here; their codes, 1 and
// 11, tell them apart, as the chart's code column does.
#pragma once

#include <string>

#include "preview/scene.h"

// A point marker's size across its line at marker scale 1, in paper mm.
inline constexpr double kPointMarkerSize = 2.5;

// The dimension line of a picture runs this far to the left of its far end, in paper mm:
// its start end lies well outside a list's row.
inline constexpr double kPictureLineLength = 40;

struct EndMarkerPicture {
  // Paper mm at marker scale 1, y up: the dimension line along y = 0 from
  // (-kPictureLineLength, 0) to its far end at the origin, with the item at both ends as the
  // run draws a line that is not narrow (at the far end pointing to +x).
  SceneLayer shapes;
  double right = 0;  // how far right of the origin the far end's shapes reach
  double reach = 0;  // how far above and below the line any shape reaches
  std::u16string code;  // "1" .. "11"; empty for the line arrow, which writes no marker
};

// The picture of item 0 .. 11; any other item is drawn as the run draws it (a line arrow)
// and has no code. Never fails.
EndMarkerPicture EndMarkerItemPicture(int item);
