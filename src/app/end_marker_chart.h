// The picture of the end markers that the release package ships beside the drafter's guide
// (end_markers.png): a row for each item of the end-marker lists, in the lists' order, with
// the item's place in the list and its text, a dimension line drawn with that item at both
// ends as a run draws it, the code of the host's point marker it writes and the host's name
// for that code; above them a title, below them the note that the shapes are the preview's
// approximation of what the host draws.
#pragma once

#include <string_view>

class TJGdata;

// The host's name for point-marker code 1 .. 11, as its sample batch file writes it (in
// English); empty for any other code.
std::u16string_view HostMarkerName(int code);

// Fills two new exchange data objects for PreviewSvg(labels, drawing): labels holds the
// texts only, as a selection with no indicated point (a chart has no height line), and
// drawing the lines and point markers that the run's end-marker code writes for each row,
// read back as the host reads them.
void BuildEndMarkerChart(TJGdata& labels, TJGdata& drawing);
