// The program's controller: the life of the settings dialog from show to close. It owns the
// exchange data while the dialog is up, reaches the window only through DialogView and
// never includes a system header, so the Win32 front-end and the tests drive the same code.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/dialog_view.h"
#include "app/preview_view.h"
#include "app/too_few_points.h"
#include "dimension/dimension_run.h"
#include "exchange/jg_data.h"
#include "platform/files.h"

// The host passes "1" as the first argument to have the indicated points measured.
PointSource PointSourceForArguments(const std::vector<std::u16string>& arguments);

class PreviewController;

class TForm1 {
 public:
  // executable_path is the full path of the running program (ExecutablePath()); the
  // exchange file and the settings file are found beside it. With a pane, the dialog shows
  // what OK would draw, from FormShow until it closes.
  TForm1(DialogView& view, std::u16string executable_path, PointSource source, PreviewView* pane = nullptr);
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;
  ~TForm1();

  // The window is about to be shown: reads the exchange file, builds the text-type list,
  // applies the saved settings and moves the window to the saved position. A settings file
  // that is there but cannot be read is told in a message box first; the dialog then opens
  // with the defaults and this run never writes that file. False when the exchange file is
  // missing or cannot be read: a message box has said so and why, and the window is to
  // close without being shown (closing then runs nothing and writes nothing).
  bool FormShow();
  // OK: validates the values; on the first failing check shows its message and moves the
  // focus. With fewer than two points to measure, while a change in the dialog could give
  // two (KeepOpenForTooFewPoints), says so and moves the focus to that control. Otherwise
  // marks the dialog confirmed and asks the window to close.
  void Button1Click();
  // Cancel (and Esc): asks the window to close without running.
  void Button2Click();
  // A control's value changed (a key in an edit box, a list choice, a check box, a radio
  // button): the preview follows after a short pause.
  void ValuesChanged();
  // The pane's timer ran out, or the preview's worker posted a result.
  void PreviewTimerFired(PreviewTimer timer);
  void PreviewResultPosted();
  // The window is closing, for any reason. First the preview's worker is stopped and
  // waited for: the run writes into JG, and JG is freed. Confirmed: runs, stores the window
  // position, saves the settings (unless they could not be read at show) and says in a
  // message box which of the two files could not be saved, and why (a settings file made
  // read-only on purpose excepted). Always: frees the exchange data.
  void FormClose();

  std::unique_ptr<TJGdata> JG;  // from FormShow to FormClose

 private:
  // How the answer was saved; nothing when there was nothing to save.
  std::optional<SaveResult> RunGaibuProc();
  // KeepOpenForTooFewPoints on the points the preview counted, when it did for these values.
  std::optional<KeptOpen> KeepOpenForTooFewPointsAtOk(const DialogValues& values) const;
  void OpenDatFile();
  SaveResult SaveDatFile();
  void ReportFailedSaves(const std::optional<SaveResult>& answer, const std::optional<SaveResult>& settings);

  DialogView& view_;
  PreviewView* pane_;
  std::unique_ptr<PreviewController> preview_;  // from FormShow to FormClose, with a pane
  std::u16string executable_path_;
  PointSource source_;
  std::u16string DatFile;
  bool OKflag = false;
  // False when the settings file was there but could not be read: it must not be replaced
  // by settings that started from the defaults.
  bool keep_settings_file_ = false;
  int Fmx = 50;
  int Fmy = 50;
};
