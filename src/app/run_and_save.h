// One confirmed run, as the dialog program and the command line both do it: the dialog's
// values captured, the dimensions written, the answer saved.
#pragma once

#include <string>

#include "app/dialog_values.h"
#include "dimension/dimension_run.h"

class TJGdata;

// Captures the values, runs and, when the dimensions were drawn, shows "ファイル生成中です"
// and saves the output buffer to answer_path. With too few points nothing is saved and the
// caller shows kTooFewPointsMessage.
DimRunOutcome RunAndSave(TJGdata& jg, const DialogValues& values, PointSource source, DimStatusSink& status,
                         const std::u16string& answer_path);
