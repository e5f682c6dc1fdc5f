// The dialog's values as the dimension run reads them, taken once at its start.
#pragma once

#include "app/dialog_values.h"
#include "dimension/dimension_run.h"

// Numbers are read from the edit boxes with DialogNumberOrZero (blanks around a number are
// no part of it; a text that is not a number, which OK refuses, is 0);
// a prefix or suffix with nothing but blanks, ideographic spaces and control characters is
// no prefix (suffix), any other is used exactly as typed. List and radio indices and check
// states are taken as they are.
DimSettings CaptureDimSettings(const DialogValues& values);
