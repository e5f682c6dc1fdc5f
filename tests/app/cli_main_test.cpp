// ruvodim-cli as a whole: the help of each command, and inputs that cannot be read, which
// are errors rather than empty data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/cli/commands.h"
#include "exchange/jg_data.h"
#include "exchange/model_dump.h"
#include "platform/file_fault.h"
#include "platform/files.h"
#include "support/test_files.h"
#include "util/utf.h"

namespace {

struct Printed {
  int exit_code;
  std::string out;
  std::string err;
};

Printed Cli(const CliArgs& args) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int exit_code = CliMain(args);
  std::string out = testing::internal::GetCapturedStdout();
  return {exit_code, out, testing::internal::GetCapturedStderr()};
}

}  // namespace

// Every command's help starts with the usage line its argument errors print, and names
// every option of that line and every exit code the command can return.
TEST(CliHelp, EachCommandExplainsItsOptionsAndExitCodes) {
  const struct {
    const char16_t* name;
    const CommandHelp& help;
    std::vector<std::string> options;
    std::vector<int> exit_codes;
  } commands[] = {
      {u"run", kRunHelp, {"--dir", "--settings", "--set", "--indicated", "--out", "--svg"},
       {kExitOk, kExitUsage, kExitInvalidSettings, kExitTooFewPoints, kExitPictureNotWritten, kExitAnswerNotSaved}},
      {u"dump", kDumpHelp, {}, {kExitOk, kExitUsage}},
      {u"echo", kEchoHelp, {"--polyline"}, {kExitOk, kExitUsage}},
      {u"preview", kPreviewHelp, {"--answer", "--svg", "--settings", "--set", "--indicated"},
       {kExitOk, kExitUsage, kExitPictureNotWritten}},
      {u"markers", kMarkersHelp, {"--svg"}, {kExitOk, kExitUsage, kExitPictureNotWritten}},
  };
  for (const auto& command : commands) {
    const std::string name = Utf16ToUtf8(command.name);
    for (const char16_t* flag : {u"--help", u"-h"}) {
      const Printed printed = Cli({command.name, flag});
      EXPECT_EQ(printed.exit_code, 0) << name;
      EXPECT_EQ(printed.err, "") << name;
      EXPECT_EQ(printed.out.rfind(std::string(command.help.usage), 0), 0u) << printed.out;
    }
    EXPECT_EQ(std::string(command.help.usage).rfind("usage: ruvodim-cli " + name + " ", 0), 0u) << name;
    for (const std::string& option : command.options) {
      EXPECT_NE(command.help.usage.find(option), std::string::npos) << name << " " << option;
      EXPECT_NE(command.help.details.find("\n  " + option + " "), std::string::npos) << name << " " << option;
    }
    for (int code : command.exit_codes) {
      EXPECT_NE(command.help.details.find("\n  " + std::to_string(code) + "  "), std::string::npos) << name << " " << code;
    }
  }
  // Every control --set takes, the direction included.
  for (const char* control : {"ComboBox1..5", "RadioGroup1..3", "CheckBox1..9", "Edit1..10", "ComboBox6"}) {
    EXPECT_NE(kRunHelp.details.find(control), std::string::npos) << control;
  }
  const Printed list = Cli({u"-h"});
  EXPECT_EQ(list.exit_code, 0);
  EXPECT_EQ(list.out, Cli({u"--help"}).out);
}

// A missing file, a folder, or a file that cannot be opened or read is named on stderr with
// exit 1 and nothing on stdout; an existing but empty exchange file is a valid input.
TEST(CliInputs, AnInputThatCannotBeReadIsAnError) {
  const ScratchFolder folder("ruvodim_cli_inputs");
  const std::filesystem::path empty = folder / "empty.txt";
  std::ofstream(empty, std::ios::binary).close();
  const std::u16string missing = (folder / "missing.txt").u16string();
  const std::u16string svg = (folder / "picture.svg").u16string();
  const std::u16string a_folder = folder.path().u16string();

  const struct {
    CliArgs args;
    const char* command;
    std::u16string unread;
    const char* why = "no such file or folder";
  } cases[] = {
      {{u"dump", missing}, "dump", missing},
      {{u"dump", a_folder}, "dump", a_folder, "it is not a file (a pipe, a device or a folder)"},
      {{u"run", u"--settings", a_folder}, "run", a_folder, "it is not a file (a pipe, a device or a folder)"},
      {{u"echo", missing, u"--polyline"}, "echo", missing},
      {{u"preview", missing, u"--svg", svg}, "preview", missing},
      {{u"preview", empty.u16string(), u"--answer", missing, u"--svg", svg}, "preview", missing},
      {{u"run", u"--dir", a_folder, u"--set", u"CheckBox7=1"}, "run", PathInFolder(a_folder, u"JWC_TEMP.TXT")},
      {{u"run", u"--dir", a_folder, u"--settings", missing}, "run", missing},
  };
  for (const auto& c : cases) {
    const Printed printed = Cli(c.args);
    const std::string expected =
        std::string("ruvodim-cli ") + c.command + ": cannot read " + Utf16ToUtf8(c.unread) + " (" + c.why + ")\n";
    EXPECT_EQ(printed.exit_code, 1) << expected;
    EXPECT_EQ(printed.err, expected);
    EXPECT_EQ(printed.out, "") << expected;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "picture.svg"));

  // A file that is there but cannot be opened, or whose reading fails half way.
  const std::filesystem::path host = folder / "host.txt";
  std::ofstream(host, std::ios::binary) << "hk 30\r\n";
  const std::pair<FileStep, const char*> faults[] = {
      {FileStep::kOpen, "no permission to read it"},
      {FileStep::kRead, "it could not be read"},
  };
  for (const auto& [step, why] : faults) {
    ScopedFileFault fault(step);
    const Printed printed = Cli({u"dump", host.u16string()});
    EXPECT_EQ(printed.exit_code, 1);
    EXPECT_EQ(printed.err, "ruvodim-cli dump: cannot read " + Utf16ToUtf8(host.u16string()) + " (" + why + ")\n");
    EXPECT_EQ(printed.out, "");
  }

  const Printed dumped = Cli({u"dump", empty.u16string()});
  EXPECT_EQ(dumped.exit_code, 0);
  EXPECT_EQ(dumped.err, "");
  EXPECT_EQ(dumped.out, DumpModelJson(TJGdata()) + "\n");
  const Printed previewed = Cli({u"preview", empty.u16string(), u"--svg", svg});
  EXPECT_EQ(previewed.exit_code, 0);
  EXPECT_TRUE(std::filesystem::exists(folder / "picture.svg"));
}
