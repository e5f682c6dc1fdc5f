// What the dialog's preview pane needs from the window: the pictures and texts to show, two
// timers, and a way for the preview's worker to wake the window's thread. The Win32 pane
// implements it; the tests use a fake.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "preview/scene.h"

// The answer the run would write, as a layer of the picture, with the extent it covers.
struct PreviewAnswer {
  SceneLayer layer;
  SceneExtent extent;
};

// What the pane shows, whole: each ShowPane replaces what it showed before.
struct PaneContent {
  std::shared_ptr<const PreviewAnswer> answer;  // drawn in red; none: nothing in red
  bool answer_out_of_date = false;  // a newer answer is being computed: this one is greyed
  std::u16string message;    // over the picture when OK would not draw; empty otherwise
  std::u16string foot_line;  // the line at the pane's foot
  // The height line's direction: the one the run measures in; none: the selection's axis
  // angle (the selection's scene).
  std::optional<double> height_angle;
  bool fit = false;  // fit the view to the selection and this answer (the first content only)
};

enum class PreviewTimer {
  kPause,  // the pause after the last change, after which the preview is computed
  kBusy,   // how long a computation may take before the picture is shown as out of date
};

class PreviewView {
 public:
  virtual ~PreviewView() = default;

  // The selection's picture (grey entities, indicated points, the height point), once,
  // before the first ShowPane that fits; its height line is drawn at each content's
  // height_angle.
  virtual void SetSelectionScene(std::shared_ptr<const Scene> selection) = 0;
  virtual void ShowPane(const PaneContent& content) = 0;
  // Starts the timer anew; when it runs out the window calls TForm1::PreviewTimerFired once.
  virtual void StartPreviewTimer(PreviewTimer timer, int milliseconds) = 0;
  virtual void StopPreviewTimer(PreviewTimer timer) = 0;
  // Called on the preview's worker thread: the window's thread is to call
  // TForm1::PreviewResultPosted soon. Touches no window but to post to it.
  virtual void PostPreviewResult() = 0;
};
