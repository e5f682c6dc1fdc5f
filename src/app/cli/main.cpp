// ruvodim-cli: the headless command line. Arguments are UTF-16 inside, UTF-8 on the console.
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/commands.h"
#include "app/cli/console.h"
#include "ruvodim_version.h"
#include "util/utf.h"

namespace {

struct Subcommand {
  std::u16string_view name;
  int (*run)(const CliArgs&);
};

constexpr Subcommand kSubcommands[] = {
    {u"dump", RunDumpCommand},
    {u"echo", RunEchoCommand},
    {u"preview", RunPreviewCommand},
    {u"run", RunRunCommand},
};

constexpr std::string_view kUsage = "usage: ruvodim-cli <command> [arguments]\n";

int CliMain(const CliArgs& args) {
  if (args.empty()) {
    WriteStderr(kUsage);
    return kExitUsage;
  }
  if (args.size() == 1 && args[0] == u"--version") {
    WriteStdout("ruvodim-cli " RUVODIM_VERSION_TEXT "\n");
    return kExitOk;
  }
  for (const Subcommand& subcommand : kSubcommands) {
    if (subcommand.run != nullptr && subcommand.name == args[0]) {
      return subcommand.run(CliArgs(args.begin() + 1, args.end()));
    }
  }
  WriteStderr("ruvodim-cli: unknown command '" + Utf16ToUtf8(args[0]) + "'\n");
  WriteStderr(kUsage);
  return kExitUsage;
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
  CliArgs args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i], argv[i] + std::wstring_view(argv[i]).size());
  return CliMain(args);
}
#else
int main(int argc, char** argv) {
  CliArgs args;
  for (int i = 1; i < argc; ++i) args.push_back(Utf8ToUtf16(argv[i]));
  return CliMain(args);
}
#endif
