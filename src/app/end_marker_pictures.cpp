/*
 * Draws one item's dimension line with the chart's code, passes it through answer bytes and the
 * preview's scene builder, and measures how far the shapes extend.
 */
#include "app/end_marker_pictures.h"

#include <algorithm>

#include "app/end_marker_chart.h"
#include "dimension/dim_output.h"
#include "dimension/end_markers.h"
#include "exchange/jg_data.h"
#include "preview/scene_builder.h"
#include "util/number_text.h"

EndMarkerPicture EndMarkerItemPicture(int item) {
  TJGdata writer;
  writer.S_Init();
  DimOutput output;
  WriteEndMarkerItemLine(output, item, -kPictureLineLength, 0, 0);
  output.WriteTo(writer);
  TJGdata drawing;
  drawing.LoadBytes(writer.AnswerBytes());

  // No selection: every layer group at scale 1, so the answer stays in paper mm.
  const Scene scene = BuildScene(TJGdata{}, drawing);
  EndMarkerPicture picture;
  picture.shapes = scene.answer;
  // Reach takes the larger of the two sides: y from -2 to 1 gives 2. An empty extent keeps both
  // measures at 0.
  if (!scene.extent.empty()) {
    picture.right = scene.extent.max_x();
    picture.reach = std::max(scene.extent.max_y(), -scene.extent.min_y());
  }
  if (item >= 1 && item <= kLastMarkerKind) picture.code = IntToText(item);
  return picture;
}
