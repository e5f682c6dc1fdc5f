// The system's DPI calls that came after Windows 7 (GetDpiForWindow and GetDpiForSystem,
// GetSystemMetricsForDpi: Windows 10 1607; the dialog's DPI behaviours: Windows 10 1703).
// They are looked up at run time, as a program that imported them would not start on an
// older system; where one is missing, the system-wide DPI stands in, which is all such a
// system knows (the manifest asks it for system-wide awareness there). Only the window asks
// these; everything it lays out goes through its DpiScaling.
#pragma once

#include <windows.h>

// The DPI the window is drawn at: its monitor's under per-monitor awareness, else the
// system's.
int WindowDpi(HWND window);

// The system-wide DPI: the one of the main monitor when the user signed in. A program
// without DPI awareness sees the screen in 96-DPI units of this scale.
int SystemDpi();

// GetSystemMetrics for a window at `dpi`.
int SystemMetricForDpi(int index, int dpi);

// The dialog manager rescales a dialog and its controls by itself when the DPI changes;
// the window lays itself out instead, so this turns that off for the dialog and for each of
// its child windows (created before). Does nothing where the system lacks the calls.
void KeepDialogManagerFromRescaling(HWND dialog);
