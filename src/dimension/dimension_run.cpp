// The run, phase by phase: collect in the frame of the chosen direction, order, count, lay
// the stack out once into a scratch buffer, and when every number in it is finite write the
// preamble, the stack (the extension lines, every dimension line with its text and end
// markers) and the text-type restore.
#include "dimension/dimension_run.h"

#include <cmath>
#include <string>

#include "dimension/dim_output.h"
#include "dimension/end_markers.h"
#include "dimension/run_frame.h"
#include "dimension/run_points.h"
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

// The stack of one run: its extension lines, then each dimension line with its text and
// end markers, laid out into the run's scratch buffer (DimOutput).
class StackWriter {
 public:
  StackWriter(const TJGdata& jg, const DimSettings& settings, const RunValues& values, const EndMarkers& markers,
              const PointList& points, const UsedPoints& used)
      : settings_(settings),
        values_(values),
        markers_(markers),
        points_(points),
        used_(used),
        text_type_(ChooseTextType(jg, settings.text_type)) {}

  void WriteStack(DimOutput& output) const {
    for (const Segment& line : ExtensionLines(points_, used_, values_)) WriteWorkingLine(output, line);
    const int count = static_cast<int>(used_.gaps.size());
    for (int i = 0; i < count; ++i) WriteDimensionLine(output, i);
  }

 private:
  void WriteWorkingLine(DimOutput& output, const Segment& line) const {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    values_.frame.ToDrawing(line.x1, line.y1, x1, y1);
    values_.frame.ToDrawing(line.x2, line.y2, x2, y2);
    output.Line(x1, y1, x2, y2);
  }

  void WriteDimensionLine(DimOutput& output, int i) const {
    const Segment line = DimensionLine(points_, used_, values_, i);
    const double length = std::fabs(line.x2 - line.x1);
    double lx1 = 0, ly1 = 0, lx2 = 0, ly2 = 0;
    values_.frame.ToDrawing(line.x1, line.y1, lx1, ly1);
    values_.frame.ToDrawing(line.x2, line.y2, lx2, ly2);
    output.ShownLength(length);
    if (RoundsToZero(settings_, length)) {
      output.Line(lx1, ly1, lx2, ly2);
    } else {
      WriteLineWithText(output, lx1, ly1, lx2, ly2, ValueTextOf(settings_, length));
    }
    WriteEndMarkers(output, markers_, lx1, ly1, lx2, ly2, length);
  }

  void WriteLineWithText(DimOutput& output, double lx1, double ly1, double lx2, double ly2,
                         const std::u16string& text) const {
    const double width = CalcTextWidth(text, text_type_.width, text_type_.spacing) * values_.scale;
    const TextPlacement place =
        PlaceText(lx1, ly1, lx2, ly2, width, values_.text_distance, values_.frame.axis_angle);
    if (settings_.dim_entity) {
      output.TextType(text_type_);
      output.Dimension(lx1, ly1, lx2, ly2, place.x, place.y, place.dx, place.dy, text);
      return;
    }
    output.Line(lx1, ly1, lx2, ly2);
    output.TextType(text_type_);
    output.TextBasePoint();
    output.Text(place.x, place.y, place.dx, place.dy, text);
  }

  const DimSettings& settings_;
  const RunValues& values_;
  const EndMarkers& markers_;
  const PointList& points_;
  const UsedPoints& used_;
  DimTextType text_type_;
};

}  // namespace

DimRunOutcome LayOutDimensions(const TJGdata& jg, const DimSettings& settings, PointSource source,
                               DimStatusSink& status, MeasuredPoints& measured, DimOutput& stack) {
  stack.Clear();
  status.ShowStatus(u"点データの取得中です");
  // The scale and the distances are the same in either frame; which frame, and so the height
  // line, comes with the measured points.
  const RunValues axis_values = DeriveRunValues(jg, settings);
  const EndMarkers markers = PrepareEndMarkers(settings, axis_values.scale, axis_values.reverse_overshoot);
  if (!AllFinite(markers)) return DimRunOutcome::kTooLarge;
  if (!measured.AreFor(PointSettingsOf(settings, source))) {
    MeasurePoints(jg, settings, source, status, measured);
  } else if (measured.all_finite) {
    status.ShowStatus(u"取得した点データの並替え処理中です");
  }
  if (!measured.all_finite) return DimRunOutcome::kTooLarge;
  // Points kept from an earlier run carry its distances: this run's, in the points' frame.
  const RunValues values = DeriveRunValues(jg, settings, measured.turn);
  if (!AllFinite(values)) return DimRunOutcome::kTooLarge;

  status.ShowStatus(u"取得した点の数のチェック中です");
  if (measured.KeptCount() < 2) return DimRunOutcome::kTooFewPoints;

  status.ShowStatus(u"処理中です");
  // Positions and lengths of the stack can overflow though every point and distance is
  // finite (a line from one end of the double range to the other, levels far out): the
  // stack is laid out once, and the run draws only when all of it is finite.
  StackWriter(jg, settings, values, markers, measured.points, measured.used).WriteStack(stack);
  return stack.EveryNumberFinite() ? DimRunOutcome::kDrawn : DimRunOutcome::kTooLarge;
}

void WriteDimensions(TJGdata& jg, const DimOutput& stack) {
  WritePreamble(jg);
  stack.WriteTo(jg);
  RestoreTextType(jg);
}

DimRunOutcome RunDimension(TJGdata& jg, const DimSettings& settings, PointSource source, DimStatusSink& status) {
  MeasuredPoints measured;
  DimOutput stack;
  const DimRunOutcome outcome = LayOutDimensions(jg, settings, source, status, measured, stack);
  if (outcome == DimRunOutcome::kDrawn) WriteDimensions(jg, stack);
  return outcome;
}
