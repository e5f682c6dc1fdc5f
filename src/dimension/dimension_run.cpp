// The run, phase by phase: collect, order, count, then write the preamble, the extension
// lines, every dimension line with its text and end markers, and the text-type restore.
#include "dimension/dimension_run.h"

#include <cmath>
#include <string>

#include "dimension/dim_output.h"
#include "dimension/end_markers.h"
#include "dimension/measure_points.h"
#include "dimension/point_order.h"
#include "dimension/run_frame.h"
#include "dimension/stack_layout.h"
#include "exchange/jg_data.h"
#include "util/char_width.h"
#include "util/value_text.h"

namespace {

constexpr int kNumberedMode = 0;  // colour and line-type numbers are the host's own

// The attributes the host had current: the dimensions are drawn with them.
void WritePreamble(TJGdata& jg) {
  jg.S_LGrp(jg.CurLGrp);
  jg.S_Lay(jg.CurLay);
  jg.S_Col(jg.CurCol, kNumberedMode);
  jg.S_PCol(jg.CurCol, kNumberedMode);
  jg.S_Ltp(jg.CurLtp, kNumberedMode);
  jg.S_Wid(jg.CurWid);
  jg.S_Font(jg.CurFont);
}

// The dimension texts changed the text type; the host gets its own back.
void RestoreTextType(TJGdata& jg) {
  jg.S_Mjs(jg.CurMjs, jg.CurMjsW, jg.CurMjsH, jg.CurMjsD, jg.CurMjsC, kNumberedMode);
}

// True when the length shows as "0" at the chosen precision and rounding: such a line gets
// no text.
bool RoundsToZero(const DimSettings& settings, double length) {
  return DimValueText(u"", u"", length, settings.decimals, settings.rounding, 0, settings.unit, false, false,
                      false) == u"0";
}

std::u16string ValueTextOf(const DimSettings& settings, double length) {
  return DimValueText(settings.prefix, settings.suffix, length, settings.decimals, settings.rounding,
                      settings.zero_display, settings.unit, settings.comma, settings.add_unit, settings.full_width);
}

class StackWriter {
 public:
  StackWriter(TJGdata& jg, const DimSettings& settings, const RunValues& values, const PointList& points,
              const UsedPoints& used)
      : settings_(settings),
        values_(values),
        points_(points),
        used_(used),
        output_(jg),
        markers_(PrepareEndMarkers(settings, values.scale, values.reverse_overshoot)),
        text_type_(ChooseTextType(jg, settings.text_type)) {}

  void WriteExtensionLines() {
    for (const Segment& line : ExtensionLines(points_, used_, values_)) WriteWorkingLine(line);
  }

  void WriteDimensionLines() {
    const int count = static_cast<int>(used_.gaps.size());
    for (int i = 0; i < count; ++i) WriteDimensionLine(i);
  }

 private:
  void WriteWorkingLine(const Segment& line) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    values_.frame.ToDrawing(line.x1, line.y1, x1, y1);
    values_.frame.ToDrawing(line.x2, line.y2, x2, y2);
    output_.Line(x1, y1, x2, y2);
  }

  void WriteDimensionLine(int i) {
    const Segment line = DimensionLine(points_, used_, values_, i);
    const double length = std::fabs(line.x2 - line.x1);
    double lx1 = 0, ly1 = 0, lx2 = 0, ly2 = 0;
    values_.frame.ToDrawing(line.x1, line.y1, lx1, ly1);
    values_.frame.ToDrawing(line.x2, line.y2, lx2, ly2);
    if (RoundsToZero(settings_, length)) {
      output_.Line(lx1, ly1, lx2, ly2);
    } else {
      WriteLineWithText(lx1, ly1, lx2, ly2, ValueTextOf(settings_, length));
    }
    WriteEndMarkers(output_, markers_, lx1, ly1, lx2, ly2, length);
  }

  void WriteLineWithText(double lx1, double ly1, double lx2, double ly2, const std::u16string& text) {
    const double width = CalcTextWidth(text, text_type_.width, text_type_.spacing) * values_.scale;
    const TextPlacement place =
        PlaceText(lx1, ly1, lx2, ly2, width, values_.text_distance, values_.frame.axis_angle);
    if (settings_.dim_entity) {
      output_.TextType(text_type_);
      output_.Dimension(lx1, ly1, lx2, ly2, place.x, place.y, place.dx, place.dy, text);
      return;
    }
    output_.Line(lx1, ly1, lx2, ly2);
    output_.TextType(text_type_);
    output_.TextBasePoint();
    output_.Text(place.x, place.y, place.dx, place.dy, text);
  }

  const DimSettings& settings_;
  const RunValues& values_;
  const PointList& points_;
  const UsedPoints& used_;
  DimOutput output_;
  EndMarkers markers_;
  DimTextType text_type_;
};

}  // namespace

DimRunOutcome RunDimension(TJGdata& jg, const DimSettings& settings, PointSource source, DimStatusSink& status) {
  status.ShowStatus(u"点データの取得中です");
  const RunValues values = DeriveRunValues(jg, settings);
  PointList points;
  if (source == PointSource::kIndicatedPoints) {
    CollectIndicatedPoints(jg, values.frame, points);
  } else {
    CollectSelectedPoints(jg, values, PointChoiceOf(settings), points);
  }

  status.ShowStatus(u"取得した点データの並替え処理中です");
  SortPointsAlongAxis(points);
  KeepNearestPerPosition(points, values.height_line);

  status.ShowStatus(u"取得した点の数のチェック中です");
  const UsedPoints used = DeriveUsedPoints(points, values.height_line);
  if (used.indices.size() < 2) return DimRunOutcome::kTooFewPoints;

  StackWriter writer(jg, settings, values, points, used);
  status.ShowStatus(u"処理中です");
  WritePreamble(jg);
  writer.WriteExtensionLines();
  writer.WriteDimensionLines();
  RestoreTextType(jg);
  return DimRunOutcome::kDrawn;
}
