// ruvodim-cli preview EXCHANGE_FILE [--answer ANSWER_FILE] --svg FILE [--settings FILE]
// [--set NAME=VALUE]... [--indicated]: the picture of an exchange file as the host wrote it,
// with the answer to it when one is given. The dialog program overwrites JWC_TEMP.TXT with
// its answer, so the exchange file is usually a copy kept from before the run. The dialog's
// values say only which direction the height line runs in: the one the run measures in.
#include <optional>
#include <string>
#include <string_view>

#include "app/cli/commands.h"
#include "app/cli/console.h"
#include "app/cli/dialog_options.h"
#include "app/cli/picture_file.h"
#include "app/settings_capture.h"
#include "dimension/run_points.h"
#include "exchange/jg_data.h"
#include "platform/files.h"

namespace {

struct PreviewArguments {
  std::u16string exchange;
  std::optional<std::u16string> answer;
  std::u16string svg;
  DialogOptions dialog;
};

// What was wrong with the arguments: the usage follows unless only a file could not be read.
struct PreviewProblem {
  std::optional<std::string> message;
  bool show_usage = true;
};

// One exchange file, at most one answer and exactly one picture, and the dialog's options,
// in any order.
std::optional<PreviewProblem> ReadPreviewArguments(const CliArgs& args, PreviewArguments& read) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::u16string& arg = args[i];
    const bool has_value = i + 1 < args.size() && !args[i + 1].empty();
    if (const DialogOptionRead option = ReadDialogOption(args, i, read.dialog); option.taken) {
      if (option.problem) return PreviewProblem{option.problem, option.show_usage};
    } else if (arg == u"--answer" && has_value && !read.answer) {
      read.answer = args[++i];
    } else if (arg == u"--svg" && has_value && read.svg.empty()) {
      read.svg = args[++i];
    } else if (read.exchange.empty() && !arg.empty() && !arg.starts_with(u"--")) {
      read.exchange = arg;
    } else {
      return PreviewProblem{};
    }
  }
  if (read.exchange.empty() || read.svg.empty()) return PreviewProblem{};
  return std::nullopt;
}

}  // namespace

int RunPreviewCommand(const CliArgs& args) {
  PreviewArguments arguments;
  if (const std::optional<PreviewProblem> problem = ReadPreviewArguments(args, arguments)) {
    if (problem->message) WriteStderr("ruvodim-cli preview: " + *problem->message + "\n");
    if (problem->show_usage) WriteStderr(kPreviewHelp.usage);
    return kExitUsage;
  }
  TJGdata selection;
  if (const ReadFailure failure = selection.ReadTempFile(arguments.exchange); failure != ReadFailure::kNone) {
    return CannotRead("preview", arguments.exchange, failure);
  }
  TJGdata answer;
  if (arguments.answer) {
    if (const ReadFailure failure = answer.ReadTempFile(*arguments.answer); failure != ReadFailure::kNone) {
      return CannotRead("preview", *arguments.answer, failure);
    }
  }
  const PointTally tally = TallyPoints(selection, CaptureDimSettings(arguments.dialog.values), arguments.dialog.source);
  return WritePictureFile(arguments.svg, selection, answer, tally.frame_angle) ? kExitOk : kExitPictureNotWritten;
}
