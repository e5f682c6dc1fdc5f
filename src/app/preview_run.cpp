/*
 * Turns the dialog's values into what the pane shows: the values are captured and validated, the
 * stack is laid out, and the outcome becomes either a picture or a message. The caller's
 * PreviewWork holds the measured points and the stack between calls, so it must not be shared by
 * two computations at once. The point tally is filled in apart from the outcome, because the foot
 * line and the height line's direction need it even when nothing is drawn.
 */
#include "app/preview_run.h"

#include <string>

#include "app/settings_capture.h"
#include "app/too_few_points.h"
#include "app/validation.h"
#include "dimension/run_frame.h"
#include "exchange/jg_data.h"
#include "preview/stack_scene.h"
#include "util/geometry.h"
#include "util/number_text.h"

namespace {

// The points OK's run would keep, for values OK refuses: measured as the run measures them,
// since what they depend on (PointSettings) is none of the boxes OK checks.
std::optional<PointTally> CountPoints(const TJGdata& jg, const DimSettings& settings, PointSource source,
                                      MeasuredPoints& measured) {
  // Points from an earlier computation serve again while the point settings match, so typing in a
  // refused box does not measure anew each time.
  if (!measured.AreFor(PointSettingsOf(settings, source))) {
    SilentStatus silent;
    MeasurePoints(jg, settings, source, silent, measured);
  }
  if (!measured.all_finite) return std::nullopt;
  return TallyOf(measured);
}

}  // namespace

PreviewResult ComputePreview(const TJGdata& jg, const DialogValues& values, PointSource source, PreviewWork& work) {
  PreviewResult result;
  const DimSettings settings = CaptureDimSettings(values);
  const OkContext context{source, LayerGroupScale(jg, jg.CurLGrp)};
  // Refused values return here and never reach the layout.
  if (const std::optional<ValidationFailure> refusal = ValidateForOk(values, context)) {
    result.state = PreviewState::kRefused;
    result.message = refusal->message;
    result.points = CountPoints(jg, settings, source, work.measured);
    return result;
  }
  SilentStatus silent;
  const DimRunOutcome outcome = LayOutDimensions(jg, settings, source, silent, work.measured, work.stack);
  // The buffer outlives the call and may hold points of an earlier job, so they are counted only
  // if they belong to these settings.
  if (work.measured.AreFor(PointSettingsOf(settings, source)) && work.measured.all_finite) {
    result.points = TallyOf(work.measured);
  }
  switch (outcome) {
    case DimRunOutcome::kDrawn: {
      // Filled while this thread alone holds it, then handed on as const, since the window's
      // thread will read it.
      auto answer = std::make_shared<PreviewAnswer>();
      AddStackToLayer(jg, work.stack, answer->layer, answer->extent);
      result.answer = std::move(answer);
      break;
    }
    case DimRunOutcome::kTooFewPoints: {
      // What OK will say: what to change while a change gives two, else how many came.
      result.state = PreviewState::kTooFewPoints;
      const PointTally tally = TallyOf(work.measured);
      const std::optional<KeptOpen> open = KeepOpenForTooFewPoints(jg, values, source, tally);
      result.message = open ? open->message : TooFewPointsText(tally, source);
      break;
    }
    case DimRunOutcome::kTooLarge:
      result.state = PreviewState::kTooLarge;
      result.message = kTooLargeMessage;
      break;
  }
  return result;
}

std::u16string PreviewFootLine(PointSource source, std::optional<int> kept_points) {
  std::u16string line = source == PointSource::kIndicatedPoints ? u"点指示" : u"範囲選択";
  if (!kept_points) return line;
  // Each line spans two neighbouring points: 5 kept points give 4 lines, 1 gives none, and 0 gives
  // 0 rather than -1.
  const int dimension_lines = *kept_points >= 2 ? *kept_points - 1 : 0;
  line += u"\u3000計測点 ";
  line += IntToText(*kept_points);
  line += u"点\u3000寸法線 ";
  line += IntToText(dimension_lines);
  line += u"本";
  return line;
}
