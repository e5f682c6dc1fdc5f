/*
 * Runs the dimensions on the captured values and saves the answer only if they were drawn.
 */
#include "app/run_and_save.h"

#include "app/settings_capture.h"
#include "exchange/jg_data.h"

ConfirmedRun RunAndSave(TJGdata& jg, const DialogValues& values, PointSource source, DimStatusSink& status,
                        const std::u16string& answer_path) {
  const DimRunOutcome outcome = RunDimension(jg, CaptureDimSettings(values), source, status);
  // The empty answer means no save was tried, which differs from a failed one.
  if (outcome != DimRunOutcome::kDrawn) return {outcome, std::nullopt};
  status.ShowStatus(u"ファイル生成中です");
  return {outcome, jg.SaveAnswerFile(answer_path)};
}
