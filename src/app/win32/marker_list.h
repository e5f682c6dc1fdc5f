// The end-marker lists ComboBox1 (始点) and ComboBox2 (終点) draw their items themselves, in
// the open list and in the closed field: the item's text as a list shows it, and beside it
// the far end of a dimension line drawn with that item and the code of the host's point
// marker it writes (EndMarkerItemPicture: the run's own end, the preview's shapes). So the
// two "△" (codes 1 and 11) and "Ｏ" beside "○" are told apart in the list itself.
//
// The lists keep their item texts (CBS_HASSTRINGS): the system, screen readers and
// CB_GETLBTEXT read them as from any list. Keys, selection, the input method and the open
// list stay the control's own; an item is drawn in the highlight colours when the control
// says it is selected, greyed when disabled, with the focus rectangle when it has the focus.
#pragma once

#include <windows.h>

#include "app/win32/dpi_scaling.h"

inline constexpr DWORD kMarkerListStyle = CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;

// Whether the list is one that draws its items so.
bool IsMarkerList(HWND list);

// The height of a row of the open list at the window's scale: the height the rows of the
// dialog's other lists have at 96 DPI (the dialog's text height there, FormTextHeight),
// scaled.
int MarkerListRowHeight(const DpiScaling& scaling, int form_text_height);

// Gives the open list of a marker list its rows' height at the window's scale. Windows does
// not measure the items of an owner-drawn list again when the DPI changes, so the window's
// layout sets it every time.
void SetMarkerListRowHeight(HWND list, const DpiScaling& scaling, int form_text_height);

// WM_MEASUREITEM for an item of a marker list: the row's height (the closed field's height
// is set by the window's layout). False, and nothing changed, for any other control.
bool MeasureMarkerListItem(MEASUREITEMSTRUCT& item, const DpiScaling& scaling, int form_text_height);

// WM_DRAWITEM for an item of a marker list of the dialog, drawn whole whatever the action.
// False for any other control.
bool DrawMarkerListItem(const DRAWITEMSTRUCT& item, const DpiScaling& scaling, HWND dialog);
