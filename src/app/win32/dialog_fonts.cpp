/*
 * Creates the dialog's two GDI fonts at a given scaling and deletes them with the object that owns
 * them. A move hands the handles over and leaves the source null, so no font is deleted twice.
 */
#include "app/win32/dialog_fonts.h"

#include <utility>

namespace {

constexpr int kMainFontPixels = 13;
constexpr int kLabel15FontPixels = 11;

HFONT MainFont(const DpiScaling& scaling) {
  // A negative height asks for the height of the characters; a positive one would mean the whole
  // cell, internal leading included, and give smaller letters.
  return CreateFontW(-scaling.FontHeight(kMainFontPixels), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
}

HFONT Label15Font(const DpiScaling& scaling) {
  return CreateFontW(-scaling.FontHeight(kLabel15FontPixels), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                     SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     FIXED_PITCH | FF_MODERN, L"ＭＳ ゴシック");
}

}  // namespace

DialogFonts::DialogFonts(const DpiScaling& scaling) : main_(MainFont(scaling)), label15_(Label15Font(scaling)) {}

DialogFonts::~DialogFonts() { Delete(); }

DialogFonts::DialogFonts(DialogFonts&& other) noexcept
    : main_(std::exchange(other.main_, nullptr)), label15_(std::exchange(other.label15_, nullptr)) {}

DialogFonts& DialogFonts::operator=(DialogFonts&& other) noexcept {
  // Without this test, moving an object onto itself would delete its fonts.
  if (this != &other) {
    Delete();
    main_ = std::exchange(other.main_, nullptr);
    label15_ = std::exchange(other.label15_, nullptr);
  }
  return *this;
}

void DialogFonts::Delete() {
  if (main_ != nullptr) DeleteObject(main_);
  if (label15_ != nullptr) DeleteObject(label15_);
  main_ = label15_ = nullptr;
}

int FormTextHeight(HWND window) {
  const DialogFonts form_fonts{DpiScaling{}};
  TEXTMETRICW metrics{};
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, form_fonts.Main());
  GetTextMetricsW(dc, &metrics);
  // The font must leave the device context before form_fonts deletes it on return.
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return metrics.tmHeight;
}
