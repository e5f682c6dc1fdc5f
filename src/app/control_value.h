// Setting one control of the dialog from a text, the way the command line names a value
// ("Edit10=7", "CheckBox5=1", "ComboBox1=3").
#pragma once

#include <string_view>

#include "app/dialog_values.h"

// Drop-down lists take an item index; a negative index, or one beyond the list's items,
// means no selection (-1), except for the direction (ComboBox6), which then selects its
// first item. Radio groups take an item index; one beyond their items selects
// the last, a negative one means no selection. Check boxes take "1" or "0". Edit boxes take
// the text as it is, blanks included. An index is an optional "-" and at most nine digits.
// Returns false, changing nothing, when the text is no value for that control.
bool SetControlValue(DialogValues& values, ControlId id, std::u16string_view text);
