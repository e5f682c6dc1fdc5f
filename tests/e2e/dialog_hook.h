// The questions e2e-probe.exe asks inside the dialog's own thread, where what another
// process is refused can be seen (a window's input context, its font, what its text needs
// in that font), and the answers it gets back.
//
// The probe hooks the dialog's thread with e2e-dialog-hook.dll and posts a query to the
// dialog; wParam is always the probe's window for the answer.
//
// kImeQuery: lParam 1 switches the input method on first, as the user's key for it does.
// The hook posts kImeReply back: wParam is one of ImeState, lParam the item identifier of
// the control that has the focus.
//
// kLayoutQuery: the hook sends the probe WM_COPYDATA (dwData kLayoutData) with one line
// per child window of the dialog, in the order they were made, fields split by '|':
//   KIND|ITEM|TEXT|LEFT|TOP|WIDTH|HEIGHT|FONT FACE|FONT HEIGHT|NEEDS|ROOM|OPEN HEIGHT
// KIND is label, status, edit, memo, list, check, radio, group or button; ITEM the
// control's item identifier (-1 for none); TEXT its text with line ends and '|' as blanks;
// the rectangle is in the dialog's client area;
// the font height is the character height the font was made with. NEEDS is the width its
// text needs in its font, ROOM the width the control gives the text: a label's or a group
// box's or a button's own width (the caption), for a check box or radio button its width
// against the ideal width the button asks for its glyph and caption (BCM_GETIDEALSIZE), for
// a list its widest item against its selection field, for an edit box or the memo its
// widest line against its formatting rectangle. OPEN HEIGHT is a list's open list, else 0.
//
// kDpiQuery: lParam is a DPI. The hook sends the dialog WM_DPICHANGED for it, as Windows
// does when the window comes to a monitor of that DPI, with the rectangle Windows would
// suggest: the top left corner kept, the frame around the client area 894 x 503 scaled.
// Then it posts kDpiReply back.
//
// kListQuery: lParam is a drop-down list's item identifier. The hook sends the probe
// WM_COPYDATA (dwData kListData) with lines of fields split by '|', every rectangle on the
// screen as LEFT|TOP|RIGHT|BOTTOM and every text width in the list's font:
//   field|RECTANGLE|SELECTED|TEXT WIDTH|TEXT   the closed field (the combo box's item
//                                             rectangle), its selected item and its text
//   open|RECTANGLE                            the open list, while it is open
//   row|INDEX|RECTANGLE|TEXT WIDTH|TEXT       each item's row of the open list (CB_GETLBTEXT),
//                                             while it is open
#pragma once

inline constexpr wchar_t kImeQuery[] = L"RuvodimE2eImeQuery";
inline constexpr wchar_t kImeReply[] = L"RuvodimE2eImeReply";
inline constexpr wchar_t kLayoutQuery[] = L"RuvodimE2eLayoutQuery";
inline constexpr wchar_t kDpiQuery[] = L"RuvodimE2eDpiQuery";
inline constexpr wchar_t kDpiReply[] = L"RuvodimE2eDpiReply";
inline constexpr wchar_t kListQuery[] = L"RuvodimE2eListQuery";
inline constexpr char kDialogHookProc[] = "DialogHookProc";
inline constexpr unsigned long kLayoutData = 0x52564c59;  // WM_COPYDATA's dwData of the layout
inline constexpr unsigned long kListData = 0x52564c53;    // and of a list's rows

enum ImeState {
  kImeOff = 0,     // the control has no input context: the input method cannot come on there
  kImeClosed = 1,  // an input context whose input method is off
  kImeOpen = 2,    // an input context whose input method is on
};
