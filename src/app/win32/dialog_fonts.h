// The dialog's two fonts at the window's scale: Tahoma 13 pixels high for the dialog and
// every control, and ＭＳ ゴシック 11 pixels high (Shift-JIS) for the label above the arrow
// settings. A change of DPI makes a new pair; the old one is deleted once no control uses it.
#pragma once

#include <windows.h>

#include "app/win32/dpi_scaling.h"

class DialogFonts {
 public:
  DialogFonts() = default;  // no fonts
  explicit DialogFonts(const DpiScaling& scaling);
  ~DialogFonts();
  DialogFonts(DialogFonts&& other) noexcept;
  DialogFonts& operator=(DialogFonts&& other) noexcept;
  DialogFonts(const DialogFonts&) = delete;
  DialogFonts& operator=(const DialogFonts&) = delete;

  HFONT Main() const { return main_; }
  HFONT Label15() const { return label15_; }

 private:
  void Delete();

  HFONT main_ = nullptr;
  HFONT label15_ = nullptr;
};

// The height of the dialog's character cell at 96 DPI (the text metrics' tmHeight of its
// font in the form's size): the radio groups place their buttons below the caption by it,
// in the form's pixels.
int FormTextHeight(HWND window);
