/*
 * Measures a drop-down list from within the dialog's thread and sends the result to the probe as
 * one text. The closed field is reported first; the open list and its rows follow only while it is
 * dropped down. Item texts and widths come from the combo box, row rectangles from its separate
 * list window, so each is mapped to the screen from its own window.
 */
#include "dialog_hook_lists.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "dialog_hook.h"

namespace {

std::wstring ItemText(HWND list, int index) {
  const LRESULT length = SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length <= 0) return {};
  // The length excludes the terminating null that CB_GETLBTEXT writes: for "abc" it is 3, the
  // buffer 4, and the resize below trims it to 3.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied =
      SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  // CB_ERR is -1, which unclamped would become a huge size.
  text.resize(static_cast<std::size_t>(std::max<LRESULT>(copied, 0)));
  return text;
}

int TextWidth(HWND list, std::wstring_view text) {
  HDC dc = GetDC(list);
  // A fresh device context holds the default font, which would give wrong widths.
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(list, dc);
  return size.cx;
}

// A rectangle in `window`'s client area, on the screen.
std::wstring OnScreen(HWND window, RECT rect) {
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
  return std::to_wstring(rect.left) + L"|" + std::to_wstring(rect.top) + L"|" + std::to_wstring(rect.right) + L"|" +
         std::to_wstring(rect.bottom);
}

}  // namespace

void SendListRows(HWND dialog, HWND mailbox, int item) {
  HWND list = GetDlgItem(dialog, item);
  COMBOBOXINFO parts{};
  parts.cbSize = sizeof parts;
  if (list == nullptr || !GetComboBoxInfo(list, &parts)) return;
  const auto selected = static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0));
  // With nothing selected the index is -1, so the line carries -1, width 0 and an empty text.
  const std::wstring shown = selected >= 0 ? ItemText(list, selected) : std::wstring();
  std::wstring report = L"field|" + OnScreen(list, parts.rcItem) + L"|" + std::to_wstring(selected) + L"|" +
                        std::to_wstring(TextWidth(list, shown)) + L"|" + shown + L"\n";
  if (SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0) != 0 && parts.hwndList != nullptr) {
    RECT open{};
    GetClientRect(parts.hwndList, &open);
    report += L"open|" + OnScreen(parts.hwndList, open) + L"\n";
    const auto count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
      RECT row{};
      if (SendMessageW(parts.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&row)) ==
          LB_ERR) {
        continue;
      }
      const std::wstring text = ItemText(list, index);
      report += L"row|" + std::to_wstring(index) + L"|" + OnScreen(parts.hwndList, row) + L"|" +
                std::to_wstring(TextWidth(list, text)) + L"|" + text + L"\n";
    }
  }
  // The size is in bytes and leaves out the terminating null, so the receiver must go by it.
  COPYDATASTRUCT data{kListData, static_cast<DWORD>(report.size() * sizeof(wchar_t)), report.data()};
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(mailbox, WM_COPYDATA, reinterpret_cast<WPARAM>(dialog), reinterpret_cast<LPARAM>(&data),
                      SMTO_ABORTIFHUNG, 5000, &ignored);
}
