#include "app/win32/dialog_window.h"

#include <cstring>
#include <utility>
#include <vector>

#include "app/win32/dpi_calls.h"
#include "app/win32/marker_list.h"
#include "app/window_placement.h"
#include "platform/win32_text.h"

namespace {

constexpr DWORD kWindowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kWindowExStyle = WS_EX_APPWINDOW;  // its own taskbar button
constexpr int kIconResource = 1;

struct ListField {
  ControlId id;
  int DialogValues::*value;
};
struct TextField {
  ControlId id;
  std::u16string DialogValues::*value;
};
struct RadioField {
  std::size_t group;
  int DialogValues::*value;
};
struct CheckField {
  ControlId id;
  bool DialogValues::*value;
};

constexpr ListField kLists[] = {
    {ControlId::ComboBox1, &DialogValues::ComboBox1}, {ControlId::ComboBox2, &DialogValues::ComboBox2},
    {ControlId::ComboBox3, &DialogValues::ComboBox3}, {ControlId::ComboBox4, &DialogValues::ComboBox4},
    {ControlId::ComboBox5, &DialogValues::ComboBox5}, {ControlId::ComboBox6, &DialogValues::ComboBox6},
};
constexpr TextField kEdits[] = {
    {ControlId::Edit1, &DialogValues::Edit1}, {ControlId::Edit2, &DialogValues::Edit2},
    {ControlId::Edit3, &DialogValues::Edit3}, {ControlId::Edit4, &DialogValues::Edit4},
    {ControlId::Edit5, &DialogValues::Edit5}, {ControlId::Edit6, &DialogValues::Edit6},
    {ControlId::Edit7, &DialogValues::Edit7}, {ControlId::Edit8, &DialogValues::Edit8},
    {ControlId::Edit9, &DialogValues::Edit9}, {ControlId::Edit10, &DialogValues::Edit10},
};
constexpr RadioField kRadios[] = {
    {0, &DialogValues::RadioGroup1}, {1, &DialogValues::RadioGroup2}, {2, &DialogValues::RadioGroup3}};
constexpr CheckField kChecks[] = {
    {ControlId::CheckBox1, &DialogValues::CheckBox1}, {ControlId::CheckBox2, &DialogValues::CheckBox2},
    {ControlId::CheckBox3, &DialogValues::CheckBox3}, {ControlId::CheckBox4, &DialogValues::CheckBox4},
    {ControlId::CheckBox5, &DialogValues::CheckBox5}, {ControlId::CheckBox6, &DialogValues::CheckBox6},
    {ControlId::CheckBox7, &DialogValues::CheckBox7}, {ControlId::CheckBox8, &DialogValues::CheckBox8},
    {ControlId::CheckBox9, &DialogValues::CheckBox9},
};

std::size_t RadioGroupOf(ControlId id) {
  return id == ControlId::RadioGroup1 ? 0 : id == ControlId::RadioGroup2 ? 1 : 2;
}

bool IsRadioGroup(ControlId id) {
  return id == ControlId::RadioGroup1 || id == ControlId::RadioGroup2 || id == ControlId::RadioGroup3;
}

// A dialog template without items: the controls are created in pixels when the dialog
// starts, because a template places them in dialog units that follow the system font.
std::vector<WORD> EmptyDialogTemplate() {
  DLGTEMPLATE header{};
  header.style = kWindowStyle;
  header.dwExtendedStyle = kWindowExStyle;
  std::vector<WORD> words(sizeof header / sizeof(WORD));
  std::memcpy(words.data(), &header, sizeof header);
  words.push_back(0);  // no menu
  words.push_back(0);  // the standard dialog class
  for (char16_t unit : kAppTitle) words.push_back(unit);
  words.push_back(0);
  return words;
}

std::u16string WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  if (length <= 0) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return FromWide(text);
}

RECT RectOf(const Place& place) {
  return {place.left, place.top, place.left + place.width, place.top + place.height};
}

bool IsChecked(HWND button) { return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void SetChecked(HWND button, bool checked) {
  SendMessageW(button, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace

DialogWindow::DialogWindow(std::u16string executable_path, PointSource source)
    : form_(*this, std::move(executable_path), source, &pane_) {}

DialogWindow::~DialogWindow() {
  for (HGDIOBJ object : {static_cast<HGDIOBJ>(background_brush_), static_cast<HGDIOBJ>(memo_brush_)}) {
    if (object != nullptr) DeleteObject(object);
  }
  if (large_icon_ != nullptr) DestroyIcon(large_icon_);
  if (small_icon_ != nullptr) DestroyIcon(small_icon_);
}

void DialogWindow::Run(HINSTANCE instance) {
  instance_ = instance;
  const std::vector<WORD> dialog_template = EmptyDialogTemplate();
  DialogBoxIndirectParamW(instance, reinterpret_cast<const DLGTEMPLATE*>(dialog_template.data()), nullptr,
                          &DialogWindow::DialogProc, reinterpret_cast<LPARAM>(this));
}

// Every message of the dialog passes here. No exception may leave a window procedure, so
// whatever is thrown below ends here; a failure while closing still closes the window.
INT_PTR CALLBACK DialogWindow::DialogProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  DialogWindow* self = nullptr;
  if (message == WM_INITDIALOG) {
    self = reinterpret_cast<DialogWindow*>(lparam);
    SetWindowLongPtrW(window, DWLP_USER, lparam);
  } else {
    self = reinterpret_cast<DialogWindow*>(GetWindowLongPtrW(window, DWLP_USER));
  }
  if (self == nullptr) return FALSE;
  try {
    if (message == WM_INITDIALOG) {
      self->OnInit(window);
      return FALSE;  // the focus is set
    }
    return self->Handle(message, wparam, lparam);
  } catch (...) {
    if (message == WM_CLOSE || message == WM_INITDIALOG) EndDialog(window, 0);
    return FALSE;
  }
}

INT_PTR DialogWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND: {
      const int item = LOWORD(wparam);
      if (item == IDOK) {
        form_.Button1Click();
      } else if (item == IDCANCEL) {
        form_.Button2Click();
      } else if (HIWORD(wparam) == BN_CLICKED) {
        for (std::size_t group = 0; group < controls_.radio_buttons.size(); ++group) KeepTabStopOnChecked(group);
        form_.ValuesChanged();
      } else if (HIWORD(wparam) == EN_CHANGE || HIWORD(wparam) == CBN_SELCHANGE) {
        form_.ValuesChanged();
      }
      return TRUE;
    }
    case WM_TIMER:
      if (wparam == kPreviewPauseTimerId) form_.PreviewTimerFired(PreviewTimer::kPause);
      if (wparam == kPreviewBusyTimerId) form_.PreviewTimerFired(PreviewTimer::kBusy);
      return TRUE;
    case kPreviewResultMessage:
      form_.PreviewResultPosted();
      return TRUE;
    case WM_CLOSE:
      OnClose();
      return TRUE;
    case WM_DPICHANGED:
      // The DPI from wParam, not asked of the window, so that a test can send the message.
      if (lparam != 0) OnDpiChanged(HIWORD(wparam), *reinterpret_cast<const RECT*>(lparam));
      return TRUE;
    case WM_PAINT:
      OnPaint();
      return TRUE;
    case WM_MEASUREITEM:
      return MeasureMarkerListItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lparam), scaling_, FormTextHeight(window_));
    case WM_DRAWITEM:
      return DrawMarkerListItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam), scaling_, window_);
    case WM_CTLCOLORDLG:
      return reinterpret_cast<INT_PTR>(background_brush_);
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return OnControlColour(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
    default:
      return FALSE;
  }
}

void DialogWindow::OnInit(HWND window) {
  window_ = window;
  scaling_ = DpiScaling(WindowDpi(window_));
  system_scaling_ = DpiScaling(SystemDpi());
  fonts_ = DialogFonts(scaling_);
  background_brush_ = CreateSolidBrush(kMoneyGreen);
  memo_brush_ = CreateSolidBrush(kMemoBlue);
  controls_ = CreateDialogControls(window_, FormTextHeight(window_));
  pane_.Create(instance_, window_);
  KeepDialogManagerFromRescaling(window_);
  LayOut();
  SendMessageW(window_, DM_SETDEFID, IDOK, 0);
  if (!form_.FormShow()) {
    // The host's file could not be read and the drafter has been told: the dialog ends
    // before it is ever shown.
    closed_ = true;
    EndDialog(window_, 0);
    return;
  }
  SetFocus(Control(ControlId::ComboBox1));
}

// The window came to a monitor of another DPI: the rectangle the system suggests, new fonts
// and icons, and the whole layout again from the form's places.
void DialogWindow::OnDpiChanged(int dpi, const RECT& suggested) {
  scaling_ = DpiScaling(dpi);
  DialogFonts fonts(scaling_);
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  LoadIcons();
  FitClientArea();
  LayOutDialogControls(controls_, scaling_, fonts);
  fonts_ = std::move(fonts);  // the old fonts go once no control uses them
  LayOutPane();
  InvalidateRect(window_, nullptr, TRUE);
}

void DialogWindow::LayOut() {
  LoadIcons();
  FitClientArea();
  LayOutDialogControls(controls_, scaling_, fonts_);
  LayOutPane();
}

// The pane's place and every size it draws with, from their sizes at 96 DPI: strokes and
// marks in tenths of a pixel, scaled as every other length is.
void DialogWindow::LayOutPane() {
  const auto pixels = [this](int tenths) { return static_cast<float>(scaling_.Scale(tenths)) / 10; };
  PaneMetrics metrics;
  metrics.picture.selection_stroke = pixels(10);
  metrics.picture.answer_stroke = pixels(15);
  metrics.picture.band_stroke = pixels(40);
  metrics.picture.dot_radius = pixels(20);
  metrics.picture.height_line_stroke = pixels(10);
  metrics.picture.height_line_dash = pixels(80);
  metrics.picture.height_line_gap = pixels(50);
  metrics.picture.indicated_radius = pixels(40);
  metrics.picture.indicated_label = pixels(120);
  metrics.foot_height = scaling_.Scale(20);
  metrics.text_margin = scaling_.Scale(6);
  metrics.font = fonts_.Main();
  pane_.LayOut(RectOf(scaling_.Scale(kPreviewPicture)), metrics);
}

// The client area at the window's scale, within the frame the window has at its DPI.
void DialogWindow::FitClientArea() {
  const Place client = scaling_.Scale(kClientArea);
  RECT frame{};
  RECT inner{};
  if (!GetWindowRect(window_, &frame) || !GetClientRect(window_, &inner)) return;
  const int width = client.width + (frame.right - frame.left) - (inner.right - inner.left);
  const int height = client.height + (frame.bottom - frame.top) - (inner.bottom - inner.top);
  SetWindowPos(window_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window's icons in the sizes the system gives icons at the window's DPI.
void DialogWindow::LoadIcons() {
  const int dpi = scaling_.Dpi();
  const auto load = [this, dpi](int width_metric, int height_metric) {
    return static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                                         SystemMetricForDpi(width_metric, dpi), SystemMetricForDpi(height_metric, dpi), 0));
  };
  HICON large_icon = load(SM_CXICON, SM_CYICON);
  HICON small_icon = load(SM_CXSMICON, SM_CYSMICON);
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large_icon));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small_icon));
  if (large_icon_ != nullptr) DestroyIcon(large_icon_);
  if (small_icon_ != nullptr) DestroyIcon(small_icon_);
  large_icon_ = large_icon;
  small_icon_ = small_icon;
}

void DialogWindow::OnClose() {
  if (closed_) return;
  closed_ = true;
  try {
    form_.FormClose();
  } catch (...) {
    // The window closes all the same; the exchange file is written in one step or not at all.
  }
  EndDialog(window_, 0);
}

// The two panels carry a raised edge, the buttons' panel below the other; so does the
// preview's header.
void DialogWindow::OnPaint() {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(window_, &paint);
  RECT panel1 = RectOf(scaling_.Scale(kPanel1));
  RECT panel2 = RectOf(scaling_.Scale(kPanel2));
  DrawEdge(dc, &panel1, BDR_RAISEDINNER, BF_RECT);
  DrawEdge(dc, &panel2, BDR_RAISEDINNER, BF_RECT);
  RECT header = RectOf(scaling_.Scale(kPreviewHeader));
  DrawEdge(dc, &header, BDR_RAISEDINNER, BF_RECT);
  EndPaint(window_, &paint);
}

INT_PTR DialogWindow::OnControlColour(HDC dc, HWND control) {
  const bool memo = control == controls_.memo;
  SetBkColor(dc, memo ? kMemoBlue : kMoneyGreen);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  return reinterpret_cast<INT_PTR>(memo ? memo_brush_ : background_brush_);
}

// Tab moves into a radio group at its selected button: only that one keeps the tab stop.
void DialogWindow::KeepTabStopOnChecked(std::size_t group) {
  const std::vector<HWND>& buttons = controls_.radio_buttons[group];
  std::size_t stop = 0;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (IsChecked(buttons[i])) stop = i;
  }
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const LONG_PTR style = GetWindowLongPtrW(buttons[i], GWL_STYLE);
    SetWindowLongPtrW(buttons[i], GWL_STYLE, i == stop ? style | WS_TABSTOP : style & ~static_cast<LONG_PTR>(WS_TABSTOP));
  }
}

void DialogWindow::SetStatusText(std::u16string_view text) {
  SetWindowTextW(controls_.status, ToWide(text).c_str());
  UpdateWindow(controls_.status);
}

void DialogWindow::SetTextTypeItems(const std::vector<std::u16string>& items) {
  HWND list = Control(ControlId::ComboBox3);
  SendMessageW(list, CB_RESETCONTENT, 0, 0);
  for (const std::u16string& item : items) {
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(item).c_str()));
  }
}

DialogValues DialogWindow::ReadValues() const {
  DialogValues values;
  for (const ListField& list : kLists) {
    values.*list.value = static_cast<int>(SendMessageW(Control(list.id), CB_GETCURSEL, 0, 0));
  }
  for (const TextField& edit : kEdits) values.*edit.value = WindowText(Control(edit.id));
  for (const RadioField& radio : kRadios) {
    const std::vector<HWND>& buttons = controls_.radio_buttons[radio.group];
    values.*radio.value = -1;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      if (IsChecked(buttons[i])) values.*radio.value = static_cast<int>(i);
    }
  }
  for (const CheckField& check : kChecks) values.*check.value = IsChecked(Control(check.id));
  return values;
}

void DialogWindow::WriteValues(const DialogValues& values) {
  for (const ListField& list : kLists) {
    SendMessageW(Control(list.id), CB_SETCURSEL, static_cast<WPARAM>(values.*list.value), 0);
  }
  for (const TextField& edit : kEdits) SetWindowTextW(Control(edit.id), ToWide(values.*edit.value).c_str());
  for (const RadioField& radio : kRadios) {
    const std::vector<HWND>& buttons = controls_.radio_buttons[radio.group];
    for (std::size_t i = 0; i < buttons.size(); ++i) SetChecked(buttons[i], static_cast<int>(i) == values.*radio.value);
    KeepTabStopOnChecked(radio.group);
  }
  for (const CheckField& check : kChecks) SetChecked(Control(check.id), values.*check.value);
}

WindowPosition DialogWindow::Position() const {
  RECT frame{};
  if (IsIconic(window_)) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(window_, &placement);
    frame = placement.rcNormalPosition;
  } else {
    GetWindowRect(window_, &frame);
  }
  return {system_scaling_.Unscale(frame.left), system_scaling_.Unscale(frame.top)};
}

void DialogWindow::MoveTo(WindowPosition position) {
  const WindowPosition on_screen = {system_scaling_.Scale(position.left), system_scaling_.Scale(position.top)};
  const WindowPosition place = ReachablePlace(on_screen);
  SetWindowPos(window_, nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The remembered place, or, when the title bar could not be taken hold of there, the
// nearest place wholly in the work area of the monitor nearest to that title bar.
WindowPosition DialogWindow::ReachablePlace(WindowPosition saved) const {
  RECT frame{};
  POINT client_origin{0, 0};
  if (!GetWindowRect(window_, &frame) || !ClientToScreen(window_, &client_origin)) return saved;
  const WindowSize size{frame.right - frame.left, frame.bottom - frame.top};
  const int title_height = client_origin.y - frame.top;
  const ScreenRect bar = TitleBarAt(saved, size, title_height);
  const RECT bar_rect{bar.left, bar.top, bar.right, bar.bottom};
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoW(MonitorFromRect(&bar_rect, MONITOR_DEFAULTTONEAREST), &monitor)) return saved;
  const RECT& work = monitor.rcWork;
  return PlaceInWorkArea(saved, size, title_height, {work.left, work.top, work.right, work.bottom});
}

// The window closes after the message now being handled, as a form's Close does.
void DialogWindow::Close() { PostMessageW(window_, WM_CLOSE, 0, 0); }

// Before the dialog is on screen (a file that could not be read) the box stands on its own,
// with a taskbar button and in front, as the drafter has no window of ours to find it by.
void DialogWindow::ShowMessage(std::u16string_view text, std::u16string_view caption, MessageIcon icon) {
  UINT kind = icon == MessageIcon::kQuestion ? MB_OK | MB_ICONQUESTION : MB_OK;
  const bool shown = IsWindowVisible(window_) != 0;
  if (!shown) kind |= MB_SETFOREGROUND;
  MessageBoxW(shown ? window_ : nullptr, ToWide(text).c_str(), ToWide(caption).c_str(), kind);
}

void DialogWindow::FocusControl(ControlId control) {
  HWND target = Control(control);
  if (IsRadioGroup(control)) {
    for (HWND button : controls_.radio_buttons[RadioGroupOf(control)]) {
      if (IsChecked(button)) target = button;
    }
  }
  SendMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(target), TRUE);
}

void DialogWindow::SetPointKindsEnabled(bool enabled) {
  EnableWindow(controls_.point_group, enabled ? TRUE : FALSE);
  for (ControlId box : {ControlId::CheckBox5, ControlId::CheckBox6, ControlId::CheckBox7, ControlId::CheckBox8,
                        ControlId::CheckBox9}) {
    EnableWindow(Control(box), enabled ? TRUE : FALSE);
  }
}
