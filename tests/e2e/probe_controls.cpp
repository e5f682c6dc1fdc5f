/*
 * Turns control names into the dialog's item identifiers and back, and reads and drives the
 * windows found that way through messages and injected keys. ControlWindow and ItemName hold the
 * two directions of that mapping and have to stay in step. ControlValue builds on the first,
 * FocusName on the second. TypeInto sends its keys to whichever window has the keyboard focus, so
 * FocusOn has to succeed for the edit box first.
 */
#include "probe_controls.h"

#include <commctrl.h>

#include <vector>

#include "app/dialog_values.h"
#include "platform/win32_text.h"

namespace {

std::optional<int> RadioGroupIndex(std::wstring_view name) {
  if (name == L"RadioGroup1") return 0;
  if (name == L"RadioGroup2") return 1;
  if (name == L"RadioGroup3") return 2;
  return std::nullopt;
}

std::vector<HWND> RadioButtons(HWND dialog, int group) {
  std::vector<HWND> buttons;
  for (int item = 0;; ++item) {
    // The group ends at the first identifier without a window, so its buttons need consecutive
    // identifiers, at most nine of them, or the search runs on into the next group. Item 2 of
    // group 1 is 2000 + 1 * 10 + 2 = 2012.
    HWND button = GetDlgItem(dialog, kFirstRadioItem + group * kRadioGroupStride + item);
    if (button == nullptr) return buttons;
    buttons.push_back(button);
  }
}

bool IsChecked(HWND button) { return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

std::wstring ClassOf(HWND window) {
  wchar_t buffer[256] = {};
  GetClassNameW(window, buffer, 256);
  return buffer;
}

bool IsClass(HWND window, const wchar_t* name) { return lstrcmpiW(ClassOf(window).c_str(), name) == 0; }

// WM_GETTEXT, not GetWindowText: the text of another process's edit box is the control's own.
std::wstring TextOf(HWND control) {
  const LRESULT length = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
  if (length <= 0) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied = SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  // The count returned leaves out the terminating null, and the text may have shrunk since its
  // length was asked.
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

void AddKey(std::vector<INPUT>& inputs, WORD virtual_key, WORD unit, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtual_key;
  input.ki.wScan = unit;
  input.ki.dwFlags = flags;
  inputs.push_back(input);
}

HWND FocusOfThread(HWND dialog) {
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  // GetFocus sees only the caller's own input queue; this asks about the dialog's thread.
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &thread)) return nullptr;
  return thread.hwndFocus;
}

}  // namespace

std::wstring ItemName(int item) {
  if (item == IDOK) return L"Button1";
  if (item == IDCANCEL) return L"Button2";
  if (item == kPreviewPaneItem) return L"PreviewPane";
  if (item >= kFirstRadioItem && item < kFirstRadioItem + 3 * kRadioGroupStride) {
    // 2012 gives 12 / 10 + 1 = 2, so RadioGroup2.
    return L"RadioGroup" + std::to_wstring((item - kFirstRadioItem) / kRadioGroupStride + 1);
  }
  const int control = item - kFirstControlItem;
  // ComboBox6 is taken as the last ControlId; one added after it stays a "?" until this bound
  // moves.
  if (control < 0 || control > static_cast<int>(ControlId::ComboBox6)) return L"?";
  return ToWide(ControlName(static_cast<ControlId>(control)));
}

HWND ControlWindow(HWND dialog, std::wstring_view name) {
  if (name == L"Button1") return GetDlgItem(dialog, IDOK);
  if (name == L"Button2") return GetDlgItem(dialog, IDCANCEL);
  if (const auto group = RadioGroupIndex(name)) {
    const std::vector<HWND> buttons = RadioButtons(dialog, *group);
    for (HWND button : buttons) {
      if (IsChecked(button)) return button;
    }
    return buttons.empty() ? nullptr : buttons.front();
  }
  const auto id = ControlIdFromName(FromWide(name));
  if (!id) return nullptr;
  return GetDlgItem(dialog, kFirstControlItem + static_cast<int>(*id));
}

std::optional<std::wstring> ControlValue(HWND dialog, std::wstring_view name) {
  if (const auto group = RadioGroupIndex(name)) {
    const std::vector<HWND> buttons = RadioButtons(dialog, *group);
    int checked = -1;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      if (IsChecked(buttons[i])) checked = static_cast<int>(i);
    }
    // With several buttons checked the last one counts, and a group without buttons also gives -1.
    return std::to_wstring(checked);
  }
  HWND control = ControlWindow(dialog, name);
  if (control == nullptr) return std::nullopt;
  // CB_GETCURSEL itself returns -1 (CB_ERR) when nothing is selected.
  if (IsClass(control, WC_COMBOBOXW)) return std::to_wstring(SendMessageW(control, CB_GETCURSEL, 0, 0));
  if (IsClass(control, WC_BUTTONW)) return IsChecked(control) ? L"1" : L"0";
  return TextOf(control);
}

bool FocusOn(HWND dialog, HWND control) {
  // TRUE says that wparam is a window handle rather than a direction.
  SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
  for (int waited = 0; waited < 1000; waited += 20) {
    if (FocusOfThread(dialog) == control) return true;
    Sleep(20);
  }
  return false;
}

std::wstring TypeInto(HWND edit, std::wstring_view text) {
  SendMessageW(edit, EM_SETSEL, 0, -1);
  std::vector<INPUT> inputs;
  AddKey(inputs, VK_DELETE, 0, 0);
  AddKey(inputs, VK_DELETE, 0, KEYEVENTF_KEYUP);
  for (wchar_t unit : text) {
    AddKey(inputs, 0, unit, KEYEVENTF_UNICODE);
    AddKey(inputs, 0, unit, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  // Units past the limit are dropped: with a limit of 5, typing 1234567 is expected to leave
  // 12345.
  const auto limit = static_cast<std::size_t>(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0));
  const std::wstring expected(text.substr(0, limit));
  for (int waited = 0; waited < 3000 && TextOf(edit) != expected; waited += 20) Sleep(20);
  Sleep(100);  // keys past the limit are still on their way
  return TextOf(edit);
}

bool ClearRadioGroup(HWND dialog, std::wstring_view name) {
  const auto group = RadioGroupIndex(name);
  if (!group) return false;
  for (HWND button : RadioButtons(dialog, *group)) SendMessageW(button, BM_SETCHECK, BST_UNCHECKED, 0);
  return true;
}

// Without a focus GetDlgCtrlID returns 0, which ItemName turns into "?".
std::wstring FocusName(HWND dialog) { return ItemName(GetDlgCtrlID(FocusOfThread(dialog))); }
