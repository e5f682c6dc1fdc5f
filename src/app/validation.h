// What OK checks before the dialog closes: fifteen checks in a fixed order, the first
// failure reported with its message and the control that gets the focus. A number box
// whose text is no number (DialogNumber) fails its check.
#pragma once

#include <optional>
#include <string>

#include "app/dialog_values.h"

struct ValidationFailure {
  ControlId control;       // gets the focus after the message
  std::u16string message;  // shown in a message box captioned with the application title
};

// nullopt when every check passes.
std::optional<ValidationFailure> ValidateForOk(const DialogValues& values);
