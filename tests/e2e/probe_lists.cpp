/*
 * Describes a drop-down list by its looks on the screen. ListLook gets the places, texts and text
 * widths from the dialog's thread through ListRows, copies the screen area that holds the field
 * and any open list into one ScreenPixels, and lets Look sum up each item's pixels. The places are
 * screen coordinates, which ScreenPixels takes as they are. Whatever covers the list at that
 * moment is read as part of it.
 */
#include "probe_lists.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <map>
#include <vector>

#include "probe_controls.h"
#include "probe_hook.h"

namespace {

struct ShownItem {
  bool is_row = false;
  int index = 0;
  RECT place{};
  int text_width = 0;
  std::wstring text;
};

// Empty fields are kept and an empty line gives one empty field, so fields[0] can be read without
// a check.
std::vector<std::wstring> Fields(const std::wstring& line) {
  std::vector<std::wstring> fields;
  std::size_t start = 0;
  for (std::size_t bar = line.find(L'|'); bar != std::wstring::npos; bar = line.find(L'|', start)) {
    fields.push_back(line.substr(start, bar - start));
    start = bar + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

int Number(const std::wstring& text) { return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10)); }

// The order is left, top, right, bottom, and the caller makes sure that first + 3 exists.
RECT RectAt(const std::vector<std::wstring>& fields, std::size_t first) {
  return {Number(fields[first]), Number(fields[first + 1]), Number(fields[first + 2]), Number(fields[first + 3])};
}

// The screen's pixels in one rectangle, read at once.
class ScreenPixels {
 public:
  explicit ScreenPixels(const RECT& area) : area_(area) {
    const int width = area.right - area.left, height = area.bottom - area.top;
    if (width <= 0 || height <= 0) return;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    // The negative height puts the top row first, and 32 bits a pixel leave no padding between
    // rows, so the bits can be copied as one run.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap != nullptr) {
      HGDIOBJ old = SelectObject(memory, bitmap);
      BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
      // GDI may still hold the copy in its batch; the bits must not be read before it is done.
      GdiFlush();
      const auto* words = static_cast<const std::uint32_t*>(bits);
      pixels_.assign(words, words + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
      SelectObject(memory, old);
      DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
  }

  // 0xRRGGBB; 0 outside the rectangle.
  std::uint32_t At(int x, int y) const {
    const int width = area_.right - area_.left;
    if (x < area_.left || y < area_.top || x >= area_.right || y >= area_.bottom || pixels_.empty()) return 0;
    // With the area at (100, 50) and 200 wide, (103, 52) is at 2 * 200 + 3 = 403. The mask drops
    // the unused top byte.
    return pixels_[static_cast<std::size_t>(y - area_.top) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x - area_.left)] & 0xFFFFFFu;
  }

 private:
  RECT area_;
  std::vector<std::uint32_t> pixels_;
};

std::wstring Hex(std::uint32_t colour) {
  wchar_t text[8] = {};
  std::swprintf(text, 8, L"%06X", static_cast<unsigned>(colour));
  return text;
}

// A COLORREF has red in its lowest byte, so the bytes are turned round to match the screen's
// pixels: RGB(0, 120, 215) gives 0078D7.
std::uint32_t SystemColour(int which) {
  const COLORREF colour = GetSysColor(which);
  return (static_cast<std::uint32_t>(GetRValue(colour)) << 16) | (static_cast<std::uint32_t>(GetGValue(colour)) << 8) |
         GetBValue(colour);
}

std::uint32_t Commonest(const std::map<std::uint32_t, int>& counts) {
  std::uint32_t commonest = 0;
  int most = -1;
  for (const auto& [colour, count] : counts) {
    // Colours come in ascending order, so the lowest wins a tie; an empty map gives 0.
    if (count > most) {
      most = count;
      commonest = colour;
    }
  }
  return commonest;
}

// INK|INK COLOUR|BACKGROUND|SIGNATURE of one field or row; the signature from `signed_from`
// pixels right of its left edge.
std::wstring Look(const ScreenPixels& pixels, const ShownItem& shown, int signed_from) {
  const RECT& place = shown.place;
  const int height = place.bottom - place.top;
  const int top = place.top + height / 8, bottom = place.bottom - height / 8;
  std::map<std::uint32_t, int> all;
  for (int y = top; y < bottom; ++y) {
    for (int x = place.left; x < place.right; ++x) ++all[pixels.At(x, y)];
  }
  // Counted over the full width, text included, so it is the background only while no other colour
  // covers more.
  const std::uint32_t background = Commonest(all);
  std::map<std::uint32_t, int> ink;
  int ink_pixels = 0;
  for (int y = top; y < bottom; ++y) {
    // A text 40 wide in a row 16 high puts the start at 40 + 4 = 44 pixels from the left edge.
    for (int x = place.left + shown.text_width + height / 4; x < place.right; ++x) {
      const std::uint32_t colour = pixels.At(x, y);
      if (colour == background) continue;
      ++ink[colour];
      ++ink_pixels;
    }
  }
  std::uint32_t signature = 2166136261u;  // FNV-1a
  for (int y = top; y < bottom; ++y) {
    for (int x = place.left + signed_from; x < place.right; ++x) {
      signature = (signature ^ pixels.At(x, y)) * 16777619u;
    }
  }
  return std::to_wstring(ink_pixels) + L"|" + (ink.empty() ? std::wstring(L"-") : Hex(Commonest(ink))) + L"|" +
         Hex(background) + L"|" + Hex(signature);
}

}  // namespace

std::optional<std::wstring> ListLook(HWND dialog, std::wstring_view name) {
  HWND list = ControlWindow(dialog, name);
  if (list == nullptr) return std::nullopt;
  const std::optional<std::wstring> answer = ListRows(dialog, GetDlgCtrlID(list));
  if (!answer) return std::nullopt;

  ShownItem field;
  int selected = -1;
  RECT open{};
  bool is_open = false;
  std::vector<ShownItem> rows;
  for (std::size_t start = 0; start < answer->size();) {
    std::size_t end = answer->find(L'\n', start);
    if (end == std::wstring::npos) end = answer->size();
    const std::vector<std::wstring> fields = Fields(answer->substr(start, end - start));
    start = end + 1;
    // A line with an unknown first field or another count of fields is skipped. The rectangle
    // starts at field 1 here, but at 2 for a row, whose index comes first.
    if (fields[0] == L"field" && fields.size() == 8) {
      field = {false, 0, RectAt(fields, 1), Number(fields[6]), fields[7]};
      selected = Number(fields[5]);
    } else if (fields[0] == L"open" && fields.size() == 5) {
      open = RectAt(fields, 1);
      is_open = true;
    } else if (fields[0] == L"row" && fields.size() == 8) {
      rows.push_back({true, Number(fields[1]), RectAt(fields, 2), Number(fields[6]), fields[7]});
    }
  }

  RECT all = field.place;
  // One copy for everything, so the field and the rows show the same moment.
  if (is_open) UnionRect(&all, &all, &open);
  const ScreenPixels pixels(all);
  int widest_after_first = 0;
  for (const ShownItem& row : rows) {
    if (row.index > 0) widest_after_first = std::max(widest_after_first, row.text_width);
  }

  std::wstring look = L"colours|" + Hex(SystemColour(COLOR_HIGHLIGHT)) + L"|" + Hex(SystemColour(COLOR_HIGHLIGHTTEXT)) +
                      L"|" + Hex(SystemColour(COLOR_WINDOW)) + L"|" + Hex(SystemColour(COLOR_WINDOWTEXT)) + L"\n";
  const int field_height = field.place.bottom - field.place.top;
  look += L"field|" + std::to_wstring(selected) + L"|" + field.text + L"|" +
          Look(pixels, field, field.text_width + field_height / 4) + L"\n";
  if (is_open) {
    look += L"open|" + std::to_wstring(open.left) + L"|" + std::to_wstring(open.top) + L"|" +
            std::to_wstring(open.right - open.left) + L"|" + std::to_wstring(open.bottom - open.top) + L"\n";
  }
  for (const ShownItem& row : rows) {
    const int height = row.place.bottom - row.place.top;
    // For text widths 30, 50 and 80 and a height of 16, row 0 starts at 34 and rows 1 and 2 both
    // at 84.
    const int signed_from = (row.index > 0 ? widest_after_first : row.text_width) + height / 4;
    look += L"row|" + std::to_wstring(row.index) + L"|" + row.text + L"|" + Look(pixels, row, signed_from) + L"\n";
  }
  return look;
}
