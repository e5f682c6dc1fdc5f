// What e2e-probe.exe asks inside the dialog's own thread through e2e-dialog-hook.dll
// (dialog_hook.h): the input method, the layout, a change of DPI, a list's rows.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

// The input method of the control that has the focus, seen inside the dialog's thread:
// "off" (no input context), "closed" or "open", after the control's name. With
// `switch_on` the input method is switched on first, as the user's key for it does.
// nullopt when the dialog's thread gave no answer within five seconds.
std::optional<std::wstring> InputMethodOfFocus(HWND dialog, bool switch_on);

// Every child window of the dialog, a line each (dialog_hook.h) with the control's name in
// front of its kind: "NAME|KIND|LEFT|TOP|WIDTH|HEIGHT|FONT FACE|FONT HEIGHT|NEEDS|ROOM|OPEN
// HEIGHT". NAME is a control name ("RadioGroup1.0" for the first button of RadioGroup1,
// "Memo1", "LabelM"), or the text of a label or a group box. nullopt without an answer
// within five seconds.
std::optional<std::wstring> DialogLayout(HWND dialog);

// Sends the dialog WM_DPICHANGED for `dpi` from its own thread (dialog_hook.h) and waits
// until it has been handled; false without an answer within five seconds.
bool ChangeDpi(HWND dialog, int dpi);

// The field and, while it is open, the rows of the dialog's drop-down list with the item
// identifier `item`, as the hook sends them (kListQuery in dialog_hook.h). nullopt without
// an answer within five seconds.
std::optional<std::wstring> ListRows(HWND dialog, int item);
