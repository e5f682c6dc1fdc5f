// What the program's controller needs from the settings dialog on screen. The Win32
// window implements it; tests use a fake that records every call.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/dialog_values.h"

// The application title: the window's caption and the caption of every message box.
inline constexpr std::u16string_view kAppTitle = u"Ruvo－並列寸法線の作図";

enum class MessageIcon {
  kNone,      // validation messages
  kQuestion,  // the run's message when too few points remain
};

// A window's top left corner. Between the controller and the view it is in the settings
// file's units, screen pixels as a program without DPI awareness sees them (96 DPI of the
// system scale; the Win32 window converts); window_placement.h takes screen pixels.
struct WindowPosition {
  int left = 0;
  int top = 0;
};

class DialogView {
 public:
  virtual ~DialogView() = default;

  // The status label LabelM, repainted at once: the run holds the user-interface thread,
  // so a label that waits for its turn to paint would never show the progress.
  virtual void SetStatusText(std::u16string_view text) = 0;
  // ComboBox3: every item removed, then these appended in order (no selection after it).
  virtual void SetTextTypeItems(const std::vector<std::u16string>& items) = 0;
  virtual DialogValues ReadValues() const = 0;
  virtual void WriteValues(const DialogValues& values) = 0;
  virtual WindowPosition Position() const = 0;
  virtual void MoveTo(WindowPosition position) = 0;
  // Asks the window to close; the window then calls TForm1::FormClose.
  virtual void Close() = 0;
  // A modal message box with an OK button; returns when it is closed.
  virtual void ShowMessage(std::u16string_view text, std::u16string_view caption, MessageIcon icon) = 0;
  virtual void FocusControl(ControlId control) = 0;
  // The group 「範囲選択時の取得する点」 (CheckBox5 to CheckBox9): usable, or greyed out when
  // the indicated points are measured, where its boxes take no part. Their values stay.
  virtual void SetPointKindsEnabled(bool enabled) = 0;
};
