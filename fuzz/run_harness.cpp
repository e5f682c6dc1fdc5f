// A whole confirmed run on any exchange file with any settings the dialog can hold.
#include <string>
#include <string_view>

#include "app/settings_capture.h"
#include "app/settings_file.h"
#include "app/validation.h"
#include "dimension/dimension_run.h"
#include "dimension/run_frame.h"
#include "exchange/jg_data.h"
#include "harnesses.h"
#include "platform/text_file.h"
#include "support/answer_check.h"
#include "support/fresh_data.h"

namespace {

// Both views point into the input bytes, which must outlive this struct. A part that the input
// lacks stays empty.
struct RunInput {
  PointSource source = PointSource::kSelection;
  std::string_view settings;  // the lines of a settings file
  std::string_view exchange;  // the exchange file
};

// The argument line, the settings lines up to a line "==", the exchange file after it.
RunInput SplitRunInput(std::string_view bytes) {
  RunInput input;
  std::size_t line_start = 0;
  // Until the first line has been read this stays npos, which marks that line as the argument; a
  // first line "==" is therefore no separator.
  std::size_t settings_start = std::string_view::npos;
  while (line_start <= bytes.size()) {
    const std::size_t end = bytes.find('\n', line_start);
    std::string_view line = bytes.substr(line_start, end == std::string_view::npos ? end : end - line_start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (settings_start == std::string_view::npos) {
      input.source = line == "1" ? PointSource::kIndicatedPoints : PointSource::kSelection;
      settings_start = end == std::string_view::npos ? bytes.size() : end + 1;
    } else if (line == "==") {
      // For "1\nA\n==\nB" settings_start is 2 and line_start is 4, so the settings are "A\n" and
      // the exchange file is "B".
      input.settings = bytes.substr(settings_start, line_start - settings_start);
      if (end != std::string_view::npos) input.exchange = bytes.substr(end + 1);
      return input;
    }
    if (end == std::string_view::npos) break;
    line_start = end + 1;
  }
  // Without a separator everything after the first line is settings, and the exchange file is
  // empty.
  input.settings = bytes.substr(settings_start == std::string_view::npos ? bytes.size() : settings_start);
  return input;
}

}  // namespace

HarnessProblems FuzzWholeRun(std::string_view bytes) {
  HarnessProblems problems;
  const RunInput input = SplitRunInput(bytes);
  DialogSettings settings;
  ApplySettingsText(DecodeTextBytes(input.settings).text, settings);
  thread_local TJGdata jg;
  const FreshDataScope fresh_jg(jg);
  // The load has to come before the validation, which needs the scale of the current layer group
  // from the loaded data.
  jg.LoadBytes(input.exchange);
  jg.S_Init();
  // A result that tests true means the settings are rejected; the run ends here without a problem.
  if (ValidateForOk(settings.values, {input.source, LayerGroupScale(jg, jg.CurLGrp)})) return problems;
  SilentStatus status;
  const DimRunOutcome outcome = RunDimension(jg, CaptureDimSettings(settings.values), input.source, status);
  // These two outcomes must leave t_MemN at 0. Any other outcome must have written lines, and
  // their bytes must pass CheckAnswerBytes.
  if (outcome == DimRunOutcome::kTooFewPoints || outcome == DimRunOutcome::kTooLarge) {
    if (jg.t_MemN != 0) problems.push_back("nothing drawn, yet " + std::to_string(jg.t_MemN) + " lines written");
    return problems;
  }
  if (jg.t_MemN == 0) problems.push_back("drawn, yet nothing written");
  for (const std::string& problem : CheckAnswerBytes(jg.AnswerBytes())) problems.push_back("answer: " + problem);
  return problems;
}
