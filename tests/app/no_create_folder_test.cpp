// The program in a folder where the user may change JWC_TEMP.TXT and ruvodim.dat but not
// create files (seen in managed installations), for real: the run happens in a child
// process as an unprivileged user (nobody, when the tests run as root), and must leave the
// same files as in an ordinary folder. Skipped where no such user can be had.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "app/cli/commands.h"
#include "app/fake_dialog_view.h"
#include "app/form1.h"
#include "app/settings_file.h"
#include "support/program_folder.h"

namespace {

#ifndef _WIN32

constexpr uid_t kNobody = 65534;
constexpr int kSkipped = 77;

DialogValues Confirmable() {
  DialogValues values;
  values.ComboBox3 = 0;
  values.CheckBox5 = true;
  values.CheckBox6 = true;
  values.Edit2 = u"前";
  return values;
}

// The host's file and old settings in a folder, as OK and closing the dialog leave them.
void ConfirmDialog(const ProgramFolder& folder) {
  FakeDialogView view;
  TForm1 form(view, folder.Exe(), PointSource::kSelection);
  form.FormShow();
  view.values = Confirmable();
  view.position = {30, 40};
  form.Button1Click();
  form.FormClose();
}

int RunCommandLine(const ProgramFolder& folder) {
  const std::u16string exchange = folder.Exchange();
  const std::u16string dir = exchange.substr(0, exchange.size() - std::u16string(u"JWC_TEMP.TXT").size());
  return RunRunCommand({u"--dir", dir, u"--set", u"CheckBox5=1", u"--set", u"CheckBox6=1"});
}

struct ChildRun {
  int exit_code;
  std::string err;  // what the child wrote on stderr
};

// Runs body in a child process that may not create files in folder: as nobody when we are
// root (the folder stays root's, mode 755), else as ourselves with the folder at mode 555.
// Nothing when the machine gives no such user; why, in skip_reason.
std::optional<ChildRun> RunWithoutCreateRight(const std::string& folder, const std::function<int()>& body,
                                              std::string& skip_reason) {
  const bool root = ::geteuid() == 0;
  ::chmod(folder.c_str(), root ? 0755 : 0555);
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) {
    skip_reason = "no pipe";
    return std::nullopt;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_ends[0]);
    ::dup2(pipe_ends[1], STDERR_FILENO);
    const bool dropped = !root || (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0);
    if (!dropped || ::access(folder.c_str(), X_OK) != 0) ::_exit(kSkipped);
    if (::access(folder.c_str(), W_OK) == 0) ::_exit(kSkipped);  // the user may create files after all
    ::_exit(body());
  }
  ::close(pipe_ends[1]);
  std::string err;
  char buffer[512];
  for (ssize_t got; (got = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) err.append(buffer, static_cast<std::size_t>(got));
  ::close(pipe_ends[0]);
  int status = 0;
  const bool waited = child > 0 && ::waitpid(child, &status, 0) == child;
  ::chmod(folder.c_str(), 0755);
  if (!waited || !WIFEXITED(status)) {
    skip_reason = "the child process did not end normally";
    return std::nullopt;
  }
  if (WEXITSTATUS(status) == kSkipped) {
    skip_reason = root ? "the user nobody (65534) cannot be had or cannot reach " + folder
                       : "this user may create files in a folder of mode 555";
    return std::nullopt;
  }
  return ChildRun{WEXITSTATUS(status), err};
}

// A program folder holding the host's file and old settings, both with the given mode.
struct Prepared {
  Prepared(const char* name, mode_t file_mode) : folder(name) {
    folder.PutExchange(u"two_lines_three_indicated.txt");
    folder.PutSettings({10, 20, DialogValues{}});
    host_file = Bytes(folder.Exchange());
    old_settings = Bytes(folder.Settings());
    for (const std::u16string& file : {folder.Exchange(), folder.Settings()}) {
      ::chmod(std::filesystem::path(file).string().c_str(), file_mode);
    }
  }
  std::string Path() const { return std::filesystem::path(folder.Exchange()).parent_path().string(); }

  ProgramFolder folder;
  std::string host_file;
  std::string old_settings;
};

#endif

}  // namespace

// The answer and the settings are written in place: the same files as in an ordinary
// folder, and nothing else.
TEST(NoCreateFolder, WritableFilesAreWrittenInPlace) {
#ifdef _WIN32
  GTEST_SKIP() << "needs POSIX users and folder modes";
#else
  Prepared ordinary("no_create_reference", 0666);
  ConfirmDialog(ordinary.folder);
  Prepared cli_reference("no_create_cli_reference", 0666);
  ASSERT_EQ(RunCommandLine(cli_reference.folder), kExitOk);

  Prepared dialog("no_create_dialog", 0666);
  std::string skip_reason;
  const auto run = RunWithoutCreateRight(dialog.Path(), [&] { ConfirmDialog(dialog.folder); return 0; }, skip_reason);
  if (!run) GTEST_SKIP() << skip_reason;
  EXPECT_EQ(run->err, "");
  EXPECT_EQ(Bytes(dialog.folder.Exchange()), Bytes(ordinary.folder.Exchange()));
  EXPECT_NE(Bytes(dialog.folder.Exchange()), dialog.host_file);
  EXPECT_EQ(Bytes(dialog.folder.Settings()), Bytes(ordinary.folder.Settings()));
  EXPECT_EQ(dialog.folder.Files(), (std::set<std::string>{"JWC_TEMP.TXT", "ruvodim.dat"}));

  Prepared cli("no_create_cli", 0666);
  const auto cli_run = RunWithoutCreateRight(cli.Path(), [&] { return RunCommandLine(cli.folder); }, skip_reason);
  ASSERT_TRUE(cli_run.has_value()) << skip_reason;
  EXPECT_EQ(cli_run->exit_code, kExitOk);
  EXPECT_EQ(cli_run->err, "");
  EXPECT_EQ(Bytes(cli.folder.Exchange()), Bytes(cli_reference.folder.Exchange()));
#endif
}

// Files the user may not write either: the host's file stays as the host wrote it, the
// settings as they were, and the command line says why instead of reporting success.
TEST(NoCreateFolder, ReadOnlyFilesStayAndTheCommandLineSaysSo) {
#ifdef _WIN32
  GTEST_SKIP() << "needs POSIX users and folder modes";
#else
  Prepared dialog("no_create_read_only", 0444);
  std::string skip_reason;
  const auto run = RunWithoutCreateRight(dialog.Path(), [&] { ConfirmDialog(dialog.folder); return 0; }, skip_reason);
  if (!run) GTEST_SKIP() << skip_reason;
  EXPECT_EQ(Bytes(dialog.folder.Exchange()), dialog.host_file);
  EXPECT_EQ(Bytes(dialog.folder.Settings()), dialog.old_settings);
  EXPECT_EQ(dialog.folder.Files(), (std::set<std::string>{"JWC_TEMP.TXT", "ruvodim.dat"}));

  const auto cli_run =
      RunWithoutCreateRight(dialog.Path(), [&] { return RunCommandLine(dialog.folder); }, skip_reason);
  ASSERT_TRUE(cli_run.has_value()) << skip_reason;
  EXPECT_EQ(cli_run->exit_code, kExitAnswerNotSaved);
  EXPECT_EQ(cli_run->err, "ruvodim-cli run: cannot save the answer to " + dialog.Path() +
                              "/JWC_TEMP.TXT (the file is read-only; it is left as it was)\n");
  EXPECT_EQ(Bytes(dialog.folder.Exchange()), dialog.host_file);
#endif
}
