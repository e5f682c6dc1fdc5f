// ruvodim-cli echo FILE [--polyline]: reads FILE as the host writes the exchange file and
// prints what the echo of every entity read would answer, one line each, in UTF-8. With
// --polyline the lines of each curve come back as one polyline block.
#include <cstddef>
#include <string>
#include <string_view>

#include "app/cli/commands.h"
#include "app/cli/console.h"
#include "exchange/jg_data.h"
#include "platform/files.h"
#include "util/utf.h"

namespace {

struct EchoArguments {
  std::u16string file;
  bool polyline = false;
  bool valid = false;
};

// One file and at most one "--polyline", in any order.
EchoArguments ReadEchoArguments(const CliArgs& args) {
  EchoArguments read;
  for (const std::u16string& arg : args) {
    if (arg == u"--polyline" && !read.polyline) {
      read.polyline = true;
    } else if (read.file.empty() && !arg.empty() && !arg.starts_with(u"--")) {
      read.file = arg;
    } else {
      return read;
    }
  }
  read.valid = !read.file.empty();
  return read;
}

// No overrides: layer group and layer 16, every other value -1.
constexpr int kKeepLayer = 16;
constexpr int kKeep = -1;

constexpr std::size_t kPrintPieceBytes = std::size_t{1} << 20;

}  // namespace

int RunEchoCommand(const CliArgs& args) {
  const EchoArguments arguments = ReadEchoArguments(args);
  if (!arguments.valid) {
    WriteStderr(kEchoHelp.usage);
    return kExitUsage;
  }
  TJGdata data;
  if (const ReadFailure failure = data.ReadTempFile(arguments.file); failure != ReadFailure::kNone) {
    return CannotRead("echo", arguments.file, failure);
  }
  data.S_Init();
  if (arguments.polyline) {
    data.S_EntAllp(kKeepLayer, kKeepLayer, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep);
  } else {
    data.S_EntAll(kKeepLayer, kKeepLayer, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep);
  }
  // Printed a megabyte at a time: the echo of a large file is never in memory whole.
  std::string out;
  const bool printed = data.t_Mem.ForEachLine(data.t_MemN, [&out](std::u16string_view line) {
    AppendUtf8(out, line);
    out += '\n';
    if (out.size() >= kPrintPieceBytes) {
      WriteStdout(out);
      out.clear();
    }
    return true;
  });
  WriteStdout(out);
  if (!printed) {
    WriteStderr("ruvodim-cli echo: the echo could not be read back from its scratch file; it is incomplete\n");
    return kExitAnswerNotSaved;
  }
  return kExitOk;
}
