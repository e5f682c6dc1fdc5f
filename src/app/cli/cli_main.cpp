// ruvodim-cli's commands by name, its help and its version.
#include <string>
#include <string_view>

#include "app/cli/commands.h"
#include "app/cli/console.h"
#include "ruvodim_version.h"
#include "util/utf.h"

namespace {

// One row of the command table: the word typed, the function that runs it and its help text. The
// help is held by reference, which a constexpr table may do because the CommandHelp constants have
// static storage.
struct Subcommand {
  std::u16string_view name;
  int (*run)(const CliArgs&);
  const CommandHelp& help;
};

// Both the dispatch in CliMain and the list printed by --help walk this table, so a row added here
// appears in both, in this order.
constexpr Subcommand kSubcommands[] = {
    {u"dump", RunDumpCommand, kDumpHelp},
    {u"echo", RunEchoCommand, kEchoHelp},
    {u"markers", RunMarkersCommand, kMarkersHelp},
    {u"preview", RunPreviewCommand, kPreviewHelp},
    {u"run", RunRunCommand, kRunHelp},
};

constexpr std::string_view kUsage = "usage: ruvodim-cli <command> [arguments]\n";
constexpr std::string_view kHelpHint = "'ruvodim-cli --help' lists the commands.\n";

// Looks at the first argument only; whatever follows --help or -h is ignored.
bool AsksForHelp(const CliArgs& args) { return !args.empty() && (args[0] == u"--help" || args[0] == u"-h"); }

// ruvodim-cli --help: the commands, one line each.
std::string CommandList() {
  std::string list = std::string(kUsage) + "\ncommands:\n";
  for (const Subcommand& subcommand : kSubcommands) {
    std::string name = Utf16ToUtf8(subcommand.name);
    // Pads the name so the summaries line up: "dump" gets six spaces, "preview" three. A name
    // longer than 10 characters would be cut.
    name.resize(10, ' ');
    list += "  " + name + std::string(subcommand.help.summary) + "\n";
  }
  list += "\n'ruvodim-cli <command> --help' shows a command's options and exit codes.\n";
  return list + "'ruvodim-cli --version' prints the version.\n";
}

// No command, or one we do not know: the problem, the usage and where to find help.
int CommandNotUnderstood(std::string_view problem) {
  WriteStderr(problem);
  WriteStderr(std::string(kUsage) + std::string(kHelpHint));
  return kExitUsage;
}

}  // namespace

int CliMain(const CliArgs& args) {
  // With no problem to name, only the usage and the hint are printed. Returning here also makes
  // args[0] valid below.
  if (args.empty()) return CommandNotUnderstood("");
  if (args.size() == 1 && args[0] == u"--version") {
    WriteStdout("ruvodim-cli " RUVODIM_VERSION_TEXT "\n");
    return kExitOk;
  }
  if (AsksForHelp(args)) {
    WriteStdout(CommandList());
    return kExitOk;
  }
  for (const Subcommand& subcommand : kSubcommands) {
    if (subcommand.name != args[0]) continue;
    // The command sees its own arguments from index 0: for "dump FILE", rest[0] is FILE.
    const CliArgs rest(args.begin() + 1, args.end());
    // Help is answered before the command runs, but only directly after its name; "dump FILE
    // --help" reaches the command as two arguments.
    if (AsksForHelp(rest)) {
      WriteStdout(std::string(subcommand.help.usage) + "\n" + std::string(subcommand.help.details));
      return kExitOk;
    }
    return subcommand.run(rest);
  }
  return CommandNotUnderstood("ruvodim-cli: unknown command '" + Utf16ToUtf8(args[0]) + "'\n");
}
