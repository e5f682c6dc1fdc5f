#include "app/form1.h"

#include <utility>

#include "app/preview_controller.h"
#include "app/program_paths.h"
#include "app/read_messages.h"
#include "app/run_and_save.h"
#include "app/save_messages.h"
#include "app/settings_file.h"
#include "app/text_type_items.h"
#include "app/too_few_points.h"
#include "app/validation.h"
#include "dimension/run_frame.h"
#include "platform/files.h"

namespace {

// The run's progress texts, shown in the status label as they come.
class StatusToView final : public DimStatusSink {
 public:
  explicit StatusToView(DialogView& view) : view_(view) {}
  void ShowStatus(std::u16string_view text) override { view_.SetStatusText(text); }

 private:
  DialogView& view_;
};

}  // namespace

PointSource PointSourceForArguments(const std::vector<std::u16string>& arguments) {
  return !arguments.empty() && arguments[0] == u"1" ? PointSource::kIndicatedPoints : PointSource::kSelection;
}

TForm1::TForm1(DialogView& view, std::u16string executable_path, PointSource source, PreviewView* pane)
    : view_(view), pane_(pane), executable_path_(std::move(executable_path)), source_(source) {}

// The worker reads JG: it ends before JG goes.
TForm1::~TForm1() { preview_.reset(); }

bool TForm1::FormShow() {
  DatFile = SettingsPathFor(executable_path_);
  view_.SetStatusText(u"");
  OKflag = false;
  keep_settings_file_ = false;
  JG = std::make_unique<TJGdata>();
  // Temporary files that an earlier run, killed while saving, left beside the two files.
  const std::u16string exchange_path = ExchangePathFor(executable_path_);
  RemoveStaleTemporaryFiles(exchange_path);
  RemoveStaleTemporaryFiles(DatFile);
  // Without the host's file there is nothing to draw: a dialog over an empty selection
  // would only end in a message that points the drafter the wrong way.
  if (const ReadFailure failure = JG->ReadTempFile(exchange_path); failure != ReadFailure::kNone) {
    view_.ShowMessage(ExchangeNotReadMessage(exchange_path, failure), kAppTitle, MessageIcon::kNone);
    JG.reset();
    return false;
  }
  JG->S_Init();
  // Built before the settings are applied, so the saved index selects in this list.
  view_.SetTextTypeItems(TextTypeItems(*JG));
  OpenDatFile();
  view_.SetPointKindsEnabled(source_ == PointSource::kSelection);
  view_.MoveTo({Fmx, Fmy});
  if (pane_ != nullptr) {
    preview_ = std::make_unique<PreviewController>(view_, *pane_, *JG, source_);
    preview_->Start();
  }
  return true;
}

void TForm1::ValuesChanged() {
  if (preview_ != nullptr) preview_->ValuesChanged();
}

void TForm1::PreviewTimerFired(PreviewTimer timer) {
  if (preview_ != nullptr) preview_->TimerFired(timer);
}

void TForm1::PreviewResultPosted() {
  if (preview_ != nullptr) preview_->ResultPosted();
}

void TForm1::Button1Click() {
  const DialogValues values = view_.ReadValues();
  const OkContext context{source_, JG != nullptr ? LayerGroupScale(*JG, JG->CurLGrp) : 1};
  if (const auto failure = ValidateForOk(values, context)) {
    view_.ShowMessage(failure->message, kAppTitle, MessageIcon::kNone);
    view_.FocusControl(failure->control);
    return;
  }
  // Too few points, while a change here could give two: the dialog stays, and the drafter's
  // selection with it.
  const std::optional<KeptOpen> open = JG != nullptr ? KeepOpenForTooFewPointsAtOk(values) : std::nullopt;
  if (open) {
    view_.ShowMessage(open->message, kAppTitle, MessageIcon::kNone);
    view_.FocusControl(open->focus);
    return;
  }
  OKflag = true;
  view_.Close();
}

void TForm1::Button2Click() {
  OKflag = false;
  view_.Close();
}

void TForm1::FormClose() {
  preview_.reset();  // stopped and joined: the run below writes into JG
  if (OKflag && JG != nullptr) {
    const std::optional<SaveResult> answer = RunGaibuProc();
    const WindowPosition position = view_.Position();
    Fmx = position.left;
    Fmy = position.top;
    const std::optional<SaveResult> settings =
        keep_settings_file_ ? std::nullopt : std::optional<SaveResult>(SaveDatFile());
    ReportFailedSaves(answer, settings);
  }
  OKflag = false;
  JG.reset();
}

// The preview has usually just counted the points for these very values: they are not
// counted again.
std::optional<KeptOpen> TForm1::KeepOpenForTooFewPointsAtOk(const DialogValues& values) const {
  const std::optional<PointTally> shown = preview_ != nullptr ? preview_->PointsShownFor(values) : std::nullopt;
  if (shown) return KeepOpenForTooFewPoints(*JG, values, source_, *shown);
  return KeepOpenForTooFewPoints(*JG, values, source_);
}

std::optional<SaveResult> TForm1::RunGaibuProc() {
  StatusToView status(view_);
  const DialogValues values = view_.ReadValues();
  const ConfirmedRun run = RunAndSave(*JG, values, source_, status, ExchangePathFor(executable_path_));
  if (run.outcome == DimRunOutcome::kTooFewPoints) {
    view_.ShowMessage(TooFewPointsText(*JG, values, source_), kAppTitle, MessageIcon::kQuestion);
  }
  if (run.outcome == DimRunOutcome::kTooLarge) {
    view_.ShowMessage(kTooLargeMessage, kAppTitle, MessageIcon::kQuestion);
  }
  return run.answer;
}

// A drafter who sees nothing drawn must learn why, and one whose settings were not kept
// must not find the first-run message again without a word. Both in one message box when
// both failed: the window is closing, one box is enough to read.
void TForm1::ReportFailedSaves(const std::optional<SaveResult>& answer, const std::optional<SaveResult>& settings) {
  std::u16string message;
  if (answer.has_value() && !Saved(*answer)) {
    message = AnswerNotSavedMessage(ExchangePathFor(executable_path_), answer->failure);
  }
  if (settings.has_value()) {
    if (const std::optional<std::u16string> settings_message = SettingsNotSavedMessage(DatFile, *settings)) {
      if (!message.empty()) message += u"\n\n";
      message += *settings_message;
    }
  }
  if (!message.empty()) view_.ShowMessage(message, kAppTitle, MessageIcon::kNone);
}

void TForm1::OpenDatFile() {
  DialogSettings settings{Fmx, Fmy, view_.ReadValues()};
  const ReadFailure failure = OpenSettingsFile(DatFile, settings);
  if (failure != ReadFailure::kNone && failure != ReadFailure::kNotThere) {
    view_.ShowMessage(SettingsNotReadMessage(DatFile, failure), kAppTitle, MessageIcon::kNone);
    keep_settings_file_ = true;
  }
  Fmx = settings.Fmx;
  Fmy = settings.Fmy;
  view_.WriteValues(settings.values);
}

SaveResult TForm1::SaveDatFile() { return SaveSettingsFile(DatFile, {Fmx, Fmy, view_.ReadValues()}); }
