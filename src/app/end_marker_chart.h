// The picture of the end markers that the release package ships beside the drafter's guide
// (end_markers.png): a row for each item of the end-marker lists, in the lists' order, with
// the item's place in the list and its text, a dimension line drawn with that item at both
// ends as a run draws it, the code of the host's point marker it writes and the host's name
// for that code; above them a title, below them the note that the shapes are the preview's
// approximation of what the host draws.
#pragma once

#include <string_view>

class DimOutput;
class TJGdata;

// The host's name for point-marker code 1 .. 11, as its sample batch file writes it (in
// English); empty for any other code.
std::u16string_view HostMarkerName(int code);

// The dimension line of one item from (x1, y) to (x2, y), x1 < x2, in paper mm at scale 1:
// the line and the item at both ends, written by the run's own output with the dialog's
// other defaults (marker scale 1, arrow length 3 and angle 15). A line shorter than the two
// ends together is drawn as the run draws a narrow one.
void WriteEndMarkerItemLine(DimOutput& output, int item, double x1, double x2, double y);

// Fills two new exchange data objects for PreviewSvg(labels, drawing): labels holds the
// texts only, as a selection with no indicated point (a chart has no height line), and
// drawing the lines and point markers that the run's end-marker code writes for each row,
// read back as the host reads them.
void BuildEndMarkerChart(TJGdata& labels, TJGdata& drawing);
