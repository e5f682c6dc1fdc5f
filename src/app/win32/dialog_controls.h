// The child windows of the settings dialog: every control, in tab order, with its place in
// the form's 96-DPI pixels; laid out in the window's pixels by the window's DpiScaling.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <vector>

#include "app/dialog_values.h"
#include "app/win32/dialog_fonts.h"
#include "app/win32/dpi_scaling.h"

inline constexpr std::size_t kControlCount = static_cast<std::size_t>(ControlId::ComboBox6) + 1;

inline constexpr COLORREF kMoneyGreen = RGB(192, 220, 192);
inline constexpr COLORREF kMemoBlue = RGB(187, 235, 244);

// The client area: the form's two panels (Panel1 above, Panel2 with the buttons at the
// bottom) and, to their right, the preview pane: its header, room for a list and its label,
// above the picture with its foot line.
inline constexpr Place kClientArea = {0, 0, 894, 503};
inline constexpr Place kPanel1 = {0, 0, 494, 462};
inline constexpr Place kPanel2 = {0, 462, 494, 41};
inline constexpr Place kPreviewHeader = {494, 0, 400, 32};
inline constexpr Place kPreviewPicture = {494, 32, 400, 471};
// In the header: the label 「寸法の方向」 (sized to its text) and the direction's list.
inline constexpr Place kDirectionLabel = {502, 9, 0, 0};
inline constexpr Place kDirectionList = {572, 4, 113, 24};

// How a control takes its place when the window lays itself out.
enum class PlaceKind {
  kFixed,         // its rectangle, scaled
  kSelfSized,     // a label: its left and top scaled, its size that of its text in its font
  kDropDownList,  // the closed list as high as the rectangle says, the open list below it
};

enum class ControlFont { kMain, kLabel15 };

struct PlacedControl {
  HWND window = nullptr;
  Place form;  // in the client area, 96-DPI pixels
  PlaceKind kind = PlaceKind::kFixed;
  ControlFont font = ControlFont::kMain;
};

struct DialogControls {
  // ComboBox1 .. ComboBox6 by ControlId; for a radio group, its first button.
  std::array<HWND, kControlCount> by_id{};
  std::array<std::vector<HWND>, 3> radio_buttons;  // RadioGroup1 .. RadioGroup3, item by item
  HWND memo = nullptr;
  HWND point_group = nullptr;  // GroupBox1, 「範囲選択時の取得する点」
  HWND status = nullptr;  // LabelM
  std::vector<PlacedControl> placed;  // every child window, in the order it was made
};

inline std::size_t ControlIndex(ControlId id) { return static_cast<std::size_t>(id); }

// The dialog item identifier of a control.
int ControlItemId(ControlId id);

// Creates every control of the dialog with the defaults of the designed form, not yet
// placed. The radio groups lay out their buttons from the height of the dialog's text at
// 96 DPI (FormTextHeight), as the form does.
DialogControls CreateDialogControls(HWND dialog, int form_text_height);

// Gives every control its font and its place at the window's scale. Run after creating
// the controls and again whenever the window's DPI changes.
void LayOutDialogControls(const DialogControls& controls, const DpiScaling& scaling, const DialogFonts& fonts);
