// What OK and the run say when fewer than two measurement points would remain. OK counts
// them with the run's own phases before the dialog closes: while a change in the dialog could
// still give two (another point box for a range selection, the other direction in either
// mode), the dialog stays open and the drafter keeps the selection; otherwise the dialog
// closes as it always did, and the run's message says how many points came.
#pragma once

#include <optional>
#include <string>

#include "app/dialog_values.h"
#include "dimension/dimension_run.h"
#include "dimension/run_points.h"

class TJGdata;

struct KeptOpen {
  ControlId focus;         // the control to change: CheckBox5, or ComboBox6
  std::u16string message;  // how many points came, why two are needed, what to change
};

// nullopt when OK may close: the run keeps two points or more, or a number it would draw is
// not finite (the run then says so), or no change in the dialog gives two. `now` is the
// tally of the values as they are, when it has been taken.
std::optional<KeptOpen> KeepOpenForTooFewPoints(const TJGdata& jg, const DialogValues& values, PointSource source);
std::optional<KeptOpen> KeepOpenForTooFewPoints(const TJGdata& jg, const DialogValues& values, PointSource source,
                                                const PointTally& now);

// The run's message when it ended with fewer than two points: how many measured points came
// (「取得できた計測点は1点です。」, 「指示された計測点は1点です。」 for indicated points), then
// kTooFewPointsMessage on the next line.
std::u16string TooFewPointsText(const TJGdata& jg, const DialogValues& values, PointSource source);
std::u16string TooFewPointsText(const PointTally& tally, PointSource source);
