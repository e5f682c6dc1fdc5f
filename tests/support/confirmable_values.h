// Values that OK takes at once for a range selection: the host's current text type and the
// ends of lines on both sides of the height point.
#pragma once

#include "app/dialog_values.h"

inline DialogValues ConfirmableValues() {
  DialogValues values;
  values.ComboBox3 = 0;
  values.CheckBox5 = true;
  values.CheckBox6 = true;
  return values;
}
