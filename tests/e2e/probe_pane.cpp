/*
 * Runs the probe's commands for the preview pane. RunOnPane finds the pane, matches the verb with
 * its count of arguments and answers with an exit code and text. The picture is judged from the
 * screen: LookAt copies the pane's pixels and sums them up in a PaneLook, and WaitForLook and
 * MeasureRedraw repeat that until the look they want appears or their time is up. Mouse and keys
 * are injected as input, so they go to whatever is under the pointer or has the focus.
 */
#include "probe_pane.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32_text.h"
#include "probe_controls.h"
#include "util/number_text.h"

namespace {

// 0 is success, 1 a wrong verb or count of arguments, 2 a wait that ran out, and 3 a pane or edit
// box that could not be found, read or focused.
constexpr int kExitUsage = 1;
constexpr int kExitTimeout = 2;
constexpr int kExitNoPane = 3;

HWND FindPane(HWND dialog) { return FindWindowExW(dialog, nullptr, L"RuvodimPreviewPane", nullptr); }

int Number(const std::wstring& text) { return StrToIntZ(FromWide(text)); }

double Milliseconds() {
  LARGE_INTEGER frequency{}, counter{};
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&counter);
  return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// What the pane shows, read from the screen: the pixels of the answer's red, of a greyed
// answer and of the message's box, and a hash of all of them.
struct PaneLook {
  int width = 0;
  int height = 0;
  int answer = 0;
  int greyed = 0;
  int message = 0;
  std::uint64_t hash = 0;
};

// A tolerance of 12 either way: 196 accepts 184 to 208.
bool Near(BYTE value, int wanted) { return value >= wanted - 12 && value <= wanted + 12; }

std::optional<PaneLook> LookAt(HWND pane) {
  RECT frame{};
  if (!GetWindowRect(pane, &frame)) return std::nullopt;
  PaneLook look;
  look.width = frame.right - frame.left;
  look.height = frame.bottom - frame.top;
  if (look.width <= 0 || look.height <= 0) return std::nullopt;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = look.width;
  info.bmiHeader.biHeight = -look.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC copy = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ old = SelectObject(copy, bitmap);
  BitBlt(copy, 0, 0, look.width, look.height, screen, frame.left, frame.top, SRCCOPY);
  GdiFlush();
  const auto* pixel = static_cast<const BYTE*>(bits);
  look.hash = 1469598103934665603ULL;
  // Without a bitmap bits stays null, the loop does not run, and the counts stay 0.
  for (int i = 0; pixel != nullptr && i < look.width * look.height; ++i, pixel += 4) {
    const BYTE b = pixel[0], g = pixel[1], r = pixel[2];
    // (200, 60, 60) counts, while (180, 105, 100) does not, as red leads green by only 75. A
    // greyed pixel has a green of at least 157 and so never counts here.
    if (r >= 150 && g <= 110 && b <= 110 && r - g >= 80) ++look.answer;
    if (Near(r, 196) && Near(g, 169) && Near(b, 167)) ++look.greyed;
    // An exact match, unlike the greyed colour: a pixel even one step off is left out.
    if (r == 255 && g == 250 && b == 232) ++look.message;
    for (BYTE byte : {b, g, r}) look.hash = (look.hash ^ byte) * 1099511628211ULL;
  }
  SelectObject(copy, old);
  DeleteObject(bitmap);
  DeleteDC(copy);
  ReleaseDC(nullptr, screen);
  return look;
}

// Gives up after five seconds, so a hung dialog cannot hold the probe; the text is then empty. At
// most 1023 characters fit.
std::wstring WindowText(HWND window) {
  wchar_t buffer[1024] = {};
  SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buffer), SMTO_BLOCK, 5000, nullptr);
  return buffer;
}

// The look as lines: "size W H", "answer N", "greyed N", "message N", "hash H", then the
// pane's texts (its window text: the message, if any, then the foot line).
std::wstring Described(HWND pane, const PaneLook& look) {
  std::wstring lines = L"size " + std::to_wstring(look.width) + L" " + std::to_wstring(look.height) + L"\n";
  lines += L"answer " + std::to_wstring(look.answer) + L"\n";
  lines += L"greyed " + std::to_wstring(look.greyed) + L"\n";
  lines += L"message " + std::to_wstring(look.message) + L"\n";
  lines += L"hash " + std::to_wstring(look.hash) + L"\n";
  lines += WindowText(pane) + L"\n";
  return lines;
}

POINT OnScreen(HWND pane, int x, int y) {
  POINT at{x, y};
  ClientToScreen(pane, &at);
  return at;
}

// The pointer moved as the mouse moves it: Wine takes SetCursorPos only later.
void MoveMouse(POINT to) {
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  INPUT input{};
  input.type = INPUT_MOUSE;
  // Absolute coordinates run from 0 to 65535 across the primary screen: on one 1920 wide, column
  // 1919 gives 65535.
  input.mi.dx = MulDiv(to.x, 65535, width - 1);
  input.mi.dy = MulDiv(to.y, 65535, height - 1);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &input, sizeof input);
  Sleep(100);
}

// Carries no position: the event lands where the pointer is, so MoveMouse comes first.
void SendMouse(DWORD flags, DWORD data = 0) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  input.mi.mouseData = data;
  SendInput(1, &input, sizeof input);
}

// Waits until wanted(look) holds, at most ms; the last look, and how long it took.
template <class Wanted>
std::optional<ProbeAnswer> WaitForLook(HWND pane, int ms, Wanted wanted) {
  const double start = Milliseconds();
  std::optional<PaneLook> look = LookAt(pane);
  // The first look is taken before the clock is checked, so ms of 0 still tests the pane once. A
  // failed look is tried again like an unwanted one.
  while (!(look && wanted(*look)) && Milliseconds() - start < ms) {
    Sleep(5);
    look = LookAt(pane);
  }
  if (!look) return ProbeAnswer{kExitNoPane, L""};
  const int waited = static_cast<int>(Milliseconds() - start);
  // The last look decides, not the clock: one that fits right at the deadline still gives 0.
  return ProbeAnswer{wanted(*look) ? 0 : kExitTimeout,
                     L"waited " + std::to_wstring(waited) + L"\n" + Described(pane, *look)};
}

void SendCharacter(wchar_t character) {
  INPUT keys[2] = {};
  for (INPUT& key : keys) {
    key.type = INPUT_KEYBOARD;
    key.ki.wScan = character;
    key.ki.dwFlags = KEYEVENTF_UNICODE;
  }
  keys[1].ki.dwFlags |= KEYEVENTF_KEYUP;
  SendInput(2, keys, sizeof(INPUT));
}

// Types text into the edit box NAME, one character every interval ms, and measures for each
// how long the box takes to show it: the dialog's thread answers only between the messages
// it handles, so a thread kept busy shows here. Prints "key N MS" per character and "most MS".
ProbeAnswer MeasureTyping(HWND dialog, const std::wstring& name, const std::wstring& text, int interval) {
  HWND edit = ControlWindow(dialog, name);
  if (edit == nullptr || !FocusOn(dialog, edit)) return {kExitNoPane, L""};
  SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  std::wstring output;
  int most = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // For "12.5" the third key is done when the box shows "12.".
    const std::wstring wanted = text.substr(0, i + 1);
    const double start = Milliseconds();
    SendCharacter(text[i]);
    while (WindowText(edit) != wanted && Milliseconds() - start < 5000) Sleep(1);
    const int took = static_cast<int>(Milliseconds() - start);
    if (WindowText(edit) != wanted) return {kExitTimeout, output + L"key " + std::to_wstring(i + 1) + L" not shown\n"};
    most = took > most ? took : most;
    output += L"key " + std::to_wstring(i + 1) + L" " + std::to_wstring(took) + L"\n";
    Sleep(static_cast<DWORD>(interval));
  }
  return {0, output + L"most " + std::to_wstring(most) + L"\n"};
}

// Replaces the text of the edit box NAME by typing TEXT and measures the time from its last
// key to the pane showing a new answer in red, nothing greyed. Prints "redrawn MS".
ProbeAnswer MeasureRedraw(HWND dialog, HWND pane, const std::wstring& name, const std::wstring& text) {
  HWND edit = ControlWindow(dialog, name);
  // Taken before the first key, as the old picture's hash is what a new one must differ from.
  const auto before = LookAt(pane);
  if (edit == nullptr || !before || !FocusOn(dialog, edit)) return {kExitNoPane, L""};
  SendMessageW(edit, EM_SETSEL, 0, -1);
  for (wchar_t character : text) SendCharacter(character);
  const double start = Milliseconds();
  std::optional<PaneLook> look = LookAt(pane);
  // A changed hash alone could be the old answer greyed or a blank pane, so red has to be there
  // and grey gone.
  while (!(look && look->hash != before->hash && look->answer > 0 && look->greyed == 0) &&
         Milliseconds() - start < 10000) {
    Sleep(1);
    look = LookAt(pane);
  }
  if (!look || look->hash == before->hash) return {kExitTimeout, L""};
  return {0, L"redrawn " + std::to_wstring(static_cast<int>(Milliseconds() - start)) + L"\n"};
}

}  // namespace

std::optional<ProbeAnswer> RunOnPane(HWND dialog, const std::vector<std::wstring>& args) {
  const std::wstring& verb = args[0];
  // rfind at position 0 tests for a prefix, and args must hold at least the verb. nullopt tells
  // the caller that the verb is not one of these; once the pane is found, a known prefix with a
  // wrong rest ends in kExitUsage below.
  if (verb.rfind(L"pane", 0) != 0 && verb.rfind(L"wait-pane", 0) != 0 && verb.rfind(L"measure-", 0) != 0) {
    return std::nullopt;
  }
  HWND pane = dialog != nullptr ? FindPane(dialog) : nullptr;
  if (pane == nullptr) return ProbeAnswer{kExitNoPane, L""};
  if (verb == L"pane" && args.size() == 1) {
    const auto look = LookAt(pane);
    if (!look) return ProbeAnswer{kExitNoPane, L""};
    return ProbeAnswer{0, Described(pane, *look)};
  }
  if (verb == L"wait-pane-answer" && args.size() == 2) {
    return WaitForLook(pane, Number(args[1]), [](const PaneLook& look) { return look.answer > 0 && look.greyed == 0; });
  }
  if (verb == L"wait-pane-message" && args.size() == 2) {
    return WaitForLook(pane, Number(args[1]), [](const PaneLook& look) { return look.message > 0; });
  }
  if (verb == L"wait-pane-change" && args.size() == 3) {
    // Read as 64 bits, since the hash that Described prints need not fit an int.
    const std::uint64_t before = std::wcstoull(args[1].c_str(), nullptr, 10);
    return WaitForLook(pane, Number(args[2]), [before](const PaneLook& look) { return look.hash != before; });
  }
  if (verb == L"pane-wheel" && args.size() == 4) {
    MoveMouse(OnScreen(pane, Number(args[1]), Number(args[2])));
    // A negative turn survives the cast: -120 becomes 4294967176, the same 32 bits.
    SendMouse(MOUSEEVENTF_WHEEL, static_cast<DWORD>(Number(args[3])));
    return ProbeAnswer{0, L""};
  }
  if (verb == L"pane-double-click" && args.size() == 3) {
    MoveMouse(OnScreen(pane, Number(args[1]), Number(args[2])));
    // There is no pause between the clicks, which keeps them within the system's double-click
    // time.
    for (int click = 0; click < 2; ++click) {
      SendMouse(MOUSEEVENTF_LEFTDOWN);
      SendMouse(MOUSEEVENTF_LEFTUP);
    }
    return ProbeAnswer{0, L""};
  }
  if (verb == L"pane-drag" && args.size() == 5) {
    const POINT from = OnScreen(pane, Number(args[1]), Number(args[2]));
    const POINT to = OnScreen(pane, Number(args[3]), Number(args[4]));
    MoveMouse(from);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    for (int step = 1; step <= 10; ++step) {
      // MoveMouse pauses 100 ms, so the drag takes about a second. Multiplying before dividing
      // keeps the steps even: over 25 pixels step 3 is 7 along, and step 10 lands exactly on the
      // end.
      MoveMouse({from.x + (to.x - from.x) * step / 10, from.y + (to.y - from.y) * step / 10});
    }
    SendMouse(MOUSEEVENTF_LEFTUP);
    return ProbeAnswer{0, L""};
  }
  if (verb == L"measure-typing" && args.size() == 4) return MeasureTyping(dialog, args[1], args[2], Number(args[3]));
  if (verb == L"measure-redraw" && args.size() == 3) return MeasureRedraw(dialog, pane, args[1], args[2]);
  return ProbeAnswer{kExitUsage, L""};
}
