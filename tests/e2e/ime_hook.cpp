// e2e-ime-hook.dll: loaded into ruvodim.exe by a hook e2e-probe.exe sets on the dialog's
// thread; answers the probe's question about the input method of the focused control.
#include <windows.h>

#include <imm.h>

#include "ime_hook.h"

extern "C" __declspec(dllexport) LRESULT CALLBACK ImeHookProc(int code, WPARAM wparam, LPARAM lparam) {
  static const UINT query = RegisterWindowMessageW(kImeQuery);
  static const UINT reply = RegisterWindowMessageW(kImeReply);
  MSG* message = reinterpret_cast<MSG*>(lparam);
  if (code == HC_ACTION && wparam == PM_REMOVE && message->message == query) {
    HWND focus = GetFocus();
    ImeState state = kImeOff;
    if (HIMC context = ImmGetContext(focus)) {
      if (message->lParam == 1) ImmSetOpenStatus(context, TRUE);
      state = ImmGetOpenStatus(context) ? kImeOpen : kImeClosed;
      ImmReleaseContext(focus, context);
    }
    PostMessageW(reinterpret_cast<HWND>(message->wParam), reply, static_cast<WPARAM>(state), GetDlgCtrlID(focus));
    message->message = WM_NULL;  // the dialog itself never sees the question
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}
