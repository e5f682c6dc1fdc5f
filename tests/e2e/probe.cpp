// e2e-probe.exe: looks at and drives the dialog of ruvodim.exe from another process in the
// same Wine desktop, for the end-to-end tests. Every wait has a time limit.
//
//   e2e-probe wait-dialog MS          the dialog is up and active; prints its frame "left top
//                                     width height" and its client area "width height"
//   e2e-probe frame                   prints the dialog's frame and client area as wait-dialog
//   e2e-probe layout                  prints every control of the dialog, its place, its font
//                                     and the room its text needs and has (probe_hook.h)
//   e2e-probe dpi-changed DPI         sends the dialog WM_DPICHANGED for DPI, as Windows does
//                                     when it comes to a monitor of that DPI
//   e2e-probe wait-message MS         a message box is up; prints its icon ("question" or "none")
//                                     and then its text
//   e2e-probe answer-message          presses OK in the message box and waits until it is gone
//   e2e-probe key NAME                types Return, Escape, Tab, Home, End, Down, Space, C, F4,
//                                     Alt+N, Alt+Y or Alt+Space into the active window
//   e2e-probe click-close             clicks the close box in the dialog's title bar (again,
//                                     up to three times, while the dialog stays)
//   e2e-probe move LEFT TOP           moves the dialog
//   e2e-probe focus                   prints the name of the control that has the focus
//   e2e-probe wait-focus NAME MS      waits until the control NAME has the focus; prints the
//                                     name of the one that has it in the end
//   e2e-probe tab-order N             presses Tab N times; prints the focus after each
//   e2e-probe focus-on NAME           moves the focus to the control NAME as the dialog does
//   e2e-probe value NAME              prints what the control NAME holds: an edit box's text,
//                                     the selected item of a list or radio group (-1: none),
//                                     1 or 0 for a check box
//   e2e-probe wait-value NAME VALUE MS  waits until the control NAME holds VALUE; prints what
//                                     it holds in the end
//   e2e-probe type NAME [TEXT]        focuses the edit box NAME, replaces its text by typing
//                                     TEXT key by key; prints what the box then shows
//   e2e-probe clear-radio NAME        clears every button of the radio group NAME
//   e2e-probe enabled NAME            prints 1 when the control NAME takes input, 0 when it
//                                     is greyed out
//   e2e-probe ime [on]                prints the focused control and its input method, "off"
//                                     (no input context), "closed" or "open", as the dialog's
//                                     own thread sees it; "on" switches it on first
//   e2e-probe list-look NAME          prints what the drop-down list NAME shows on the screen: its
//                                     field and, while it is open, each row (probe_lists.h)
//   e2e-probe wait-menu MS            a popup menu (the system menu) is open
//   e2e-probe work-area               prints the work area of the dialog's monitor: "left top
//                                     right bottom"
//   e2e-probe wait-gone MS            no window with the title is left
//   e2e-probe pane                    what the preview pane shows, read from the screen: "size W H",
//                                     "answer N" (pixels of the answer's red), "greyed N" (of a
//                                     greyed answer), "message N" (of the message's box), "hash H"
//                                     (of every pixel), then the pane's texts
//   e2e-probe wait-pane-answer MS     waits until the pane shows an answer in red, nothing greyed;
//                                     prints "waited MS" and the pane as above
//   e2e-probe wait-pane-message MS    waits until the pane shows a message
//   e2e-probe wait-pane-change HASH MS  waits until the pane's pixels are no longer HASH
//   e2e-probe pane-wheel X Y DELTA    turns the mouse wheel by DELTA with the cursor at (X, Y) of
//                                     the pane, wherever the focus is
//   e2e-probe pane-double-click X Y   double-clicks the pane at (X, Y)
//   e2e-probe pane-drag X1 Y1 X2 Y2   drags with the left button from (X1, Y1) to (X2, Y2)
//   e2e-probe measure-typing NAME TEXT MS  types TEXT into the edit box NAME a character every
//                                     MS ms; prints for each "key N MS", how long the box took
//                                     to show it, then "most MS"
//   e2e-probe measure-redraw NAME TEXT  types TEXT over the edit box NAME's text; prints
//                                     "redrawn MS", the time from its last key to a new answer
//   e2e-probe list                    prints the class and title of every visible window
//   e2e-probe hold                    keeps a tiny window in the desktop's corner until it is
//                                     killed, so that the virtual desktop never closes between
//                                     two programs
//   e2e-probe session                 reads commands like the above (without "e2e-probe", words
//                                     split at blanks, UTF-8) one per line from its input and
//                                     answers each with its output and a line "exit CODE": one
//                                     process for a whole run instead of one Wine start per step
//
// Exit codes: 0 done, 1 wrong use, 2 time limit reached, 3 no such control or the control
// did not take the focus.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/win32_text.h"
#include "probe_controls.h"
#include "probe_pane.h"
#include "probe_hook.h"
#include "probe_lists.h"
#include "util/number_text.h"
#include "util/utf.h"

namespace {

constexpr std::wstring_view kTitle = L"Ruvo－並列寸法線の作図";
constexpr int kMessageTextId = 0xFFFF;  // the static that holds a message box's text
constexpr int kExitUsage = 1;
constexpr int kExitTimeout = 2;
constexpr int kExitNoControl = 3;

std::wstring TextOf(HWND window) {
  wchar_t buffer[1024] = {};
  GetWindowTextW(window, buffer, 1024);
  return buffer;
}

std::wstring ClassOf(HWND window) {
  wchar_t buffer[256] = {};
  GetClassNameW(window, buffer, 256);
  return buffer;
}

std::vector<HWND> WindowsTitled() {
  std::vector<HWND> found;
  EnumWindows(
      [](HWND window, LPARAM list) -> BOOL {
        if (IsWindowVisible(window) && TextOf(window) == kTitle) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// The dialog has the OK button; a message box with the same caption has a text static.
HWND FindDialog() {
  for (HWND window : WindowsTitled()) {
    HWND ok = GetDlgItem(window, IDOK);
    if (ok != nullptr && GetDlgItem(window, kMessageTextId) == nullptr && TextOf(ok) == L"ＯＫ (&Y)") return window;
  }
  return nullptr;
}

HWND FindMessageBox() {
  for (HWND window : WindowsTitled()) {
    if (ClassOf(window) == L"#32770" && GetDlgItem(window, kMessageTextId) != nullptr) return window;
  }
  return nullptr;
}

// The static that shows a message box's icon, if it has one.
HWND IconOf(HWND box) {
  HWND icon = nullptr;
  EnumChildWindows(
      box,
      [](HWND child, LPARAM found) -> BOOL {
        if (lstrcmpiW(ClassOf(child).c_str(), L"Static") == 0 && (GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
            IsWindowVisible(child)) {
          *reinterpret_cast<HWND*>(found) = child;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&icon));
  return icon;
}

struct Picture {
  int width = 0, height = 0;
  std::vector<COLORREF> pixels;
};

// What a rectangle of the screen shows, as it shows it.
Picture ScreenPicture(const RECT& area) {
  Picture picture{area.right - area.left, area.bottom - area.top, {}};
  HDC screen = GetDC(nullptr);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) picture.pixels.push_back(GetPixel(screen, area.left + x, area.top + y));
  }
  ReleaseDC(nullptr, screen);
  return picture;
}

// The system icon drawn at the top left of a picture of the given size and background.
Picture DrawnIcon(LPCWSTR which, int width, int height, COLORREF background) {
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  HBRUSH brush = CreateSolidBrush(background);
  RECT all = {0, 0, width, height};
  FillRect(memory, &all, brush);
  DrawIconEx(memory, 0, 0, LoadIconW(nullptr, which), 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
  Picture picture{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.pixels.push_back(GetPixel(memory, x, y));
  }
  DeleteObject(brush);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return picture;
}

std::size_t Differences(const Picture& a, const Picture& b) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) if (a.pixels[i] != b.pixels[i]) ++count;
  return count;
}

// Which of the system's message icons a message box shows: icon handles belong to the
// process that loaded them, so the box's picture on the screen is compared with each icon.
std::wstring IconKindOf(HWND box) {
  HWND icon = IconOf(box);
  if (icon == nullptr || SendMessageW(icon, STM_GETICON, 0, 0) == 0) return L"none";
  RECT area{};
  GetWindowRect(icon, &area);
  const Picture shown = ScreenPicture(area);
  if (shown.pixels.empty()) return L"none";
  const std::pair<LPCWSTR, const wchar_t*> kinds[] = {
      {IDI_QUESTION, L"question"}, {IDI_EXCLAMATION, L"exclamation"}, {IDI_ASTERISK, L"information"}, {IDI_HAND, L"error"}};
  std::wstring best = L"other";
  std::size_t fewest = shown.pixels.size() / 10;  // a match differs in at most a tenth of the pixels
  for (const auto& [which, name] : kinds) {
    const std::size_t differences = Differences(shown, DrawnIcon(which, shown.width, shown.height, shown.pixels.front()));
    if (differences < fewest) {
      fewest = differences;
      best = name;
    }
  }
  return best;
}

// The dialog's frame "left top width height" and its client area "width height".
std::wstring FrameOf(HWND dialog) {
  RECT frame{}, client{};
  GetWindowRect(dialog, &frame);
  GetClientRect(dialog, &client);
  return std::to_wstring(frame.left) + L" " + std::to_wstring(frame.top) + L" " + std::to_wstring(frame.right - frame.left) +
         L" " + std::to_wstring(frame.bottom - frame.top) + L" " + std::to_wstring(client.right) + L" " +
         std::to_wstring(client.bottom);
}

template <class Find>
HWND WaitFor(Find find, int milliseconds) {
  for (int waited = 0;; waited += 50) {
    if (HWND window = find()) return window;
    if (waited >= milliseconds) return nullptr;
    Sleep(50);
  }
}

void Print(std::wstring_view text) {
  const std::string bytes = Utf16ToUtf8(FromWide(text)) + "\n";
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

int Number(const std::wstring& text) { return StrToIntZ(FromWide(text)); }

// A key typed as the keyboard types it, with Alt held when asked.
void SendKey(WORD key, bool alt = false) {
  std::vector<INPUT> inputs;
  auto press = [&inputs](WORD virtual_key, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtual_key;
    input.ki.dwFlags = flags;
    inputs.push_back(input);
  };
  if (alt) press(VK_MENU, 0);
  press(key, 0);
  press(key, KEYEVENTF_KEYUP);
  if (alt) press(VK_MENU, KEYEVENTF_KEYUP);
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// A click at a point of the screen, as the mouse would make it.
void ClickAt(POINT point) {
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  INPUT inputs[3] = {};
  for (INPUT& input : inputs) {
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(point.x, 65535, width - 1);
    input.mi.dy = MulDiv(point.y, 65535, height - 1);
  }
  inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
  inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &inputs[0], sizeof(INPUT));
  Sleep(100);
  SendInput(2, &inputs[1], sizeof(INPUT));
}

// The close box is found where the window itself says it is.
bool FindCloseBox(HWND window, POINT& point) {
  RECT frame{};
  GetWindowRect(window, &frame);
  const int caption = GetSystemMetrics(SM_CYCAPTION);
  for (int y = frame.top + 2; y < frame.top + caption + 8; y += 2) {
    for (int x = frame.right - 2; x > frame.right - 120; --x) {
      const LRESULT hit = SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y));
      if (hit == HTCLOSE) {
        point = {x - 3, y + 2};
        return SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)) == HTCLOSE;
      }
    }
  }
  return false;
}

// The commands that look at or act on one control of the dialog; nullopt for another verb.
std::optional<int> RunOnControl(const std::vector<std::wstring>& args) {
  const std::wstring& verb = args[0];
  const bool named =
      (verb == L"focus-on" || verb == L"value" || verb == L"clear-radio" || verb == L"enabled") && args.size() == 2;
  const bool typed = verb == L"type" && (args.size() == 2 || args.size() == 3);
  const bool ime = verb == L"ime" && (args.size() == 1 || (args.size() == 2 && args[1] == L"on"));
  const bool awaited = verb == L"wait-value" && args.size() == 4;
  if (!named && !typed && !ime && !awaited) return std::nullopt;
  HWND dialog = FindDialog();
  if (dialog == nullptr) return kExitTimeout;
  if (ime) {
    const auto state = InputMethodOfFocus(dialog, args.size() == 2);
    if (!state) return kExitTimeout;
    Print(*state);
    return 0;
  }
  if (verb == L"value" || awaited) {
    auto value = ControlValue(dialog, args[1]);
    for (int waited = 0; awaited && value && *value != args[2] && waited < Number(args[3]); waited += 20) {
      Sleep(20);
      value = ControlValue(dialog, args[1]);
    }
    if (!value) return kExitNoControl;
    Print(*value);
    return 0;
  }
  if (verb == L"clear-radio") return ClearRadioGroup(dialog, args[1]) ? 0 : kExitNoControl;
  HWND control = ControlWindow(dialog, args[1]);
  if (verb == L"enabled") {
    if (control == nullptr) return kExitNoControl;
    Print(IsWindowEnabled(control) ? L"1" : L"0");
    return 0;
  }
  if (control == nullptr || !FocusOn(dialog, control)) return kExitNoControl;
  if (typed) Print(TypeInto(control, args.size() == 3 ? std::wstring_view(args[2]) : std::wstring_view()));
  return 0;
}

int Run(const std::vector<std::wstring>& args) {
  if (args.empty()) return kExitUsage;
  if (const auto done = RunOnControl(args)) return *done;
  if (const auto pane = RunOnPane(FindDialog(), args)) {
    std::wstring_view output = pane->output;
    if (output.ends_with(L'\n')) output.remove_suffix(1);
    if (!output.empty()) Print(output);
    return pane->exit_code;
  }
  const std::wstring& verb = args[0];
  if (verb == L"wait-dialog" && args.size() == 2) {
    HWND dialog = WaitFor(FindDialog, Number(args[1]));
    if (dialog == nullptr) return kExitTimeout;
    // Keys go to the active window: wait until the dialog is it.
    const auto active = [dialog]() -> HWND { return GetForegroundWindow() == dialog ? dialog : nullptr; };
    if (WaitFor(active, 5000) == nullptr) {
      SetForegroundWindow(dialog);
      if (WaitFor(active, 5000) == nullptr) return kExitTimeout;
    }
    Print(FrameOf(dialog));
    return 0;
  }
  if (verb == L"frame" && args.size() == 1) {
    HWND dialog = FindDialog();
    if (dialog == nullptr) return kExitTimeout;
    Print(FrameOf(dialog));
    return 0;
  }
  if (verb == L"layout" && args.size() == 1) {
    HWND dialog = FindDialog();
    if (dialog == nullptr) return kExitTimeout;
    const auto layout = DialogLayout(dialog);
    if (!layout) return kExitTimeout;
    std::wstring_view lines = *layout;
    if (!lines.empty() && lines.back() == L'\n') lines.remove_suffix(1);
    Print(lines);
    return 0;
  }
  if (verb == L"list-look" && args.size() == 2) {
    HWND dialog = FindDialog();
    if (dialog == nullptr) return kExitTimeout;
    const auto look = ListLook(dialog, args[1]);
    if (!look) return kExitNoControl;
    std::wstring_view lines = *look;
    if (!lines.empty() && lines.back() == L'\n') lines.remove_suffix(1);
    Print(lines);
    return 0;
  }
  if (verb == L"dpi-changed" && args.size() == 2) {
    HWND dialog = FindDialog();
    if (dialog == nullptr) return kExitTimeout;
    return ChangeDpi(dialog, Number(args[1])) ? 0 : kExitTimeout;
  }
  if (verb == L"wait-message" && args.size() == 2) {
    HWND box = WaitFor(FindMessageBox, Number(args[1]));
    if (box == nullptr) return kExitTimeout;
    Sleep(300);  // the box finishes painting
    Print(IconKindOf(box));
    Print(TextOf(GetDlgItem(box, kMessageTextId)));
    return 0;
  }
  if (verb == L"answer-message" && args.size() == 1) {
    // Pressed again each second while the box stays: a box still being set up may miss it.
    HWND box = FindMessageBox();
    if (box == nullptr) return kExitTimeout;
    for (int waited = 0; IsWindow(box); waited += 50) {
      if (waited >= 5000) return kExitTimeout;
      if (waited % 1000 == 0) PostMessageW(box, WM_COMMAND, IDOK, 0);
      Sleep(50);
    }
    return 0;
  }
  if (verb == L"key" && args.size() == 2) {
    const std::pair<const wchar_t*, std::pair<WORD, bool>> keys[] = {
        {L"Return", {VK_RETURN, false}}, {L"Escape", {VK_ESCAPE, false}}, {L"Tab", {VK_TAB, false}},
        {L"Home", {VK_HOME, false}},     {L"End", {VK_END, false}},       {L"Down", {VK_DOWN, false}},
        {L"Space", {VK_SPACE, false}},   {L"C", {'C', false}},            {L"F4", {VK_F4, false}},
        {L"Alt+N", {'N', true}},         {L"Alt+Y", {'Y', true}},         {L"Alt+Space", {VK_SPACE, true}},
    };
    for (const auto& [name, key] : keys) {
      if (args[1] == name) {
        SendKey(key.first, key.second);
        return 0;
      }
    }
    return kExitUsage;
  }
  if (verb == L"click-close" && args.size() == 1) {
    // The first click into a fresh virtual desktop may only give it the X input focus;
    // a click that closed the window leaves nothing to click again.
    for (int attempt = 0; attempt < 3; ++attempt) {
      HWND dialog = FindDialog();
      if (dialog == nullptr) return attempt > 0 ? 0 : kExitTimeout;
      POINT point{};
      if (!FindCloseBox(dialog, point)) return kExitTimeout;
      ClickAt(point);
      for (int waited = 0; waited < 1500 && IsWindow(dialog); waited += 50) Sleep(50);
    }
    return FindDialog() == nullptr ? 0 : kExitTimeout;
  }
  if (verb == L"move" && args.size() == 3) {
    HWND dialog = FindDialog();
    if (dialog == nullptr) return kExitTimeout;
    SetWindowPos(dialog, nullptr, Number(args[1]), Number(args[2]), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return 0;
  }
  if (verb == L"focus" && args.size() == 1) {
    HWND dialog = FindDialog();
    if (dialog == nullptr) return kExitTimeout;
    Print(FocusName(dialog));
    return 0;
  }
  if (verb == L"wait-focus" && args.size() == 3) {
    HWND dialog = FindDialog();
    if (dialog == nullptr) return kExitTimeout;
    for (int waited = 0; FocusName(dialog) != args[1] && waited < Number(args[2]); waited += 20) Sleep(20);
    Print(FocusName(dialog));
    return 0;
  }
  if (verb == L"tab-order" && args.size() == 2) {
    HWND dialog = FindDialog();
    if (dialog == nullptr) return kExitTimeout;
    for (int i = 0; i < Number(args[1]); ++i) {
      const std::wstring before = FocusName(dialog);
      SendKey(VK_TAB);
      for (int waited = 0; waited < 1000 && FocusName(dialog) == before; waited += 20) Sleep(20);
      Print(FocusName(dialog));
    }
    return 0;
  }
  if (verb == L"list" && args.size() == 1) {
    EnumWindows(
        [](HWND window, LPARAM) -> BOOL {
          if (IsWindowVisible(window)) Print(ClassOf(window) + L" | " + TextOf(window));
          return TRUE;
        },
        0);
    return 0;
  }
  if (verb == L"hold" && args.size() == 1) {
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"RuvodimE2eHold";
    RegisterClassW(&window_class);
    CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, window_class.lpszClassName, L"e2e hold", WS_POPUP | WS_VISIBLE,
                    GetSystemMetrics(SM_CXSCREEN) - 2, GetSystemMetrics(SM_CYSCREEN) - 2, 2, 2, nullptr, nullptr,
                    window_class.hInstance, nullptr);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return 0;
  }
  if (verb == L"wait-menu" && args.size() == 2) {
    const auto menu = []() -> HWND {
      HWND found = nullptr;
      for (HWND window = FindWindowExW(nullptr, nullptr, L"#32768", nullptr); window != nullptr && found == nullptr;
           window = FindWindowExW(nullptr, window, L"#32768", nullptr)) {
        if (IsWindowVisible(window)) found = window;
      }
      return found;
    };
    return WaitFor(menu, Number(args[1])) != nullptr ? 0 : kExitTimeout;
  }
  if (verb == L"work-area" && args.size() == 1) {
    HWND dialog = FindDialog();
    if (dialog == nullptr) return kExitTimeout;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    Print(std::to_wstring(work.left) + L" " + std::to_wstring(work.top) + L" " + std::to_wstring(work.right) + L" " +
          std::to_wstring(work.bottom));
    return 0;
  }
  if (verb == L"wait-gone" && args.size() == 2) {
    for (int waited = 0; !WindowsTitled().empty(); waited += 50) {
      if (waited >= Number(args[1])) return kExitTimeout;
      Sleep(50);
    }
    return 0;
  }
  return kExitUsage;
}

// Commands from the input, one per line, until it ends; each answered with "exit CODE".
int RunSession() {
  _setmode(_fileno(stdin), _O_BINARY);
  std::string line;
  for (int byte = std::fgetc(stdin); byte != EOF; byte = std::fgetc(stdin)) {
    if (byte != '\n') {
      line.push_back(static_cast<char>(byte));
      continue;
    }
    std::vector<std::wstring> words;
    std::wstring word;
    for (wchar_t unit : ToWide(Utf8ToUtf16(line)) + L" ") {
      if (unit != L' ' && unit != L'\r') {
        word.push_back(unit);
      } else if (!word.empty()) {
        words.push_back(std::move(word));
        word.clear();
      }
    }
    line.clear();
    const bool nested = !words.empty() && (words[0] == L"session" || words[0] == L"hold");
    Print(L"exit " + std::to_wstring(nested ? kExitUsage : Run(words)));
  }
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);  // lines end in LF, as the shell script reads them
  std::vector<std::wstring> args(argv + 1, argv + argc);
  if (args.size() == 1 && args[0] == L"session") return RunSession();
  return Run(args);
}
