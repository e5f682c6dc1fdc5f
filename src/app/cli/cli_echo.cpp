// ruvodim-cli echo FILE [--polyline]: reads FILE as the host writes the exchange file and
// prints what the echo of every entity read would answer, one line each, in UTF-8. With
// --polyline the lines of each curve come back as one polyline block.
#include <string>
#include <string_view>

#include "app/cli/commands.h"
#include "app/cli/console.h"
#include "exchange/jg_data.h"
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

}  // namespace

int RunEchoCommand(const CliArgs& args) {
  const EchoArguments arguments = ReadEchoArguments(args);
  if (!arguments.valid) {
    WriteStderr(kEchoHelp.usage);
    return kExitUsage;
  }
  TJGdata data;
  if (!data.ReadTempFile(arguments.file)) return CannotRead("echo", arguments.file);
  data.S_Init();
  if (arguments.polyline) {
    data.S_EntAllp(kKeepLayer, kKeepLayer, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep);
  } else {
    data.S_EntAll(kKeepLayer, kKeepLayer, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep);
  }
  std::string out;
  for (int i = 0; i < data.t_MemN; ++i) {
    AppendUtf8(out, data.t_Mem[i]);
    out += '\n';
  }
  WriteStdout(out);
  return kExitOk;
}
