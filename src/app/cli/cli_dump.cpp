// ruvodim-cli dump FILE: loads an exchange file as the program does at start and prints
// everything that was read as JSON (see exchange/model_dump.h).
#include <string_view>

#include "app/cli/commands.h"
#include "app/cli/console.h"
#include "exchange/jg_data.h"
#include "exchange/model_dump.h"
#include "platform/files.h"

int RunDumpCommand(const CliArgs& args) {
  if (args.size() != 1 || args[0].empty()) {
    WriteStderr(kDumpHelp.usage);
    return kExitUsage;
  }
  TJGdata data;
  if (const ReadFailure failure = data.ReadTempFile(args[0]); failure != ReadFailure::kNone) {
    return CannotRead("dump", args[0], failure);
  }
  WriteStdout(DumpModelJson(data) + "\n");
  return kExitOk;
}
