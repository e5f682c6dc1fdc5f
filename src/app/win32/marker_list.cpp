#include "app/win32/marker_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "app/dialog_values.h"
#include "app/end_marker_pictures.h"
#include "app/win32/dialog_controls.h"
#include "app/win32/shape_painter.h"
#include "platform/win32_text.h"

namespace {

// 96-DPI pixels.
constexpr int kTextInset = 2;       // the text from the row's left edge, as a list places it
constexpr int kEdgeInset = 2;       // the code, or a picture without one, from the right edge
constexpr int kGap = 3;             // between the text, the picture and the code
constexpr int kMarkerHalfSize = 3;  // a point marker at marker scale 1, each side of its line
constexpr int kPenWidth = 1;

const std::array<EndMarkerPicture, kEndMarkerItems>& Pictures() {
  static const std::array<EndMarkerPicture, kEndMarkerItems> pictures = [] {
    std::array<EndMarkerPicture, kEndMarkerItems> made;
    for (std::size_t item = 0; item < made.size(); ++item) made[item] = EndMarkerItemPicture(static_cast<int>(item));
    return made;
  }();
  return pictures;
}

bool IsMarkerListItem(UINT control_type, UINT control_item) {
  return control_type == ODT_COMBOBOX && (control_item == static_cast<UINT>(ControlItemId(ControlId::ComboBox1)) ||
                                          control_item == static_cast<UINT>(ControlItemId(ControlId::ComboBox2)));
}

std::wstring ItemText(HWND list, UINT index) {
  const LRESULT length = SendMessageW(list, CB_GETLBTEXTLEN, index, 0);
  if (length <= 0) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied = SendMessageW(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
  return text;
}

int TextWidth(HDC dc, const std::wstring& text) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

int WidestCode(HDC dc) {
  int widest = 0;
  for (const EndMarkerPicture& picture : Pictures()) widest = std::max(widest, TextWidth(dc, ToWide(picture.code)));
  return widest;
}

struct RowColours {
  COLORREF back;
  COLORREF ink;  // the text, the picture and the code
};

// A selected item in the highlight colours; any other in the colours the control set up
// for it, its text grey when the control is disabled.
RowColours ColoursOf(const DRAWITEMSTRUCT& item) {
  if ((item.itemState & ODS_SELECTED) != 0) return {GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHTTEXT)};
  const COLORREF ink = (item.itemState & ODS_DISABLED) != 0 ? GetSysColor(COLOR_GRAYTEXT) : GetTextColor(item.hDC);
  return {GetBkColor(item.hDC), ink};
}

void PutText(HDC dc, const std::wstring& text, RECT box) {
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// The picture in `room`, its rightmost pixel in room's last column and its line through the
// middle of the row, cut off where room ends on the left.
void DrawPicture(HDC dc, const EndMarkerPicture& picture, const RECT& room, COLORREF ink, const DpiScaling& scaling) {
  if (room.right <= room.left) return;
  PixelFrame frame;
  frame.pixels_per_unit = scaling.Scale(kMarkerHalfSize) / (kPointMarkerSize / 2);
  frame.origin_x = room.right - 1 - static_cast<int>(std::lround(picture.right * frame.pixels_per_unit));
  frame.origin_y = room.top + (room.bottom - room.top) / 2;
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, room.left, room.top, room.right, room.bottom);
  PaintShapes(dc, picture.shapes, frame, ink, scaling.Scale(kPenWidth));
  RestoreDC(dc, saved);
}

// The text at the left, the code at the right (in a column as wide as the widest code), the
// picture between them; the line arrow has no code and draws up to the right edge.
void DrawRow(HDC dc, HWND list, UINT index, const RECT& row, COLORREF ink, const DpiScaling& scaling) {
  if (auto font = reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0))) SelectObject(dc, font);
  SetTextColor(dc, ink);
  SetBkMode(dc, TRANSPARENT);
  const std::wstring text = ItemText(list, index);
  const int text_left = row.left + scaling.Scale(kTextInset);
  PutText(dc, text, {text_left, row.top, row.right, row.bottom});
  if (index >= Pictures().size()) return;

  const EndMarkerPicture& picture = Pictures()[index];
  const int room_left = text_left + TextWidth(dc, text) + scaling.Scale(kGap);
  int picture_right = row.right - scaling.Scale(kEdgeInset);
  if (!picture.code.empty()) {
    const int code_left = std::max(picture_right - WidestCode(dc), room_left);
    PutText(dc, ToWide(picture.code), {code_left, row.top, row.right, row.bottom});
    picture_right = code_left - scaling.Scale(kGap);
  }
  DrawPicture(dc, picture, {room_left, row.top, picture_right, row.bottom}, ink, scaling);
}

}  // namespace

bool IsMarkerList(HWND list) { return (GetWindowLongPtrW(list, GWL_STYLE) & CBS_OWNERDRAWFIXED) != 0; }

int MarkerListRowHeight(const DpiScaling& scaling, int form_text_height) { return scaling.Scale(form_text_height); }

void SetMarkerListRowHeight(HWND list, const DpiScaling& scaling, int form_text_height) {
  SendMessageW(list, CB_SETITEMHEIGHT, 0, MarkerListRowHeight(scaling, form_text_height));
}

bool MeasureMarkerListItem(MEASUREITEMSTRUCT& item, const DpiScaling& scaling, int form_text_height) {
  if (!IsMarkerListItem(item.CtlType, item.CtlID)) return false;
  item.itemHeight = static_cast<UINT>(MarkerListRowHeight(scaling, form_text_height));
  return true;
}

bool DrawMarkerListItem(const DRAWITEMSTRUCT& item, const DpiScaling& scaling, HWND dialog) {
  if (!IsMarkerListItem(item.CtlType, item.CtlID)) return false;
  HDC dc = item.hDC;
  const RowColours colours = ColoursOf(item);
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, item.rcItem.left, item.rcItem.top, item.rcItem.right, item.rcItem.bottom);
  SetBkColor(dc, colours.back);
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &item.rcItem, nullptr, 0, nullptr);
  if (item.itemID != static_cast<UINT>(-1)) {
    DrawRow(dc, GetDlgItem(dialog, static_cast<int>(item.CtlID)), item.itemID, item.rcItem, colours.ink, scaling);
  }
  if ((item.itemState & ODS_FOCUS) != 0 && (item.itemState & ODS_NOFOCUSRECT) == 0) {
    SetTextColor(dc, colours.ink);
    SetBkColor(dc, colours.back);
    DrawFocusRect(dc, &item.rcItem);
  }
  RestoreDC(dc, saved);
  return true;
}
