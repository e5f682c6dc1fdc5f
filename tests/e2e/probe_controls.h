// The dialog's controls as e2e-probe.exe reaches them from another process: found by their
// names in the dialog, read, focused and typed into as the keyboard types.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

inline constexpr int kFirstControlItem = 1000;  // the dialog's item of ControlId 0
inline constexpr int kFirstRadioItem = 2000;    // its radio buttons: 2000 + 10 * group + item
inline constexpr int kRadioGroupStride = 10;
inline constexpr int kStatusItem = 3000;        // LabelM
inline constexpr int kPreviewPaneItem = 3100;   // the preview pane (app/win32/preview_pane.h)

// The window of a control named as in the dialog ("Edit1", "Button1" for OK, "Button2"
// for Cancel); a radio group is its checked button, or its first when none is checked.
// nullptr for any other name.
HWND ControlWindow(HWND dialog, std::wstring_view name);

// What the control holds: an edit box its text; a drop-down list or a radio group the
// index of its selected item, -1 for none; a check box 1 or 0. nullopt for no such control.
std::optional<std::wstring> ControlValue(HWND dialog, std::wstring_view name);

// Moves the focus to the control as the dialog moves it (an edit box's text is then all
// selected) and waits up to a second until it has it.
bool FocusOn(HWND dialog, HWND control);

// Replaces the text of the focused edit box as the keyboard does: Delete on the selection,
// then each character of `text`. Waits up to three seconds until the box shows what the
// typing gives (the text, cut at the box's typing limit) and returns what it shows.
std::wstring TypeInto(HWND edit, std::wstring_view text);

// Clears every button of a radio group: a state no click can make, for the check that a
// group has a selection.
bool ClearRadioGroup(HWND dialog, std::wstring_view name);

// The name of the control with the dialog item identifier `item`: a control name,
// "Button1" (OK), "Button2" (Cancel), "RadioGroupN" for any of a group's buttons, or "?".
std::wstring ItemName(int item);

// The name of the dialog's control that has the focus: a control name, "Button1" (OK),
// "Button2" (Cancel) or "?".
std::wstring FocusName(HWND dialog);
