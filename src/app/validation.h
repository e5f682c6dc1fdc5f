// What OK checks before the dialog closes: fifteen checks of the values in a fixed order,
// then that a range selection can give points at all, then that no number the run scales
// (Edit1, Edit4 to Edit7, Edit9, Edit10) overflows at the drawing's scale (told with
// kTooLargeMessage, the focus on that box). The first failure is reported with its message
// and the control that gets the focus. A number box whose text is no number (DialogNumber)
// fails its check; its message has a second line that says the range, the unit and that
// the number is typed half-width.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/dialog_values.h"
#include "dimension/dimension_run.h"

struct ValidationFailure {
  ControlId control;       // gets the focus after the message
  std::u16string message;  // shown in a message box captioned with the application title
};

// What OK's checks need beyond the dialog's values.
struct OkContext {
  PointSource source = PointSource::kSelection;  // the argument "1" measures indicated points
  double scale = 1;  // the current layer group's scale (LayerGroupScale of CurLGrp)
};

// The message of a range selection with none of CheckBox5 to CheckBox9 ticked.
inline constexpr std::u16string_view kNoPointKindMessage = u"範囲選択時の取得する点を指定して下さい";

// nullopt when every check passes.
std::optional<ValidationFailure> ValidateForOk(const DialogValues& values, const OkContext& context);
