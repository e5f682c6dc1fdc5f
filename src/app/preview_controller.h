// The dialog's preview: when to compute it, on which thread, and what the pane shows. It
// knows nothing of any window; the window hands it its timers and the worker's wake-ups.
//
// Every change of a value bumps a generation. About 100 ms after the last change the values
// are read and handed to a worker thread, which computes on its own state (the measured
// points, the stack's buffer) and reads the exchange data, which nothing writes while the
// dialog is up. It keeps only the latest values asked for. Its result comes back to the
// window's thread, where a result of an older generation is dropped: the latest values
// always win, and typing never waits for a computation. A computation that takes longer
// than a moment leaves the last picture with its answer greyed and 「更新中…」 at the foot.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "app/dialog_view.h"
#include "app/preview_run.h"
#include "app/preview_view.h"
#include "dimension/dimension_run.h"

class TJGdata;

inline constexpr int kPreviewPauseMs = 100;  // after the last change
inline constexpr int kPreviewBusyMs = 150;   // a computation shown as under way after this

class PreviewController {
 public:
  // jg must stay unwritten until Stop (or the destructor) has returned.
  PreviewController(const DialogView& dialog, PreviewView& pane, const TJGdata& jg, PointSource source);
  ~PreviewController();
  PreviewController(const PreviewController&) = delete;
  PreviewController& operator=(const PreviewController&) = delete;

  // Starts the worker on the values the dialog shows now: the first picture, fitted.
  void Start();
  // A value changed in the dialog.
  void ValuesChanged();
  void TimerFired(PreviewTimer timer);
  // The worker posted a result (PreviewView::PostPreviewResult).
  void ResultPosted();
  // Stops the worker and waits for it to end; nothing is shown afterwards. Safe to call
  // more than once.
  void Stop();
  // The points counted for the picture on show, when it is the latest and was computed for
  // exactly these values (OK need not count them again); nullopt otherwise.
  std::optional<PointTally> PointsShownFor(const DialogValues& values) const;

 private:
  struct Job {
    std::uint64_t generation = 0;
    DialogValues values;
  };
  struct Posted {
    std::uint64_t generation = 0;
    DialogValues values;  // what the result was computed for
    PreviewResult result;
  };
  struct ShownPoints {
    DialogValues values;
    std::optional<PointTally> points;
  };

  void Dispatch();
  void Work();
  void Show(const PreviewResult& result);

  const DialogView& dialog_;
  PreviewView& pane_;
  const TJGdata& jg_;
  PointSource source_;

  // The window's thread only.
  std::uint64_t generation_ = 0;
  bool running_ = false;
  bool selection_shown_ = false;
  bool fitted_ = false;
  bool up_to_date_ = false;  // the pane shows the latest generation
  PaneContent shown_;
  std::optional<ShownPoints> shown_points_;  // of the picture on show

  // Shared with the worker, under mutex_.
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::optional<Job> job_;
  std::optional<Posted> posted_;
  std::shared_ptr<const Scene> selection_;

  std::thread worker_;
};
