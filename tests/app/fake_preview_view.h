// A preview pane that is no window: it keeps what the controller shows and which timers run,
// and counts the worker's posts, which a test then hands to the controller on its own
// thread, as the window's message loop does.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "app/preview_view.h"

class FakePreviewView final : public PreviewView {
 public:
  void SetSelectionScene(std::shared_ptr<const Scene> scene) override {
    selection = std::move(scene);
    shown_before_selection = shown.size();
  }
  void ShowPane(const PaneContent& content) override { shown.push_back(content); }
  void StartPreviewTimer(PreviewTimer timer, int milliseconds) override { timers[timer] = milliseconds; }
  void StopPreviewTimer(PreviewTimer timer) override { timers.erase(timer); }
  void PostPreviewResult() override {
    std::lock_guard<std::mutex> lock(mutex_);
    ++posts_;
    posted_.notify_all();
  }

  // The worker's posts so far.
  int Posts() {
    std::lock_guard<std::mutex> lock(mutex_);
    return posts_;
  }
  // Waits until the worker has posted more than `seen` times (at most ten seconds).
  bool WaitForPostAfter(int seen) {
    std::unique_lock<std::mutex> lock(mutex_);
    return posted_.wait_for(lock, std::chrono::seconds(10), [&] { return posts_ > seen; });
  }
  bool TimerRuns(PreviewTimer timer) const { return timers.count(timer) != 0; }

  std::shared_ptr<const Scene> selection;
  std::size_t shown_before_selection = 0;
  std::vector<PaneContent> shown;
  std::map<PreviewTimer, int> timers;

 private:
  std::mutex mutex_;
  std::condition_variable posted_;
  int posts_ = 0;
};
