// The child windows of the settings dialog: every control at its place, in tab order.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <vector>

#include "app/dialog_values.h"

inline constexpr std::size_t kControlCount = static_cast<std::size_t>(ControlId::CheckBox9) + 1;

inline constexpr COLORREF kMoneyGreen = RGB(192, 220, 192);
inline constexpr COLORREF kMemoBlue = RGB(187, 235, 244);
inline constexpr int kClientWidth = 494;
inline constexpr int kClientHeight = 503;

struct DialogControls {
  // ComboBox1 .. CheckBox9 by ControlId; for a radio group, its first button.
  std::array<HWND, kControlCount> by_id{};
  std::array<std::vector<HWND>, 3> radio_buttons;  // RadioGroup1 .. RadioGroup3, item by item
  HWND memo = nullptr;
  HWND status = nullptr;  // LabelM
};

inline std::size_t ControlIndex(ControlId id) { return static_cast<std::size_t>(id); }

// The dialog item identifier of a control.
int ControlItemId(ControlId id);

// Creates every control of the dialog with the dialog's font (label15_font for the label
// above the arrow settings) and the defaults of the designed form.
DialogControls CreateDialogControls(HWND dialog, HFONT font, HFONT label15_font);
