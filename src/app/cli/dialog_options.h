// The options of run and preview that say what the dialog holds and where the points come
// from: --settings FILE, --set NAME=VALUE and --indicated, in the order given.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/commands.h"
#include "app/dialog_values.h"
#include "dimension/dimension_run.h"

struct DialogOptions {
  DialogValues values;  // the dialog's defaults until the options change them
  PointSource source = PointSource::kSelection;
  std::vector<std::u16string> settings_files;  // every --settings file read
};

// What became of the argument at args[i].
struct DialogOptionRead {
  bool taken = false;              // it was one of the three (and i moved past its value)
  std::optional<std::string> problem;  // it was, but its value was no control or value, or the settings file could not be read
  bool show_usage = true;          // with a problem: false when the arguments were right and a file was not
};

// --settings FILE replaces every value by those the dialog shows with that settings file
// (its form defaults with the file applied); --set NAME=VALUE sets one control
// (SetControlValue); --indicated measures indicated points 2, 3, ... Any other argument is
// not taken and i stays.
DialogOptionRead ReadDialogOption(const CliArgs& args, std::size_t& i, DialogOptions& options);
