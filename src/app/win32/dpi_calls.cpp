/*
 * Gets DPI values and DPI-dependent metrics through user32 functions looked up at run time, so the
 * program still starts where Windows lacks them. Each lookup runs once, at the first call, and
 * stays in a function-local static. Without an answer, the DPI falls back from the window's to the
 * system's, then to the screen's.
 */
#include "app/win32/dpi_calls.h"

namespace {

using GetDpiForWindowCall = UINT(WINAPI*)(HWND);
using GetDpiForSystemCall = UINT(WINAPI*)();
using GetSystemMetricsForDpiCall = int(WINAPI*)(int, UINT);
using SetDialogDpiChangeBehaviorCall = BOOL(WINAPI*)(HWND, DIALOG_DPI_CHANGE_BEHAVIORS, DIALOG_DPI_CHANGE_BEHAVIORS);
using SetDialogControlDpiChangeBehaviorCall = BOOL(WINAPI*)(HWND, DIALOG_CONTROL_DPI_CHANGE_BEHAVIORS,
                                                            DIALOG_CONTROL_DPI_CHANGE_BEHAVIORS);

template <class Call>
Call FindInUser32(const char* name) {
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (user32 == nullptr) return nullptr;
  // A missing export stays null through both casts, so callers test the pointer before using it.
  return reinterpret_cast<Call>(reinterpret_cast<void (*)()>(GetProcAddress(user32, name)));
}

// What the screen says: on Windows 7 and 8 the system-wide DPI of a DPI-aware program.
int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  // With no screen context the result is 0, which SystemDpi and WindowDpi pass on.
  const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  return dpi;
}

}  // namespace

int WindowDpi(HWND window) {
  static const auto get_dpi_for_window = FindInUser32<GetDpiForWindowCall>("GetDpiForWindow");
  if (get_dpi_for_window != nullptr) {
    // The call returns 0 for an invalid window, which then gets the system's DPI.
    if (const UINT dpi = get_dpi_for_window(window); dpi > 0) return static_cast<int>(dpi);
  }
  return SystemDpi();
}

int SystemDpi() {
  static const auto get_dpi_for_system = FindInUser32<GetDpiForSystemCall>("GetDpiForSystem");
  if (get_dpi_for_system != nullptr) {
    if (const UINT dpi = get_dpi_for_system(); dpi > 0) return static_cast<int>(dpi);
  }
  return ScreenDpi();
}

int SystemMetricForDpi(int index, int dpi) {
  static const auto get_metrics_for_dpi = FindInUser32<GetSystemMetricsForDpiCall>("GetSystemMetricsForDpi");
  if (get_metrics_for_dpi != nullptr && dpi > 0) return get_metrics_for_dpi(index, static_cast<UINT>(dpi));
  // This fallback ignores dpi.
  return GetSystemMetrics(index);
}

void KeepDialogManagerFromRescaling(HWND dialog) {
  static const auto set_dialog = FindInUser32<SetDialogDpiChangeBehaviorCall>("SetDialogDpiChangeBehavior");
  static const auto set_control =
      FindInUser32<SetDialogControlDpiChangeBehaviorCall>("SetDialogControlDpiChangeBehavior");
  // The first flags argument is the mask of bits to change, the second their new values.
  if (set_dialog != nullptr) set_dialog(dialog, DDC_DISABLE_ALL, DDC_DISABLE_ALL);
  if (set_control == nullptr) return;
  constexpr auto kNeither =
      static_cast<DIALOG_CONTROL_DPI_CHANGE_BEHAVIORS>(DCDC_DISABLE_FONT_UPDATE | DCDC_DISABLE_RELAYOUT);
  // Reaches only direct children that exist now, so it must run after the controls are created, as
  // OnInit does.
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    set_control(child, kNeither, kNeither);
  }
}
