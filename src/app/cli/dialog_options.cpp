#include "app/cli/dialog_options.h"

#include <string_view>

#include "app/cli/file_reasons.h"
#include "app/control_value.h"
#include "app/settings_file.h"
#include "platform/files.h"
#include "util/utf.h"

namespace {

// "NAME=VALUE" applied to the values; false when the name is no control or the value does
// not fit it.
bool ApplySet(DialogValues& values, std::u16string_view assignment) {
  const std::size_t equals = assignment.find(u'=');
  if (equals == std::u16string_view::npos) return false;
  const std::optional<ControlId> id = ControlIdFromName(assignment.substr(0, equals));
  return id && SetControlValue(values, *id, assignment.substr(equals + 1));
}

// The values the dialog shows when it opens with this settings file: its form defaults with
// the file applied. Earlier values are replaced; nothing changes when the file cannot be
// read, and the result says why.
ReadFailure LoadSettings(const std::u16string& path, DialogValues& values) {
  DialogSettings settings;
  const ReadFailure failure = ReadSettingsFile(path, settings);
  if (failure == ReadFailure::kNone) values = settings.values;
  return failure;
}

}  // namespace

DialogOptionRead ReadDialogOption(const CliArgs& args, std::size_t& i, DialogOptions& options) {
  const std::u16string& arg = args[i];
  const bool has_value = i + 1 < args.size();
  DialogOptionRead read;
  if (arg == u"--indicated") {
    options.source = PointSource::kIndicatedPoints;
    read.taken = true;
  } else if (arg == u"--settings" && has_value) {
    read.taken = true;
    const std::u16string& path = args[++i];
    options.settings_files.push_back(path);
    if (const ReadFailure failure = LoadSettings(path, options.values); failure != ReadFailure::kNone) {
      read.problem = "cannot read " + Utf16ToUtf8(path) + " (" + WhyNotRead(failure, ReadFileKind::kSettings) + ")";
      read.show_usage = false;
    }
  } else if (arg == u"--set" && has_value) {
    read.taken = true;
    const std::u16string& assignment = args[++i];
    if (!ApplySet(options.values, assignment)) read.problem = "no such control or value: " + Utf16ToUtf8(assignment);
  }
  return read;
}
