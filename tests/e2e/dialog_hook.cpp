// e2e-dialog-hook.dll: loaded into ruvodim.exe by a hook e2e-probe.exe sets on the dialog's
// thread; answers the probe's questions inside the dialog's process (dialog_hook.h).
#include <windows.h>

#include <commctrl.h>
#include <imm.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "dialog_hook.h"
#include "dialog_hook_lists.h"

namespace {

// One unit is added for the terminator that GetWindowTextW writes. The string is then cut to the
// count really copied, since the length asked for beforehand may be larger than the text.
std::wstring TextOf(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(std::max(length, 0)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(std::max(GetWindowTextW(window, text.data(), length + 1), 0)));
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t buffer[64] = {};
  GetClassNameW(window, buffer, 64);
  return buffer;
}

// Window class names are compared without regard to case, as Windows itself treats them.
bool IsClass(HWND window, const wchar_t* name) { return lstrcmpiW(ClassOf(window).c_str(), name) == 0; }

// The width `text` takes on one line in `font`; with `prefix`, "&" marks the next character
// as a button's caption shows it.
int TextWidth(HWND window, HFONT font, std::wstring_view text, bool prefix) {
  // DT_CALCRECT only measures and draws nothing. The font has to be selected first, because a
  // fresh device context does not carry the control's font, and the old one goes back before the
  // release.
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, font);
  RECT box{0, 0, 0, 0};
  const UINT format = DT_CALCRECT | DT_SINGLELINE | (prefix ? 0u : static_cast<UINT>(DT_NOPREFIX));
  DrawTextW(dc, text.data(), static_cast<int>(text.size()), &box, format);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return box.right - box.left;
}

int WidestItem(HWND list, HFONT font) {
  int widest = 0;
  const auto count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    const auto length = SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
    // CB_GETLBTEXTLEN answers CB_ERR, a negative number, on failure; such items and empty ones add
    // no width. The length excludes the terminator, so the buffer gets one unit more and is
    // trimmed after the copy.
    if (length <= 0) continue;
    std::wstring item(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()));
    item.resize(static_cast<std::size_t>(length));
    widest = std::max(widest, TextWidth(list, font, item, false));
  }
  return widest;
}

int WidestLine(HWND edit, HFONT font, const std::wstring& text) {
  int widest = 0;
  // The condition is <= so that empty text and a trailing break still count an empty last line.
  // For "ab\r\nc" the starts are 0 and 4; then end + 2 is 7, beyond the size of 5, and the loop
  // ends.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find(L"\r\n", start);
    if (end == std::wstring::npos) end = text.size();
    widest = std::max(widest, TextWidth(edit, font, std::wstring_view(text).substr(start, end - start), false));
    start = end + 2;
  }
  return widest;
}

// The formatting rectangle is where an edit control lays out its text, so borders and margins are
// already left out.
int FormattingWidth(HWND edit) {
  RECT formatting{};
  SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&formatting));
  return formatting.right - formatting.left;
}

// One line of the layout (dialog_hook.h).
std::wstring DescribeChild(HWND dialog, HWND child) {
  RECT frame{};
  GetWindowRect(child, &frame);
  // The frame arrives in screen coordinates and is mapped as two points into the dialog's client
  // area, so the report does not depend on where the dialog stands.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&frame), 2);
  const auto font = reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0));
  LOGFONTW description{};
  // A control without a font of its own answers null; the zeroed description then reports an empty
  // face name and height 0.
  if (font != nullptr) GetObjectW(font, sizeof description, &description);
  const int item = GetDlgCtrlID(child);
  const std::wstring text = TextOf(child);
  const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
  const int width = frame.right - frame.left;

  std::wstring kind = L"?";
  // `needs` is the width the content takes and `room` the width it has, both in pixels, so the
  // reader can find cut-off text by comparing them. A class not handled below keeps "?" with needs
  // 0.
  int needs = 0;
  int room = width;
  int open_height = 0;
  if (IsClass(child, L"Static")) {
    kind = item == 3000 ? L"status" : L"label";
    needs = TextWidth(child, font, text, false);
  } else if (IsClass(child, L"Edit")) {
    kind = (style & ES_MULTILINE) != 0 ? L"memo" : L"edit";
    needs = WidestLine(child, font, text);
    room = FormattingWidth(child);
  } else if (IsClass(child, L"ComboBox")) {
    kind = L"list";
    needs = WidestItem(child, font);
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    // rcItem is the part that shows the chosen item, without the drop-down button. If the call
    // fails, room stays the full width.
    if (GetComboBoxInfo(child, &parts)) room = parts.rcItem.right - parts.rcItem.left;
    RECT open{};
    SendMessageW(child, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&open));
    // The rectangle is in screen coordinates, which does not matter because only its height is
    // used.
    open_height = open.bottom - open.top;
  } else if (IsClass(child, L"Button")) {
    const LONG_PTR type = style & BS_TYPEMASK;
    if (type == BS_GROUPBOX) {
      kind = L"group";
      needs = TextWidth(child, font, text, true);
    } else if (type == BS_AUTOCHECKBOX || type == BS_AUTORADIOBUTTON) {
      kind = type == BS_AUTOCHECKBOX ? L"check" : L"radio";
      SIZE ideal{0, 0};
      // The ideal size includes the box or circle and its gap besides the caption, which measuring
      // the text alone would miss.
      SendMessageW(child, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal));
      needs = ideal.cx;
    } else {
      kind = L"button";
      needs = TextWidth(child, font, text, true);
    }
  }
  std::wstring shown = text;  // on one line, without the field separator
  for (wchar_t& unit : shown) {
    // Each unit is replaced by one blank, so a caption containing a break or a bar cannot split
    // the record or shift its fields.
    if (unit == L'\r' || unit == L'\n' || unit == L'|') unit = L' ';
  }
  // A template stores the identifier -1 in 16 bits, and it comes back as 0xFFFF; the report gives
  // it as -1 again.
  std::wstring line = kind + L"|" + std::to_wstring(item == 0xFFFF ? -1 : item) + L"|" + shown;
  for (const long value : {frame.left, frame.top, static_cast<long>(width), frame.bottom - frame.top}) {
    line += L"|" + std::to_wstring(value);
  }
  // A negative lfHeight means character height, so the sign is turned: -12 is reported as 12.
  line += std::wstring(L"|") + description.lfFaceName + L"|" + std::to_wstring(-description.lfHeight);
  line += L"|" + std::to_wstring(needs) + L"|" + std::to_wstring(room) + L"|" + std::to_wstring(open_height) + L"\n";
  return line;
}

void SendLayout(HWND dialog, HWND mailbox) {
  std::wstring report;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    report += DescribeChild(dialog, child);
  }
  // cbData counts bytes and leaves out the terminator, so the receiver must take the length from
  // it. The system carries the data across the process boundary, and `report` outlives the call
  // because sending waits.
  COPYDATASTRUCT data{kLayoutData, static_cast<DWORD>(report.size() * sizeof(wchar_t)), report.data()};
  DWORD_PTR ignored = 0;
  // This runs on the dialog's own thread; the limit of 5 seconds keeps a stuck receiver from
  // freezing the dialog for good.
  SendMessageTimeoutW(mailbox, WM_COPYDATA, reinterpret_cast<WPARAM>(dialog), reinterpret_cast<LPARAM>(&data),
                      SMTO_ABORTIFHUNG, 5000, &ignored);
}

// As Windows suggests it when the window comes to a monitor of `dpi`: the top left corner
// kept, the frame as it is around the client area at that scale.
void SendDpiChanged(HWND dialog, int dpi) {
  RECT frame{};
  RECT client{};
  GetWindowRect(dialog, &frame);
  GetClientRect(dialog, &client);
  const int frame_width = (frame.right - frame.left) - client.right;
  const int frame_height = (frame.bottom - frame.top) - client.bottom;
  // The client area is 894 by 503 at 96 dpi. At 144 dpi MulDiv gives 1341 by 755, rounding 754.5
  // up, and the unscaled frame is added.
  RECT suggested = {frame.left, frame.top, frame.left + MulDiv(894, dpi, 96) + frame_width,
                    frame.top + MulDiv(503, dpi, 96) + frame_height};
  SendMessageW(dialog, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}

ImeState InputMethodOfFocus(bool switch_on) {
  HWND focus = GetFocus();
  ImeState state = kImeOff;
  if (HIMC context = ImmGetContext(focus)) {
    // Switching on comes before the reading, so the state returned tells whether it took effect.
    // Without an input context for the focus, the result stays kImeOff.
    if (switch_on) ImmSetOpenStatus(context, TRUE);
    state = ImmGetOpenStatus(context) ? kImeOpen : kImeClosed;
    ImmReleaseContext(focus, context);
  }
  return state;
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK DialogHookProc(int code, WPARAM wparam, LPARAM lparam) {
  // Registering the same string gives the same message number in every process of the session, so
  // both sides agree without fixed numbers. The statics do this once, on the first call.
  static const UINT ime_query = RegisterWindowMessageW(kImeQuery);
  static const UINT ime_reply = RegisterWindowMessageW(kImeReply);
  static const UINT layout_query = RegisterWindowMessageW(kLayoutQuery);
  static const UINT dpi_query = RegisterWindowMessageW(kDpiQuery);
  static const UINT dpi_reply = RegisterWindowMessageW(kDpiReply);
  static const UINT list_query = RegisterWindowMessageW(kListQuery);
  MSG* message = reinterpret_cast<MSG*>(lparam);
  // A message that is only peeked at passes the hook too and comes again when removed; acting on
  // PM_REMOVE alone answers each question once.
  if (code == HC_ACTION && wparam == PM_REMOVE) {
    // The queries carry the window to answer in wParam. For other messages this value means
    // something else and goes unused.
    const auto mailbox = reinterpret_cast<HWND>(message->wParam);
    if (message->message == ime_query) {
      const ImeState state = InputMethodOfFocus(message->lParam == 1);
      PostMessageW(mailbox, ime_reply, static_cast<WPARAM>(state), GetDlgCtrlID(GetFocus()));
      message->message = WM_NULL;  // the dialog itself never sees the question
    } else if (message->message == layout_query) {
      SendLayout(message->hwnd, mailbox);
      message->message = WM_NULL;
    } else if (message->message == dpi_query) {
      SendDpiChanged(message->hwnd, static_cast<int>(message->lParam));
      // SendDpiChanged returns only after the dialog has handled the change, so this reply tells
      // the probe that the new layout can be read.
      PostMessageW(mailbox, dpi_reply, 0, 0);
      message->message = WM_NULL;
    } else if (message->message == list_query) {
      SendListRows(message->hwnd, mailbox, static_cast<int>(message->lParam));
      message->message = WM_NULL;
    }
  }
  // Every call is passed on, including answered queries, which later hooks then see as WM_NULL.
  return CallNextHookEx(nullptr, code, wparam, lparam);
}
