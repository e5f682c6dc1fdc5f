#include "app/win32/dialog_controls.h"

#include <commctrl.h>
#include <imm.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "app/end_marker_items.h"
#include "app/win32/marker_list.h"

namespace {

constexpr int kFirstControlItem = 1000;
constexpr int kFirstRadioItem = 2000;
constexpr int kStatusItem = 3000;

// Panel2 holds the buttons below Panel1; positions on it are relative to its top.
constexpr int kPanel2Top = kPanel2.top;
// GroupBox1's check boxes are placed relative to the group box.
constexpr int kGroupBox1Left = 160;
constexpr int kGroupBox1Top = 376;

constexpr int kListDropHeight = 260;  // a drop-down list with its open list below it
constexpr int kListFrameAt96 = 6;     // what a closed list is higher than its selection field

// Makes the controls and notes each one's place in the form; LayOutDialogControls puts
// them there.
class ControlFactory {
 public:
  ControlFactory(HWND dialog, int form_text_height, DialogControls& controls)
      : dialog_(dialog), form_text_height_(form_text_height), controls_(controls) {}

  HWND Make(const wchar_t* window_class, std::wstring_view text, DWORD style, DWORD ex_style, int item, Place at,
            PlaceKind kind = PlaceKind::kFixed, ControlFont font = ControlFont::kMain) {
    HWND control = CreateWindowExW(ex_style, window_class, std::wstring(text).c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0,
                                   0, 0, dialog_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(item)),
                                   GetModuleHandleW(nullptr), nullptr);
    controls_.placed.push_back({control, at, kind, font});
    return control;
  }

  // A label sizes itself to its text, as the form's labels do.
  void Label(std::wstring_view text, int left, int top, ControlFont font = ControlFont::kMain) {
    Make(L"STATIC", text, SS_LEFT | SS_NOPREFIX, 0, -1, {left, top, 0, 0}, PlaceKind::kSelfSized, font);
  }

  void DropDownList(ControlId id, Place at, std::initializer_list<std::wstring_view> items, int selected) {
    DropDownList<std::initializer_list<std::wstring_view>>(id, at, items, selected);
  }

  // items: wide or UTF-16 texts; draw_style: how the items are drawn (kMarkerListStyle).
  template <class Items>
  void DropDownList(ControlId id, Place at, const Items& items, int selected, DWORD draw_style = 0) {
    HWND list = Make(WC_COMBOBOXW, L"", CBS_DROPDOWNLIST | draw_style | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 0,
                     ControlItemId(id), at, PlaceKind::kDropDownList);
    for (const auto& item : items) {
      const std::wstring text(item.begin(), item.end());
      SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    ImmAssociateContext(list, nullptr);
    controls_.by_id[ControlIndex(id)] = list;
  }

  enum class Ime { kOff, kAsIs };

  void EditBox(ControlId id, Place at, std::wstring_view text, int limit, Ime ime) {
    HWND edit = Make(WC_EDITW, text, ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP, WS_EX_CLIENTEDGE, ControlItemId(id), at);
    SendMessageW(edit, EM_LIMITTEXT, static_cast<WPARAM>(limit), 0);
    // Without an input context the input method stays off while the box has the focus;
    // the prefix and suffix keep the user's input method for Japanese text.
    if (ime == Ime::kOff) ImmAssociateContext(edit, nullptr);
    controls_.by_id[ControlIndex(id)] = edit;
  }

  void CheckBox(ControlId id, Place at, std::wstring_view caption) {
    controls_.by_id[ControlIndex(id)] =
        Make(WC_BUTTONW, caption, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 0, ControlItemId(id), at);
  }

  // A group box with its buttons laid out in columns, top to bottom then left to right,
  // below the caption, as the form's radio groups arrange them. Item 0 is selected.
  void RadioGroup(ControlId id, std::size_t group, Place at, int columns, std::initializer_list<std::wstring_view> items) {
    Make(WC_BUTTONW, CaptionOf(id), BS_GROUPBOX | WS_GROUP, 0, -1, at);
    const int count = static_cast<int>(items.size());
    const int per_column = (count + columns - 1) / columns;
    const int button_width = (at.width - 10) / columns;
    const int room = at.height - form_text_height_ - 5;
    const int button_height = room / per_column;
    const int top_margin = form_text_height_ + 1 + (room % per_column) / 2;
    int i = 0;
    for (std::wstring_view item : items) {
      const DWORD first = i == 0 ? WS_GROUP | WS_TABSTOP : 0;
      const Place place = {at.left + (i / per_column) * button_width + 8,
                          at.top + (i % per_column) * button_height + top_margin, button_width, button_height};
      HWND button = Make(WC_BUTTONW, item, BS_AUTORADIOBUTTON | first, 0, kFirstRadioItem + static_cast<int>(group) * 10 + i,
                         place);
      if (i == 0) SendMessageW(button, BM_SETCHECK, BST_CHECKED, 0);
      controls_.radio_buttons[group].push_back(button);
      ++i;
    }
    controls_.by_id[ControlIndex(id)] = controls_.radio_buttons[group].front();
  }

  static std::wstring_view CaptionOf(ControlId id) {
    switch (id) {
      case ControlId::RadioGroup1: return L"小数点以下の０表示";
      case ControlId::RadioGroup2: return L"寸法値の単位";
      default: return L"寸法間隔が狭い場合";
    }
  }

 private:
  HWND dialog_;
  int form_text_height_;
  DialogControls& controls_;
};

SIZE TextSize(HWND window, HFONT font) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
  const int copied = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  SIZE size{};
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, font);
  GetTextExtentPoint32W(dc, text.data(), copied > 0 ? copied : 0, &size);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return size;
}

void SetFieldHeight(HWND list, int height) {
  SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), height);
}

int ClosedHeight(HWND list) {
  RECT closed{};
  GetWindowRect(list, &closed);
  return closed.bottom - closed.top;
}

void Put(HWND window, const Place& at) {
  SetWindowPos(window, nullptr, at.left, at.top, at.width, at.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The font first: a drop-down list sets its height anew from the font it is given.
void LayOut(const PlacedControl& control, const DpiScaling& scaling, HFONT font) {
  SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  const Place at = scaling.Scale(control.form);
  switch (control.kind) {
    case PlaceKind::kFixed:
      Put(control.window, at);
      break;
    case PlaceKind::kSelfSized: {
      const SIZE size = TextSize(control.window, font);
      Put(control.window, {at.left, at.top, size.cx, size.cy});
      break;
    }
    case PlaceKind::kDropDownList: {
      // The closed list is its selection field and the frame around it. The field is made
      // as high as the form's list less the frame it has at 96 DPI, and once more by what
      // the closed list then still differs at this scale. The window's height given
      // afterwards is the closed and the open list together.
      const int field = at.height - kListFrameAt96;
      SetFieldHeight(control.window, field);
      const int closed = ClosedHeight(control.window);
      if (closed != at.height) SetFieldHeight(control.window, field + at.height - closed);
      if (IsMarkerList(control.window)) {
        SetMarkerListRowHeight(control.window, scaling, FormTextHeight(GetParent(control.window)));
      }
      Put(control.window, {at.left, at.top, at.width, scaling.Scale(kListDropHeight)});
      break;
    }
  }
}

constexpr std::wstring_view kMemoText =
    L"◇並列寸法線の設定は\r\n"
    L"　水平・垂直寸法線等の\r\n"
    L"　設定とは別に呼出・\r\n"
    L"　登録しており、\r\n"
    L"　それらの設定を\r\n"
    L"　共有利用していません\r\n"
    L"　\r\n"
    L"◆ブロック図形内のもの\r\n"
    L"　は処理出来ませんので\r\n"
    L"　御注意下さい。\r\n"
    L"　ブロック編集内で行う\r\n"
    L"　場合には、本ソフトを\r\n"
    L"　Jw_cadのインストール・\r\n"
    L"　フォルダに配置して\r\n"
    L"　実行を行う必要がある\r\n"
    L"　場合があります。";

void CreateLabels(ControlFactory& make) {
  make.Label(L"始点", 8, 8);
  make.Label(L"終点", 8, 32);
  make.Label(L"寸法値の文字種", 136, 8);
  make.Label(L"（線矢印）", 8, 52, ControlFont::kLabel15);
  make.Label(L"長さ", 8, 69);
  make.Label(L"図寸mm", 84, 69);
  make.Label(L"角度", 8, 92);
  make.Label(L"°", 84, 90);
  make.Label(L"端点倍率", 8, 116);
  make.Label(L"（点マーカ　線矢印を除く）", 135, 116);
  make.Label(L"接頭文字", 136, 60);
  make.Label(L"接尾文字", 136, 84);
  make.Label(L"寸法値の精度", 8, 140);
  make.Label(L"寸法値の丸め", 8, 164);
  make.Label(L"寸法値と水平線との距離", 8, 256);
  make.Label(L"図寸mm", 264, 256);
  make.Label(L"計測点と寸法補助線の距離", 8, 280);
  make.Label(L"図寸mm", 264, 280);
  make.Label(L"寸法補助線のはみ出し距離", 8, 304);
  make.Label(L"図寸mm", 264, 304);
  make.Label(L"逆矢印の寸法はみだし距離", 8, 328);
  make.Label(L"図寸mm", 264, 328);
  make.Label(L"寸法線の間隔", 8, 352);
  make.Label(L"図寸mm", 264, 352);
}

}  // namespace

int ControlItemId(ControlId id) { return kFirstControlItem + static_cast<int>(id); }

DialogControls CreateDialogControls(HWND dialog, int form_text_height) {
  DialogControls controls;
  ControlFactory make(dialog, form_text_height, controls);
  using Ime = ControlFactory::Ime;

  // The memo comes first in the tab order but takes no tab stop.
  controls.memo = make.Make(WC_EDITW, kMemoText, ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | WS_VSCROLL,
                            WS_EX_CLIENTEDGE, -1, {312, 0, 177, 225});
  CreateLabels(make);

  make.DropDownList(ControlId::ComboBox1, {48, 4, 81, 24}, kEndMarkerItemTexts, 0, kMarkerListStyle);
  make.DropDownList(ControlId::ComboBox2, {48, 28, 81, 24}, kEndMarkerItemTexts, 0, kMarkerListStyle);
  make.DropDownList(ControlId::ComboBox3, {136, 28, 169, 24}, {}, -1);
  make.EditBox(ControlId::Edit1, {72, 112, 57, 24}, L"1", 16, Ime::kOff);
  make.EditBox(ControlId::Edit2, {200, 56, 105, 24}, L"", 32, Ime::kAsIs);
  make.EditBox(ControlId::Edit3, {200, 80, 105, 24}, L"", 32, Ime::kAsIs);
  make.EditBox(ControlId::Edit4, {200, 252, 57, 24}, L"0.5", 16, Ime::kOff);
  make.DropDownList(ControlId::ComboBox4, {200, 136, 105, 24},
                    {L"1", L"0.1", L"0.01", L"0.001", L"0.0001", L"0.00001", L"0.000001", L"0.0000001", L"0.00000001"}, 3);
  make.EditBox(ControlId::Edit7, {48, 64, 33, 24}, L"3", 8, Ime::kOff);
  make.EditBox(ControlId::Edit8, {48, 88, 33, 24}, L"15", 8, Ime::kOff);
  make.CheckBox(ControlId::CheckBox1, {8, 232, 145, 17}, L"３桁毎カンマ付加");
  make.CheckBox(ControlId::CheckBox2, {152, 232, 105, 17}, L"単位の付加");
  make.DropDownList(ControlId::ComboBox5, {200, 160, 105, 24}, {L"切り捨て", L"切り上げ", L"四捨五入"}, 2);
  make.RadioGroup(ControlId::RadioGroup1, 0, {8, 184, 145, 41}, 2, {L"無", L"有"});
  make.RadioGroup(ControlId::RadioGroup2, 1, {160, 184, 145, 41}, 2, {L"mm", L"ｍ"});
  make.CheckBox(ControlId::CheckBox3, {256, 232, 129, 17}, L"寸法値を全角化");
  make.CheckBox(ControlId::CheckBox4, {384, 232, 105, 17}, L"寸法図形化");
  make.EditBox(ControlId::Edit5, {200, 276, 57, 24}, L"2", 16, Ime::kOff);
  make.EditBox(ControlId::Edit6, {200, 300, 57, 24}, L"2", 16, Ime::kOff);
  make.EditBox(ControlId::Edit9, {200, 324, 57, 24}, L"2", 16, Ime::kOff);
  make.EditBox(ControlId::Edit10, {200, 348, 57, 21}, L"5", 16, Ime::kOff);
  make.RadioGroup(ControlId::RadioGroup3, 2, {8, 376, 145, 67}, 1, {L"外矢印", L"斜線(／)", L"黒丸(点)"});

  controls.point_group = make.Make(WC_BUTTONW, L"範囲選択時の取得する点", BS_GROUPBOX | WS_GROUP, 0, -1,
                                   {kGroupBox1Left, kGroupBox1Top, 329, 67});
  const auto in_group = [](int left, int top, int width, int height) {
    return Place{kGroupBox1Left + left, kGroupBox1Top + top, width, height};
  };
  make.CheckBox(ControlId::CheckBox5, in_group(8, 16, 169, 17), L"高さ点側の線分の端点");
  make.CheckBox(ControlId::CheckBox6, in_group(8, 32, 191, 17), L"高さ点反対側の線分の端点");
  make.CheckBox(ControlId::CheckBox7, in_group(8, 48, 193, 17), L"点・点マーカの配置点");
  make.CheckBox(ControlId::CheckBox8, in_group(206, 16, 119, 17), L"円弧の中心点");
  make.CheckBox(ControlId::CheckBox9, in_group(206, 32, 119, 17), L"円弧の端点");

  // The dimension direction, in the preview's header: after the form's inputs in the tab
  // order, before the buttons.
  make.Label(L"寸法の方向", kDirectionLabel.left, kDirectionLabel.top);
  make.DropDownList(ControlId::ComboBox6, kDirectionList, {L"軸角の方向", L"軸角と直交", L"自動"}, 0);

  controls.status = make.Make(L"STATIC", L"LabelM", SS_CENTER | SS_NOPREFIX, 0, kStatusItem, {1, 445, 492, 16});

  make.Make(WC_BUTTONW, L"ＯＫ (&Y)", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, IDOK, {4, kPanel2Top + 4, 85, 35});
  make.Make(WC_BUTTONW, L"キャンセル (&N)", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, IDCANCEL,
            {100, kPanel2Top + 4, 130, 35});
  return controls;
}

void LayOutDialogControls(const DialogControls& controls, const DpiScaling& scaling, const DialogFonts& fonts) {
  for (const PlacedControl& control : controls.placed) {
    LayOut(control, scaling, control.font == ControlFont::kLabel15 ? fonts.Label15() : fonts.Main());
  }
}
