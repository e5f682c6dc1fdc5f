// The settings dialog on screen: a dialog window built in memory whose controls are placed
// in the form's pixels at the window's scale (its DpiScaling, made anew when the window
// comes to a monitor of another DPI). It implements DialogView and hands every event to
// the program's controller; nothing here decides anything.
#pragma once

#include <windows.h>

#include <string>

#include "app/dialog_view.h"
#include "app/form1.h"
#include "app/win32/dialog_controls.h"
#include "app/win32/dialog_fonts.h"
#include "app/win32/dpi_scaling.h"
#include "app/win32/preview_pane.h"

class DialogWindow final : public DialogView {
 public:
  DialogWindow(std::u16string executable_path, PointSource source);
  ~DialogWindow() override;
  DialogWindow(const DialogWindow&) = delete;
  DialogWindow& operator=(const DialogWindow&) = delete;

  // Shows the dialog and returns when it has closed.
  void Run(HINSTANCE instance);

  void SetStatusText(std::u16string_view text) override;
  void SetTextTypeItems(const std::vector<std::u16string>& items) override;
  DialogValues ReadValues() const override;
  void WriteValues(const DialogValues& values) override;
  // The window's top left corner in 96-DPI units of the system scale: the screen as a
  // program without DPI awareness sees it, which is what the settings file has always
  // kept. Screen pixels are these times the system DPI / 96.
  WindowPosition Position() const override;
  // Opens the window at `position` (in the units of Position) when its title bar can be
  // taken hold of there; otherwise moves it into the nearest monitor's work area (the
  // remembered values stay as they are until the next save, which stores where the window
  // then is).
  void MoveTo(WindowPosition position) override;
  void Close() override;
  void ShowMessage(std::u16string_view text, std::u16string_view caption, MessageIcon icon) override;
  void FocusControl(ControlId control) override;
  void SetPointKindsEnabled(bool enabled) override;

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  INT_PTR Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void OnInit(HWND window);
  void OnDpiChanged(int dpi, const RECT& suggested);
  void LayOut();
  void LayOutPane();
  void FitClientArea();
  void LoadIcons();
  void OnClose();
  void OnPaint();
  INT_PTR OnControlColour(HDC dc, HWND control);
  void KeepTabStopOnChecked(std::size_t group);
  WindowPosition ReachablePlace(WindowPosition saved) const;
  HWND Control(ControlId id) const { return controls_.by_id[ControlIndex(id)]; }

  PreviewPane pane_;  // before form_, which shows in it until it is gone
  TForm1 form_;
  HINSTANCE instance_ = nullptr;
  HWND window_ = nullptr;
  DialogControls controls_;
  DpiScaling scaling_;         // the window's DPI: every place and font it lays out
  DpiScaling system_scaling_;  // the system's: the saved position
  DialogFonts fonts_;
  HBRUSH background_brush_ = nullptr;
  HBRUSH memo_brush_ = nullptr;
  HICON large_icon_ = nullptr;
  HICON small_icon_ = nullptr;
  bool closed_ = false;
};
