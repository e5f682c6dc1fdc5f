// ruvodim-cli markers --svg FILE: the picture of the end markers (app/end_marker_chart.h),
// which the release package renders as end_markers.png.
#include "app/cli/commands.h"
#include "app/cli/console.h"
#include "app/cli/picture_file.h"
#include "app/end_marker_chart.h"
#include "exchange/jg_data.h"

int RunMarkersCommand(const CliArgs& args) {
  if (args.size() != 2 || args[0] != u"--svg" || args[1].empty()) {
    WriteStderr(kMarkersHelp.usage);
    return kExitUsage;
  }
  TJGdata labels;
  TJGdata drawing;
  BuildEndMarkerChart(labels, drawing);
  return WritePictureFile(args[1], labels, drawing) ? kExitOk : kExitPictureNotWritten;
}
