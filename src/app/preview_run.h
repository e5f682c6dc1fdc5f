// One computation of the dialog's preview: from the dialog's values to what the pane shows,
// by the run OK performs, into a buffer of its own. It reads the exchange data and writes
// nothing into it, so OK's answer is the same however often the preview ran before it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/dialog_values.h"
#include "app/preview_view.h"
#include "dimension/dim_output.h"
#include "dimension/dimension_run.h"
#include "dimension/run_points.h"

class TJGdata;

// The foot line while a newer picture is being computed.
inline constexpr std::u16string_view kPreviewUpdatingText = u"更新中…";

enum class PreviewState {
  kPicture,       // the answer is drawn
  kRefused,       // OK would refuse the values: its message
  kTooFewPoints,  // fewer than two points would remain
  kTooLarge,      // a number to draw is not finite
  kUnavailable,   // the computation failed (memory): nothing to show but the selection
};

struct PreviewResult {
  PreviewState state = PreviewState::kPicture;
  std::u16string message;          // empty for a picture
  // The points the run keeps and the frame they were measured in, when they were counted
  // and are finite.
  std::optional<PointTally> points;
  std::shared_ptr<const PreviewAnswer> answer;  // kPicture only
};

// What one worker keeps from one computation to the next: the measured points, used again
// while the point settings stay the same, and the memory of the stack.
struct PreviewWork {
  MeasuredPoints measured;
  DimOutput stack;
};

// Checks the values as OK does (ValidateForOk), then lays the stack out as OK's run does
// (LayOutDimensions) and draws it (AddStackToLayer). When OK would refuse, its message; the
// points are still counted. Shows no status text. Never fails.
PreviewResult ComputePreview(const TJGdata& jg, const DialogValues& values, PointSource source, PreviewWork& work);

// The foot line: the mode (範囲選択 / 点指示) and, when counted, the kept points and the
// dimension lines they give (one fewer, none below two points).
std::u16string PreviewFootLine(PointSource source, std::optional<int> kept_points);
