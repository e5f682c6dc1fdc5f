// The preview pane on screen: a child window of the dialog that draws what it is handed
// (PreviewView) with GDI+, double-buffered, the grey selection kept in a bitmap of its own
// per view, so that a new answer costs the answer only. The wheel zooms about the cursor,
// dragging pans, a double click fits the view again. It takes no tab stop and no focus.
//
// Its timers and the worker's wake-ups go to the dialog window, which hands them to the
// controller (kPreviewTimerIds, kPreviewResultMessage). Its place and every size it draws
// with come from the dialog, already at the window's scale (LayOut).
#pragma once

#include <windows.h>

#include <memory>

#include "app/preview_view.h"
#include "app/win32/scene_painter.h"
#include "preview/pane_view.h"

// The pane's item in the dialog.
inline constexpr int kPreviewPaneItem = 3100;
// The dialog's message that the preview's worker posts.
inline constexpr UINT kPreviewResultMessage = WM_APP + 1;
// The dialog's timers of the preview.
inline constexpr UINT_PTR kPreviewPauseTimerId = 29001;
inline constexpr UINT_PTR kPreviewBusyTimerId = 29002;

// GDI+ from the first pane to the process's end of it.
class GdiplusSession {
 public:
  GdiplusSession();
  ~GdiplusSession();
  GdiplusSession(const GdiplusSession&) = delete;
  GdiplusSession& operator=(const GdiplusSession&) = delete;
  bool Started() const { return token_ != 0; }

 private:
  ULONG_PTR token_ = 0;
};

// What the pane draws with, in the window's pixels.
struct PaneMetrics {
  PictureSizes picture;
  int foot_height = 20;  // the foot line's strip
  int text_margin = 6;   // left of the foot line, around the message
  HFONT font = nullptr;  // the dialog's font: the foot line and the message
};

class PreviewPane final : public PreviewView {
 public:
  PreviewPane();
  ~PreviewPane() override;
  PreviewPane(const PreviewPane&) = delete;
  PreviewPane& operator=(const PreviewPane&) = delete;

  // The child window, not yet placed.
  void Create(HINSTANCE instance, HWND dialog);
  // Its place in the dialog's client area and its sizes, in window pixels. The view keeps
  // its middle and scale; the first picture is fitted to the area it then has.
  void LayOut(const RECT& place, const PaneMetrics& metrics);
  HWND Window() const { return window_; }
  // The wheel's message, wherever it was sent, goes to the pane when the cursor is over it.
  // True when msg was turned to the pane.
  bool TakeWheel(MSG& msg) const;

  void SetSelectionScene(std::shared_ptr<const Scene> selection) override;
  void ShowPane(const PaneContent& content) override;
  void StartPreviewTimer(PreviewTimer timer, int milliseconds) override;
  void StopPreviewTimer(PreviewTimer timer) override;
  void PostPreviewResult() override;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void OnPaint();
  void OnWheel(int delta, POINT screen);
  void OnButtonDown(POINT at);
  void OnMouseMove(POINT at);
  void OnButtonUp();
  void Fit();
  RECT PictureArea() const;
  void Invalidate();
  // The back buffer and the selection's bitmap for the pane's present size.
  bool EnsureBuffers();
  void DrawSelection();
  void DrawHeightLineAndAnswer(HDC dc);
  void DrawMessage(HDC dc, const RECT& picture);
  void DrawFootLine(HDC dc);

  GdiplusSession gdiplus_;
  std::unique_ptr<PictureFont> font_;
  HWND dialog_ = nullptr;
  HWND window_ = nullptr;
  PaneMetrics metrics_;

  std::shared_ptr<const Scene> selection_;
  PaneContent content_;
  PaneView view_;
  bool fitted_ = false;
  bool wants_fit_ = false;

  // Double buffering: the whole pane is drawn into back_ and copied once.
  HDC back_dc_ = nullptr;
  HBITMAP back_bitmap_ = nullptr;
  HGDIOBJ back_old_ = nullptr;
  // The selection at selection_view_, the view it was drawn for.
  HDC selection_dc_ = nullptr;
  HBITMAP selection_bitmap_ = nullptr;
  HGDIOBJ selection_old_ = nullptr;
  SIZE buffer_size_{0, 0};
  bool selection_drawn_ = false;
  PaneView selection_view_;

  bool dragging_ = false;
  POINT drag_from_{0, 0};
};
