/*
 * Carries the dialog's values from the window's thread to one worker and the results back, through
 * two single-place slots, job_ and posted_, both guarded by mutex_. A change restarts the pause
 * timer; when that runs out, Dispatch fills job_, Work computes and fills posted_, and
 * ResultPosted shows the result if its generation is still the current one. The flags about what
 * is on show belong to the window's thread and need no lock. Stop must return before the exchange
 * data is written or freed.
 */
#include "app/preview_controller.h"

#include <utility>

#include "exchange/jg_data.h"
#include "preview/scene_builder.h"

PreviewController::PreviewController(const DialogView& dialog, PreviewView& pane, const TJGdata& jg,
                                     PointSource source)
    : dialog_(dialog), pane_(pane), jg_(jg), source_(source) {}

PreviewController::~PreviewController() { Stop(); }

void PreviewController::Start() {
  // Assigning to a std::thread that is still joinable ends the program through std::terminate,
  // hence the second test.
  if (running_ || worker_.joinable()) return;
  running_ = true;
  worker_ = std::thread([this] { Work(); });
  Dispatch();
}

void PreviewController::ValuesChanged() {
  if (!running_) return;
  // From here on ResultPosted drops whatever the worker still has in hand: once generation_ goes
  // from 4 to 5, a late result 4 is not shown.
  ++generation_;
  up_to_date_ = false;
  pane_.StartPreviewTimer(PreviewTimer::kPause, kPreviewPauseMs);
}

void PreviewController::TimerFired(PreviewTimer timer) {
  if (!running_) return;
  pane_.StopPreviewTimer(timer);
  if (timer == PreviewTimer::kPause) {
    Dispatch();
    return;
  }
  if (up_to_date_) return;
  // A copy is altered, so shown_ keeps the content as it was computed; fit is cleared so that the
  // view does not jump.
  PaneContent waiting = shown_;
  waiting.answer_out_of_date = true;
  waiting.foot_line = kPreviewUpdatingText;
  waiting.fit = false;
  pane_.ShowPane(waiting);
}

// The latest values replace any job the worker has not begun.
void PreviewController::Dispatch() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job_ = Job{generation_, dialog_.ReadValues()};
  }
  wake_.notify_one();
  pane_.StartPreviewTimer(PreviewTimer::kBusy, kPreviewBusyMs);
}

void PreviewController::ResultPosted() {
  if (!running_) return;
  std::optional<Posted> posted;
  std::shared_ptr<const Scene> selection;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    posted = std::move(posted_);
    // Moving out of an optional leaves it engaged, so it is emptied by hand; a further wake-up
    // then finds nothing to show twice.
    posted_.reset();
    selection = selection_;
  }
  if (!posted || posted->generation != generation_) return;
  // Sent before Show, since the first content asks for a view fitted to the selection. It is still
  // null if building it failed, and a later result tries again.
  if (!selection_shown_ && selection != nullptr) {
    pane_.SetSelectionScene(selection);
    selection_shown_ = true;
  }
  pane_.StopPreviewTimer(PreviewTimer::kBusy);
  Show(posted->result);
  shown_points_ = ShownPoints{std::move(posted->values), posted->result.points};
}

std::optional<PointTally> PreviewController::PointsShownFor(const DialogValues& values) const {
  if (!up_to_date_ || !shown_points_ || !(shown_points_->values == values)) return std::nullopt;
  return shown_points_->points;
}

void PreviewController::Show(const PreviewResult& result) {
  PaneContent content;
  content.answer = result.answer;
  content.message = result.message;
  content.foot_line = PreviewFootLine(source_, result.points ? std::optional<int>(result.points->kept) : std::nullopt);
  if (result.points) content.height_angle = result.points->frame_angle;
  content.fit = !fitted_;
  fitted_ = true;
  up_to_date_ = true;
  pane_.ShowPane(content);
  shown_ = std::move(content);
}

void PreviewController::Stop() {
  {
    // Set under the mutex: otherwise the worker could test the predicate, miss the notify and
    // sleep on, and the join would never return. A computation under way is not interrupted; the
    // join waits for it.
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (worker_.joinable()) worker_.join();
  if (running_) {
    pane_.StopPreviewTimer(PreviewTimer::kPause);
    pane_.StopPreviewTimer(PreviewTimer::kBusy);
  }
  running_ = false;
}

// The worker's thread: its own measured points and stack buffer, the exchange data read
// only. Nothing it meets may end the program: a computation that fails (out of memory)
// shows the selection alone.
void PreviewController::Work() {
  std::unique_ptr<PreviewWork> work;
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || job_.has_value(); });
      if (stopping_) return;
      job = std::move(*job_);
      job_.reset();
    }
    PreviewResult result;
    try {
      if (work == nullptr) work = std::make_unique<PreviewWork>();
      // Read without the lock because this thread alone writes selection_; the write takes the
      // lock since ResultPosted reads it on the window's thread.
      if (selection_ == nullptr) {
        auto selection = std::make_shared<const Scene>(BuildSelectionScene(jg_));
        std::lock_guard<std::mutex> lock(mutex_);
        selection_ = std::move(selection);
      }
      result = ComputePreview(jg_, job.values, source_, *work);
    } catch (...) {
      result = PreviewResult{};
      result.state = PreviewState::kUnavailable;
      work.reset();  // its memory back; made anew for the next job
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (stopping_) return;
      posted_ = Posted{job.generation, std::move(job.values), std::move(result)};
    }
    // Called with the mutex released, so the window's thread can take the result at once. If Stop
    // came in between, ResultPosted finds running_ false and does nothing.
    pane_.PostPreviewResult();
  }
}
