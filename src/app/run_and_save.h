// One confirmed run, as the dialog program and the command line both do it: the dialog's
// values captured, the dimensions written, the answer saved.
#pragma once

#include <optional>
#include <string>

#include "app/dialog_values.h"
#include "dimension/dimension_run.h"
#include "platform/files.h"

class TJGdata;

struct ConfirmedRun {
  DimRunOutcome outcome;
  // How the answer was saved (Saved() tells whether it is in place) or, when it was not,
  // what is left of the file and why; nothing when there was nothing to save.
  std::optional<SaveResult> answer;
};

// Captures the values, runs and, when the dimensions were drawn, shows "ファイル生成中です"
// and saves the output buffer to answer_path (TJGdata::SaveAnswerFile). With too few
// points, or numbers too large to draw, nothing is saved and the caller shows
// kTooFewPointsMessage or kTooLargeMessage.
ConfirmedRun RunAndSave(TJGdata& jg, const DialogValues& values, PointSource source, DimStatusSink& status,
                        const std::u16string& answer_path);
