// ruvodim-cli run: one confirmed run without the dialog. Reads JWC_TEMP.TXT from a folder,
// takes the dialog's defaults (text type: the host's current one), or the values the dialog
// shows with a settings file, with any values set on the command line, validates them as
// OK does, runs and saves the answer.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/commands.h"
#include "app/cli/console.h"
#include "app/cli/dialog_options.h"
#include "app/cli/file_reasons.h"
#include "app/cli/picture_file.h"
#include "app/dialog_values.h"
#include "app/run_and_save.h"
#include "app/settings_capture.h"
#include "app/too_few_points.h"
#include "app/validation.h"
#include "dimension/run_points.h"
#include "dimension/run_frame.h"
#include "exchange/jg_data.h"
#include "platform/files.h"
#include "util/utf.h"

namespace {

constexpr std::u16string_view kExchangeFileName = u"JWC_TEMP.TXT";

struct RunOptions {
  std::u16string dir = u".";
  std::optional<std::u16string> out;
  std::optional<std::u16string> svg;
  DialogOptions dialog;
};

// Arguments not understood, or an input they name that cannot be read (no usage then: the
// arguments were right).
struct ArgsProblem {
  std::string message;
  bool show_usage = true;
};

int ReportProblem(const ArgsProblem& problem) {
  WriteStderr("ruvodim-cli run: " + problem.message + "\n");
  if (problem.show_usage) WriteStderr(kRunHelp.usage);
  return kExitUsage;
}

// Fills options from the arguments; the problem when they are not understood.
std::optional<ArgsProblem> ParseRunArgs(const CliArgs& args, RunOptions& options) {
  options.dialog.values.ComboBox3 = 0;  // a first run just works: the host's current text type
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::u16string& arg = args[i];
    const bool has_value = i + 1 < args.size();
    if (const DialogOptionRead read = ReadDialogOption(args, i, options.dialog); read.taken) {
      if (read.problem) return ArgsProblem{*read.problem, read.show_usage};
    } else if (arg == u"--dir" && has_value) {
      options.dir = args[++i];
    } else if (arg == u"--out" && has_value) {
      options.out = args[++i];
    } else if (arg == u"--svg" && has_value) {
      options.svg = args[++i];
    } else {
      return ArgsProblem{"unexpected argument: " + Utf16ToUtf8(arg)};
    }
  }
  return std::nullopt;
}

// A file this run writes that is also another file of the run: the picture over the answer
// or over the host's file, the answer or the picture over a settings file. Found before
// anything is written, by SameFile (the same file, whatever names lead to it).
std::optional<ArgsProblem> SameFileProblem(const RunOptions& options, const std::u16string& exchange_path) {
  const std::u16string answer = options.out.value_or(exchange_path);
  const std::string answer_name = options.out ? "--out" : "the answer JWC_TEMP.TXT";
  std::optional<ArgsProblem> problem;
  auto check = [&problem](const std::u16string& written, const std::string& written_name, const std::u16string& other,
                          const std::string& other_name) {
    if (problem || !SameFile(written, other)) return;
    problem = ArgsProblem{written_name + " and " + other_name + " name the same file, " + Utf16ToUtf8(written) +
                              "; nothing was written",
                          false};
  };
  if (options.svg) {
    check(*options.svg, "--svg", answer, answer_name);
    if (options.out) check(*options.svg, "--svg", exchange_path, "the host's JWC_TEMP.TXT");
  }
  for (const std::u16string& settings : options.dialog.settings_files) {
    if (options.svg) check(*options.svg, "--svg", settings, "--settings");
    check(answer, answer_name, settings, "--settings");
  }
  return problem;
}

// Says that the answer could not be saved to path, why, and what is left there.
int AnswerNotSaved(const std::u16string& path, SaveResult result) {
  WriteStderr("ruvodim-cli run: cannot save the answer to " + Utf16ToUtf8(path) + " (" + WhyNotSaved(result.failure) +
              "; " + WhatIsLeft(path, result) + ")\n");
  return kExitAnswerNotSaved;
}

}  // namespace

int RunRunCommand(const CliArgs& args) {
  RunOptions options;
  if (std::optional<ArgsProblem> problem = ParseRunArgs(args, options)) return ReportProblem(*problem);
  TJGdata jg;
  const std::u16string exchange_path = PathInFolder(options.dir, kExchangeFileName);
  if (std::optional<ArgsProblem> problem = SameFileProblem(options, exchange_path)) return ReportProblem(*problem);
  // What runs killed while saving left beside the files this one saves.
  RemoveStaleTemporaryFiles(exchange_path);
  if (options.out) RemoveStaleTemporaryFiles(*options.out);
  if (options.svg) RemoveStaleTemporaryFiles(*options.svg);
  if (const ReadFailure failure = jg.ReadTempFile(exchange_path); failure != ReadFailure::kNone) {
    return CannotRead("run", exchange_path, failure);
  }
  jg.S_Init();
  const DialogValues& values = options.dialog.values;
  const PointSource source = options.dialog.source;
  const OkContext context{source, LayerGroupScale(jg, jg.CurLGrp)};
  if (std::optional<ValidationFailure> failure = ValidateForOk(values, context)) {
    WriteStderr(Utf16ToUtf8(failure->message) + "\n");
    return kExitInvalidSettings;
  }
  SilentStatus status;
  const std::u16string answer_path = options.out.value_or(exchange_path);
  const ConfirmedRun run = RunAndSave(jg, values, source, status, answer_path);
  if (run.outcome == DimRunOutcome::kTooLarge) {
    WriteStderr(Utf16ToUtf8(kTooLargeMessage) + "\n");
    return kExitTooLarge;
  }
  const bool answer_saved = run.answer && Saved(*run.answer);
  // The picture shows the answer as the host reads it back; without one, the selection.
  bool picture_written = true;
  if (options.svg) {
    TJGdata answer;
    if (answer_saved) answer.LoadBytes(jg.AnswerBytes());
    const PointTally tally = TallyPoints(jg, CaptureDimSettings(values), source);
    picture_written = WritePictureFile(*options.svg, jg, answer, tally.frame_angle);
  }
  if (run.outcome == DimRunOutcome::kTooFewPoints) {
    WriteStderr(Utf16ToUtf8(TooFewPointsText(jg, values, source)) + "\n");
    return kExitTooFewPoints;
  }
  if (!answer_saved) return AnswerNotSaved(answer_path, run.answer.value_or(SaveResult{SaveOutcome::kOldKept}));
  return picture_written ? kExitOk : kExitPictureNotWritten;
}
