// The question e2e-probe.exe asks inside the dialog's own thread, where a window's input
// context can be seen (another process is refused it), and the answer it gets back.
//
// The probe hooks the dialog's thread with e2e-ime-hook.dll and posts kImeQuery to the
// dialog: wParam is the probe's window for the answer, lParam 1 switches the input method
// on first, as the user's key for it does. The hook posts kImeReply back: wParam is one of
// ImeState, lParam the item identifier of the control that has the focus.
#pragma once

inline constexpr wchar_t kImeQuery[] = L"RuvodimE2eImeQuery";
inline constexpr wchar_t kImeReply[] = L"RuvodimE2eImeReply";
inline constexpr char kImeHookProc[] = "ImeHookProc";

enum ImeState {
  kImeOff = 0,     // the control has no input context: the input method cannot come on there
  kImeClosed = 1,  // an input context whose input method is off
  kImeOpen = 2,    // an input context whose input method is on
};
