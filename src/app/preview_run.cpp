#include "app/preview_run.h"

#include <string>

#include "app/settings_capture.h"
#include "app/validation.h"
#include "dimension/run_frame.h"
#include "exchange/jg_data.h"
#include "preview/stack_scene.h"
#include "util/geometry.h"
#include "util/number_text.h"

namespace {

class NoStatus final : public DimStatusSink {
 public:
  void ShowStatus(std::u16string_view) override {}
};

// The points OK's run would keep, for values OK refuses: measured as the run measures them,
// since what they depend on (PointSettings) is none of the boxes OK checks.
std::optional<int> CountKeptPoints(const TJGdata& jg, const DimSettings& settings, PointSource source,
                                   MeasuredPoints& measured) {
  if (!measured.AreFor(PointSettingsOf(settings, source))) {
    const RunValues values = DeriveRunValues(jg, settings);
    if (!AllFinite({values.scale, values.frame.axis_angle, values.height_line})) return std::nullopt;
    NoStatus silent;
    MeasurePoints(jg, settings, source, values, silent, measured);
  }
  if (!measured.all_finite) return std::nullopt;
  return measured.KeptCount();
}

}  // namespace

PreviewResult ComputePreview(const TJGdata& jg, const DialogValues& values, PointSource source, PreviewWork& work) {
  PreviewResult result;
  const DimSettings settings = CaptureDimSettings(values);
  const OkContext context{source, LayerGroupScale(jg, jg.CurLGrp)};
  if (const std::optional<ValidationFailure> refusal = ValidateForOk(values, context)) {
    result.state = PreviewState::kRefused;
    result.message = refusal->message;
    result.kept_points = CountKeptPoints(jg, settings, source, work.measured);
    return result;
  }
  NoStatus silent;
  const DimRunOutcome outcome = LayOutDimensions(jg, settings, source, silent, work.measured, work.stack);
  if (work.measured.AreFor(PointSettingsOf(settings, source)) && work.measured.all_finite) {
    result.kept_points = work.measured.KeptCount();
  }
  switch (outcome) {
    case DimRunOutcome::kDrawn: {
      auto answer = std::make_shared<PreviewAnswer>();
      AddStackToLayer(jg, work.stack, answer->layer, answer->extent);
      result.answer = std::move(answer);
      break;
    }
    case DimRunOutcome::kTooFewPoints:
      result.state = PreviewState::kTooFewPoints;
      result.message = TooFewPointsPaneMessage(source, result.kept_points.value_or(0));
      break;
    case DimRunOutcome::kTooLarge:
      result.state = PreviewState::kTooLarge;
      result.message = kTooLargeMessage;
      break;
  }
  return result;
}

std::u16string TooFewPointsPaneMessage(PointSource source, int kept_points) {
  std::u16string message =
      source == PointSource::kIndicatedPoints ? u"指示された計測点は" : u"取得できた計測点は";
  message += IntToText(kept_points);
  message += u"点です。\n";
  message += kTooFewPointsMessage;
  return message;
}

std::u16string PreviewFootLine(PointSource source, std::optional<int> kept_points) {
  std::u16string line = source == PointSource::kIndicatedPoints ? u"点指示" : u"範囲選択";
  if (!kept_points) return line;
  const int dimension_lines = *kept_points >= 2 ? *kept_points - 1 : 0;
  line += u"\u3000計測点 ";
  line += IntToText(*kept_points);
  line += u"点\u3000寸法線 ";
  line += IntToText(dimension_lines);
  line += u"本";
  return line;
}
