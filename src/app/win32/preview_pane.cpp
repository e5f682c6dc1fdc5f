/*
 * Shows a picture of scenes above a one-line text strip in a child window, and lets the mouse zoom
 * and pan it. The window must be created before it is laid out; scenes, texts and sizes handed in
 * are stored and the window is invalidated, so drawing happens only in WM_PAINT. Painting builds
 * the picture in layers: the selection from its own bitmap, then the height line, the answer, the
 * message and the foot line in the back buffer, which is copied to the screen in one go. Mouse
 * input changes only the view, and the paint step compares that with the view the selection bitmap
 * was drawn for to decide whether to redraw or just shift it.
 */
#include "app/win32/preview_pane.h"

#include <windowsx.h>

#include <cmath>
#include <string>

#include "platform/win32_text.h"

namespace {

constexpr wchar_t kPaneClass[] = L"RuvodimPreviewPane";
constexpr COLORREF kPictureBackground = RGB(255, 255, 255);
constexpr COLORREF kFootBackground = RGB(192, 220, 192);  // the form's money green
constexpr COLORREF kFootText = RGB(0, 0, 0);
constexpr COLORREF kMessageBackground = RGB(255, 250, 232);
constexpr COLORREF kMessageFrame = RGB(176, 160, 120);
constexpr COLORREF kMessageText = RGB(32, 32, 32);
constexpr COLORREF kPictureFrame = RGB(128, 128, 128);
constexpr double kWheelStep = 1.25;  // one notch of the wheel zooms by this much

// The one pane of the process, for the thread's message hook.
PreviewPane* the_pane = nullptr;
// Belongs to the pane in the_pane: set with it in Create and cleared with it in that pane's
// destructor.
HHOOK wheel_hook = nullptr;

// Windows 7 and 8 and Wine send the wheel to the window with the focus: a list there would
// change its item. Every message the thread takes passes here first, and the wheel is
// turned to the pane while the cursor is over it.
LRESULT CALLBACK WheelHook(int code, WPARAM wparam, LPARAM lparam) {
  // With HC_ACTION, lparam points to the message itself, and changes made here are what the
  // message loop gets. So TakeWheel can redirect it just by rewriting the window handle.
  if (code == HC_ACTION && the_pane != nullptr) the_pane->TakeWheel(*reinterpret_cast<MSG*>(lparam));
  return CallNextHookEx(wheel_hook, code, wparam, lparam);
}

// Exact comparison is enough, because selection_view_ is a plain copy of view_ and not a value
// computed a second way.
bool SameView(const PaneView& a, const PaneView& b) {
  return a.centre_x == b.centre_x && a.centre_y == b.centre_y && a.units_per_pixel == b.units_per_pixel;
}

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

void Fill(HDC dc, const RECT& area, COLORREF colour) {
  // The stock DC brush takes its colour from the DC, so there is no brush to create or delete.
  SetDCBrushColor(dc, colour);
  FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// The original bitmap goes back into the DC first, as a bitmap cannot be deleted while it is
// selected. It copes with a buffer only half made, and the nulls it leaves make a second call do
// nothing.
void DeleteBuffer(HDC& dc, HBITMAP& bitmap, HGDIOBJ& old) {
  if (dc != nullptr) {
    SelectObject(dc, old);
    DeleteDC(dc);
  }
  if (bitmap != nullptr) DeleteObject(bitmap);
  dc = nullptr;
  bitmap = nullptr;
  old = nullptr;
}

bool MakeBuffer(HDC window_dc, SIZE size, HDC& dc, HBITMAP& bitmap, HGDIOBJ& old) {
  dc = CreateCompatibleDC(window_dc);
  // Made from the window's DC, not the new one: a fresh memory DC holds a monochrome bitmap, and a
  // bitmap compatible with it would be monochrome too.
  bitmap = CreateCompatibleBitmap(window_dc, size.cx, size.cy);
  // Whatever was made stays in the caller's variables, for the next DeleteBuffer to free.
  if (dc == nullptr || bitmap == nullptr) return false;
  old = SelectObject(dc, bitmap);
  return true;
}

void Smooth(Gdiplus::Graphics& graphics) {
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
  // Whole coordinates then fall on the edges of pixels instead of their centres.
  graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
}

}  // namespace

GdiplusSession::GdiplusSession() {
  Gdiplus::GdiplusStartupInput input;
  // A token of 0 marks GDI+ as not started: the destructor then skips the shutdown, and the pane
  // makes no font and draws no scenes, only its texts.
  if (Gdiplus::GdiplusStartup(&token_, &input, nullptr) != Gdiplus::Ok) token_ = 0;
}

GdiplusSession::~GdiplusSession() {
  if (token_ != 0) Gdiplus::GdiplusShutdown(token_);
}

PreviewPane::PreviewPane() = default;

PreviewPane::~PreviewPane() {
  // Only the pane that set the hook removes it; another pane's end leaves it in place.
  if (the_pane == this) {
    if (wheel_hook != nullptr) UnhookWindowsHookEx(wheel_hook);
    wheel_hook = nullptr;
    the_pane = nullptr;
  }
  DeleteBuffer(back_dc_, back_bitmap_, back_old_);
  DeleteBuffer(selection_dc_, selection_bitmap_, selection_old_);
  font_.reset();  // before GDI+ ends
}

void PreviewPane::Create(HINSTANCE instance, HWND dialog) {
  dialog_ = dialog;
  if (gdiplus_.Started()) font_ = std::make_unique<PictureFont>();
  WNDCLASSEXW pane_class{};
  pane_class.cbSize = sizeof pane_class;
  // Without this style Windows sends no WM_LBUTTONDBLCLK, and the double click that fits the view
  // would be lost.
  pane_class.style = CS_DBLCLKS;
  pane_class.lpfnWndProc = &PreviewPane::WindowProc;
  pane_class.hInstance = instance;
  pane_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  pane_class.lpszClassName = kPaneClass;
  RegisterClassExW(&pane_class);  // a second pane finds the class there
  // Passes `this` along for WM_NCCREATE, which arrives during this call and ties the window to the
  // object.
  window_ = CreateWindowExW(0, kPaneClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0, 0, dialog,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPreviewPaneItem)), instance, this);
  if (the_pane == nullptr) {
    the_pane = this;
    wheel_hook = SetWindowsHookExW(WH_GETMESSAGE, &WheelHook, nullptr, GetCurrentThreadId());
  }
}

void PreviewPane::LayOut(const RECT& place, const PaneMetrics& metrics) {
  // Measured before MoveWindow, as the width is read from the live window.
  const double old_width = Width(PictureArea());
  metrics_ = metrics;
  MoveWindow(window_, place.left, place.top, Width(place), Height(place), TRUE);
  // The same part of the drawing stays in view at another size (another DPI).
  const double new_width = Width(PictureArea());
  // Keeps the width in drawing units. For example, 400 pixels at 1.5 units each show 600 units; at
  // 600 pixels the scale becomes 1.5 * 400 / 600 = 1, again 600 units.
  if (fitted_ && old_width > 0 && new_width > 0) view_.units_per_pixel *= old_width / new_width;
  // Makes up for a fit that was asked for while the pane still had no area or no selection.
  if (wants_fit_) Fit();
  // Stroke widths may have changed with the metrics although the view did not, which the
  // comparison of views in OnPaint would not notice.
  selection_drawn_ = false;
  Invalidate();
}

bool PreviewPane::TakeWheel(MSG& msg) const {
  if (msg.message != WM_MOUSEWHEEL || window_ == nullptr || msg.hwnd == window_) return false;
  // The wheel's position is in screen coordinates whichever window it was sent to. The macros keep
  // the sign, which screens left of or above the main one need.
  const POINT at{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
  // Asks for the topmost window there, so a list opened over the pane keeps its wheel.
  if (WindowFromPoint(at) != window_) return false;
  msg.hwnd = window_;
  return true;
}

void PreviewPane::SetSelectionScene(std::shared_ptr<const Scene> selection) {
  selection_ = std::move(selection);
  // The view may stay the same, so the bitmap has to be marked stale explicitly.
  selection_drawn_ = false;
  Invalidate();
}

void PreviewPane::ShowPane(const PaneContent& content) {
  content_ = content;
  // What the pane says is its window's text too, for screen readers and tests: the message,
  // if any, then the foot line.
  const std::u16string said = content.message.empty() ? content.foot_line : content.message + u"\n" + content.foot_line;
  SetWindowTextW(window_, ToWide(said).c_str());
  if (content.fit) {
    // Set before the attempt, because Fit clears it only when it succeeds; otherwise the wish
    // stays for a later LayOut.
    wants_fit_ = true;
    Fit();
  }
  Invalidate();
}

void PreviewPane::StartPreviewTimer(PreviewTimer timer, int milliseconds) {
  // The timer is the dialog's, so WM_TIMER goes there. Starting one that is already running
  // replaces it, and its time begins again.
  SetTimer(dialog_, timer == PreviewTimer::kPause ? kPreviewPauseTimerId : kPreviewBusyTimerId,
           static_cast<UINT>(milliseconds), nullptr);
}

void PreviewPane::StopPreviewTimer(PreviewTimer timer) {
  KillTimer(dialog_, timer == PreviewTimer::kPause ? kPreviewPauseTimerId : kPreviewBusyTimerId);
}

// The worker's thread: a post is all it does to a window.
void PreviewPane::PostPreviewResult() { PostMessageW(dialog_, kPreviewResultMessage, 0, 0); }

LRESULT CALLBACK PreviewPane::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  PreviewPane* self = nullptr;
  if (message == WM_NCCREATE) {
    self = static_cast<PreviewPane*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    // Set here because further messages come before CreateWindowExW returns, and Handle passes
    // window_ on to DefWindowProcW.
    self->window_ = window;
  } else {
    self = reinterpret_cast<PreviewPane*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  }
  if (self == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  // A C++ exception must not unwind through the system code that called this procedure.
  try {
    return self->Handle(message, wparam, lparam);
  } catch (...) {
    return DefWindowProcW(window, message, wparam, lparam);
  }
}

LRESULT PreviewPane::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers every pixel
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(metrics_.font);
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_MOUSEWHEEL:
      // The wheel's point is in screen coordinates, unlike those of the button and move messages
      // below, which are relative to the client area.
      OnWheel(GET_WHEEL_DELTA_WPARAM(wparam), {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
      return 0;
    case WM_LBUTTONDOWN:
      OnButtonDown({GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove({GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
      return 0;
    case WM_LBUTTONUP:
      OnButtonUp();
      return 0;
    case WM_CAPTURECHANGED:
      // Ends a drag when another window takes the capture. After a normal release dragging_ is
      // already false, so nothing happens here.
      if (dragging_) {
        dragging_ = false;
        Invalidate();
      }
      return 0;
    case WM_LBUTTONDBLCLK:
      Fit();
      Invalidate();
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(lparam) == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, dragging_ ? IDC_SIZEALL : IDC_ARROW));
        return TRUE;
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

RECT PreviewPane::PictureArea() const {
  RECT client{};
  if (window_ != nullptr) GetClientRect(window_, &client);
  // Never above the top: a client area 500 high with a foot of 20 gives a picture of 480, and one
  // only 15 high gives an empty picture, not a negative height.
  client.bottom = client.bottom - metrics_.foot_height > client.top ? client.bottom - metrics_.foot_height : client.top;
  return client;
}

void PreviewPane::Invalidate() {
  if (window_ != nullptr) InvalidateRect(window_, nullptr, FALSE);
}

// The selection, the indicated points and the first answer, as large as the area holds.
void PreviewPane::Fit() {
  const RECT picture = PictureArea();
  // Leaves the view and wants_fit_ as they are, so the fit can be tried again.
  if (selection_ == nullptr || Width(picture) <= 0 || Height(picture) <= 0) return;
  SceneExtent extent = selection_->extent;
  if (content_.answer != nullptr && !content_.answer->extent.empty()) {
    const SceneExtent& answer = content_.answer->extent;
    // Two opposite corners are enough to widen the extent to the answer's whole box.
    extent.Add({answer.min_x(), answer.min_y()});
    extent.Add({answer.max_x(), answer.max_y()});
  }
  view_ = FitPaneView(extent, selection_->current_scale, Width(picture), Height(picture));
  fitted_ = true;
  wants_fit_ = false;
}

void PreviewPane::OnWheel(int delta, POINT screen) {
  // Until the first fit there is no meaningful view to zoom.
  if (!fitted_) return;
  POINT at = screen;
  ScreenToClient(window_, &at);
  const RECT picture = PictureArea();
  // The power makes steps add up: a delta of 240 gives 1.25 * 1.25 = 1.5625, and -120 gives 0.8,
  // which undoes one notch. Wheels that report parts of a notch get a matching part of the step.
  view_ = ZoomPaneView(view_, std::pow(kWheelStep, delta / static_cast<double>(WHEEL_DELTA)), at.x, at.y,
                       Width(picture), Height(picture));
  Invalidate();
}

void PreviewPane::OnButtonDown(POINT at) {
  dragging_ = true;
  drag_from_ = at;
  // With the capture, moves and the button's release reach the pane even when the cursor has left
  // it.
  SetCapture(window_);
}

void PreviewPane::OnMouseMove(POINT at) {
  if (!dragging_) return;
  view_ = PanPaneView(view_, at.x - drag_from_.x, at.y - drag_from_.y);
  // Each move pans by the distance since the last one: from x 10 to 14 to 20 that is 4, then 6.
  // Without this line the first 4 would be counted twice.
  drag_from_ = at;
  Invalidate();
}

void PreviewPane::OnButtonUp() {
  if (!dragging_) return;
  // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once.
  dragging_ = false;
  ReleaseCapture();
  Invalidate();  // the selection drawn anew at the view the drag ended at
}

bool PreviewPane::EnsureBuffers() {
  RECT client{};
  GetClientRect(window_, &client);
  const SIZE size{Width(client), Height(client)};
  if (size.cx <= 0 || size.cy <= 0) return false;
  if (size.cx == buffer_size_.cx && size.cy == buffer_size_.cy && back_dc_ != nullptr) return true;
  DeleteBuffer(back_dc_, back_bitmap_, back_old_);
  DeleteBuffer(selection_dc_, selection_bitmap_, selection_old_);
  HDC window_dc = GetDC(window_);
  const bool made = MakeBuffer(window_dc, size, back_dc_, back_bitmap_, back_old_) &&
                    MakeBuffer(window_dc, size, selection_dc_, selection_bitmap_, selection_old_);
  ReleaseDC(window_, window_dc);
  // After a failure the size 0 matches no real size, so the next paint tries again.
  buffer_size_ = made ? size : SIZE{0, 0};
  selection_drawn_ = false;
  return made;
}

void PreviewPane::DrawSelection() {
  const RECT picture = PictureArea();
  Fill(selection_dc_, picture, kPictureBackground);
  selection_view_ = view_;
  // Recorded before the early return too, so an empty picture counts as drawn and is not filled
  // again at each paint.
  selection_drawn_ = true;
  if (selection_ == nullptr || font_ == nullptr || !fitted_) return;
  Gdiplus::Graphics graphics(selection_dc_);
  Smooth(graphics);
  ScenePainter painter(graphics, view_, static_cast<float>(Width(picture)), static_cast<float>(Height(picture)),
                       metrics_.picture, *font_);
  painter.Layer(selection_->selection, SelectionColours(), metrics_.picture.selection_stroke);
  painter.IndicatedPoints(*selection_);
}

// The height line in the direction the run measures in, which the drafter can change:
// drawn with each picture, not kept in the selection's bitmap. Then the answer.
void PreviewPane::DrawHeightLineAndAnswer(HDC dc) {
  if (selection_ == nullptr || font_ == nullptr || !fitted_) return;
  const RECT picture = PictureArea();
  Gdiplus::Graphics graphics(dc);
  Smooth(graphics);
  graphics.SetClip(Gdiplus::Rect(picture.left, picture.top, Width(picture), Height(picture)));
  ScenePainter painter(graphics, view_, static_cast<float>(Width(picture)), static_cast<float>(Height(picture)),
                       metrics_.picture, *font_);
  // The angle in the content, if there is one, takes precedence over the scene's own.
  painter.HeightLine(*selection_, content_.height_angle.value_or(selection_->height_angle));
  if (content_.answer == nullptr) return;
  painter.Layer(content_.answer->layer, content_.answer_out_of_date ? OutOfDateAnswerColours() : AnswerColours(),
                metrics_.picture.answer_stroke);
}

// OK's message in a box in the middle of the picture.
void PreviewPane::DrawMessage(HDC dc, const RECT& picture) {
  if (content_.message.empty()) return;
  const std::wstring text = ToWide(content_.message);
  const HGDIOBJ old_font = SelectObject(dc, metrics_.font);
  const int margin = metrics_.text_margin;
  // Only the width matters here, as the limit for wrapping; DT_CALCRECT then fills in the size the
  // text needs.
  RECT box{picture.left + 4 * margin, 0, picture.right - 4 * margin, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
            DT_CALCRECT | DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
  const int text_width = Width(box), text_height = Height(box);
  // With a picture 400 wide, a margin of 6 and text 200 wide, the frame runs from 100 - 12 = 88 to
  // 300 + 12 = 312, and the text inside it from 100 to 300.
  RECT frame{(picture.left + picture.right - text_width) / 2 - 2 * margin,
             (picture.top + picture.bottom - text_height) / 2 - 2 * margin,
             (picture.left + picture.right + text_width) / 2 + 2 * margin,
             (picture.top + picture.bottom + text_height) / 2 + 2 * margin};
  Fill(dc, frame, kMessageBackground);
  SetDCBrushColor(dc, kMessageFrame);
  FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  RECT inside{frame.left + 2 * margin, frame.top + 2 * margin, frame.right - 2 * margin, frame.bottom - 2 * margin};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kMessageText);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &inside, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, old_font);
}

void PreviewPane::DrawFootLine(HDC dc) {
  RECT client{};
  GetClientRect(window_, &client);
  RECT foot = client;
  // Takes everything below the picture, so the two together cover the client area, as the unerased
  // background requires.
  foot.top = PictureArea().bottom;
  Fill(dc, foot, kFootBackground);
  SetDCPenColor(dc, kPictureFrame);
  const HGDIOBJ old_pen = SelectObject(dc, GetStockObject(DC_PEN));
  MoveToEx(dc, foot.left, foot.top, nullptr);
  LineTo(dc, foot.right, foot.top);
  SelectObject(dc, old_pen);
  const std::wstring text = ToWide(content_.foot_line);
  const HGDIOBJ old_font = SelectObject(dc, metrics_.font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kFootText);
  RECT line{foot.left + metrics_.text_margin, foot.top, foot.right - metrics_.text_margin, foot.bottom};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &line,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
  SelectObject(dc, old_font);
}

void PreviewPane::OnPaint() {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(window_, &paint);
  // Without buffers nothing is drawn, but BeginPaint and EndPaint still run, or Windows would keep
  // sending WM_PAINT.
  if (EnsureBuffers()) {
    const RECT picture = PictureArea();
    // While a drag goes on, the selection drawn at the drag's start moves with it.
    const bool same_scale = selection_view_.units_per_pixel == view_.units_per_pixel;
    // A bitmap can be shifted but not rescaled, so a zoom redraws it even during a drag; a pan
    // alone waits until the drag ends.
    if (!selection_drawn_ || !same_scale || (!dragging_ && !SameView(selection_view_, view_))) DrawSelection();
    // If the view's centre moves from x 100 to 95 at 0.5 units per pixel, the bitmap shifts (100 -
    // 95) / 0.5 = 10 pixels to the right. The y difference is taken the other way round, as the
    // drawing's y runs up and the window's down.
    const int dx = static_cast<int>(std::lround((selection_view_.centre_x - view_.centre_x) / view_.units_per_pixel));
    const int dy = static_cast<int>(std::lround((view_.centre_y - selection_view_.centre_y) / view_.units_per_pixel));
    // Covers the strip that the shifted bitmap leaves bare.
    Fill(back_dc_, picture, kPictureBackground);
    BitBlt(back_dc_, dx, dy, Width(picture), Height(picture), selection_dc_, 0, 0, SRCCOPY);
    DrawHeightLineAndAnswer(back_dc_);
    DrawMessage(back_dc_, picture);
    // Comes last, as a selection shifted downwards may have been copied over the foot strip.
    DrawFootLine(back_dc_);
    BitBlt(dc, 0, 0, buffer_size_.cx, buffer_size_.cy, back_dc_, 0, 0, SRCCOPY);
  }
  EndPaint(window_, &paint);
}
