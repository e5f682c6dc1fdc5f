// A save or a read that fails at any step, through the program's own paths: the host finds
// the whole answer or its own file (which it reports as a run not done), the settings file
// is the new one or the old one, no temporary file stays behind, and the user hears of
// nothing beyond the program's own messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/fake_dialog_view.h"
#include "app/form1.h"
#include "app/run_and_save.h"
#include "app/settings_capture.h"
#include "app/settings_file.h"
#include "dimension/dimension_run.h"
#include "exchange/model_dump.h"
#include "platform/file_fault.h"
#include "platform/files.h"
#include "support/confirmable_values.h"
#include "support/other_process.h"
#include "support/paused_clock.h"
#include "support/program_folder.h"
#include "support/save_result.h"
#include "util/utf.h"

namespace {

using enum FileStep;

// Saves that fail whichever way they go: the temporary file is not written or flushed, or
// it cannot be used and writing in place fails too.
constexpr FileStep kFailedSaves[] = {kWrite, kFlush, kCreate | kOpenInPlace, kCreate | kWriteInPlace,
                                     kReplace | kWriteInPlace};

// What the run answers for the host's file, computed without any file.
std::string ExpectedAnswer(const std::string& host_file, const DialogValues& values) {
  TJGdata jg;
  jg.LoadBytes(host_file);
  jg.S_Init();
  SilentStatus status;
  RunDimension(jg, CaptureDimSettings(values), PointSource::kSelection, status);
  return jg.AnswerBytes();
}

}  // namespace

// The answer replaces the host's file, through a temporary file or, in a folder that takes
// no new file, in place. When that fails the host's file stays as the host wrote it, and the
// host reports the run as not done; only when a write in place had begun and the host's
// bytes cannot be written back does "hq" (nothing done) take their place. The result says
// why, for the dialog to tell the drafter.
TEST(FileFaults, TheAnswerIsWholeOrTheHostsFileStays) {
  const std::string host_file = Bytes(kProgramData + u"two_lines_three_indicated.txt");
  const std::string answer = ExpectedAnswer(host_file, ConfirmableValues());
  using enum SaveOutcome;
  struct Case {
    FileStep faults;
    SaveResult result;
    const char* left;  // "answer", "host", "hq" or "empty"
  };
  const Case cases[] = {
      {kNone, {kReplaced}, "answer"},
      {kCreate, {kWrittenInPlace}, "answer"},
      {kReplace, {kWrittenInPlace}, "answer"},
      {kWrite, {kOldKept, SaveFailure::kOther}, "host"},
      {kFlush, {kOldKept, SaveFailure::kOther}, "host"},
      {kCreate | kOpenInPlace, {kOldKept, SaveFailure::kFolderNotWritable}, "host"},
      {kCreate | kOpenInPlace | kRemove, {kOldKept, SaveFailure::kFolderNotWritable}, "host"},
      {kCreate | kWriteInPlace, {kOldKept, SaveFailure::kOther}, "host"},
      {kReplace | kWriteInPlace, {kOldKept, SaveFailure::kOther}, "host"},
      {kCreate | kWriteInPlace | kRestore, {kFallbackWritten, SaveFailure::kOther}, "hq"},
      {kCreate | kWriteInPlace | kRestore | kWriteFallback | kRemove, {kEmptied, SaveFailure::kOther}, "empty"},
  };
  for (const Case& c : cases) {
    ProgramFolder folder("fault_answer");
    ASSERT_TRUE(ReplaceFileContents(folder.Exchange(), host_file));
    TJGdata jg;
    jg.OpenTempFile(folder.Exchange());
    jg.S_Init();
    SilentStatus status;
    ConfirmedRun run{};
    {
      ScopedFileFault fault(c.faults);
      run = RunAndSave(jg, ConfirmableValues(), PointSource::kSelection, status, folder.Exchange());
    }
    const std::string where = "faults " + std::to_string(static_cast<unsigned>(c.faults));
    ASSERT_EQ(run.outcome, DimRunOutcome::kDrawn) << where;
    ASSERT_TRUE(run.answer.has_value()) << where;
    EXPECT_EQ(*run.answer, c.result) << where;
    const std::string left = c.left;
    const std::string expected = left == "answer" ? answer : left == "host" ? host_file : left == "hq" ? "hq\r\n" : "";
    EXPECT_EQ(Bytes(folder.Exchange()), expected) << where;
    EXPECT_EQ(folder.Files(), std::set<std::string>{"JWC_TEMP.TXT"}) << where;
  }
}

// The host's file held by another program while the answer is saved (a virus scanner that
// opens the new file): a short hold is waited out and the answer saved whole; a hold that
// never ends is given up within the save's budget, the host's file as it was and the result
// saying that it is in use.
TEST(FileFaults, AHeldExchangeFileIsWaitedForOrLeftAsTheHostWroteIt) {
  const std::string host_file = Bytes(kProgramData + u"two_lines_three_indicated.txt");
  const std::string answer = ExpectedAnswer(host_file, ConfirmableValues());
  const struct {
    int attempts;
    SaveResult result;
    const std::string& left;
  } cases[] = {
      {6, {SaveOutcome::kReplaced}, answer},
      {kHeldForGood, {SaveOutcome::kOldKept, SaveFailure::kFileInUse}, host_file},
  };
  for (const auto& c : cases) {
    ProgramFolder folder("fault_held_answer");
    ASSERT_TRUE(ReplaceFileContents(folder.Exchange(), host_file));
    TJGdata jg;
    jg.OpenTempFile(folder.Exchange());
    jg.S_Init();
    SilentStatus status;
    ScopedPausedClock time;
    ConfirmedRun run{};
    {
      ScopedFileHold hold(kReplace | kOpen | kOpenInPlace, c.attempts);
      run = RunAndSave(jg, ConfirmableValues(), PointSource::kSelection, status, folder.Exchange());
    }
    ASSERT_TRUE(run.answer.has_value());
    EXPECT_EQ(*run.answer, c.result) << c.attempts;
    EXPECT_EQ(Bytes(folder.Exchange()), c.left) << c.attempts;
    EXPECT_EQ(folder.Files(), std::set<std::string>{"JWC_TEMP.TXT"}) << c.attempts;
    EXPECT_LE(time.clock.waited(), kSaveWaitBudget.count());
  }
}

// A run killed while it saved left its temporary files beside the exchange file and the
// settings; the next dialog removes them when it opens, and leaves those of a run that
// still goes on.
TEST(FileFaults, TheDialogRemovesWhatAKilledRunLeft) {
  ProgramFolder folder("fault_killed_run");
  folder.PutExchange(u"two_lines_three_indicated.txt");
  folder.PutSettings({10, 20, ConfirmableValues()});
  OtherProcess running;
  OtherProcess killed;
  killed.End();
  const std::u16string killed_id = Utf8ToUtf16(std::to_string(killed.Id()));
  const std::u16string running_id = Utf8ToUtf16(std::to_string(running.Id()));
  for (const std::u16string& name : {u"JWC_TEMP.TXT." + killed_id + u".1.tmp", u"ruvodim.dat." + killed_id + u".2.tmp",
                                     u"JWC_TEMP.TXT." + running_id + u".1.tmp"}) {
    ASSERT_TRUE(ReplaceFileContents(folder.File(name.c_str()), "part of an answer"));
  }
  FakeDialogView view;
  TForm1 form(view, folder.Exe(), PointSource::kSelection);
  form.FormShow();
  EXPECT_EQ(folder.Files(), (std::set<std::string>{"JWC_TEMP.TXT", "ruvodim.dat",
                                                   "JWC_TEMP.TXT." + std::to_string(running.Id()) + ".1.tmp"}));
  EXPECT_EQ(form.JG->EntN, 2);
}

// Closing after OK saves twice: first the answer, then the settings. Either save, or both,
// may fail at any step; in a folder that takes no new file both are written in place.
TEST(FileFaults, ClosingAfterOkLeavesWholeFilesOnly) {
  const std::string host_file = Bytes(kProgramData + u"two_lines_three_indicated.txt");
  struct Case {
    int faulty_call;  // 0 both saves, 1 the answer, 2 the settings
    bool answer_saved;
    bool settings_saved;
  };
  const Case failing[] = {{0, false, false}, {1, false, true}, {2, true, false}};
  std::vector<std::pair<FileStep, Case>> cases = {{kCreate, {0, true, true}}, {kReplace, {0, true, true}}};
  for (FileStep faults : kFailedSaves) {
    for (const Case& c : failing) cases.push_back({faults, c});
  }
  for (const auto& [faults, c] : cases) {
    const std::string where =
        "faults " + std::to_string(static_cast<unsigned>(faults)) + " call " + std::to_string(c.faulty_call);
    ProgramFolder folder("fault_close");
    ASSERT_TRUE(ReplaceFileContents(folder.Exchange(), host_file));
    DialogSettings old_settings{10, 20, ConfirmableValues()};
    ASSERT_TRUE(Saved(SaveSettingsFile(folder.Settings(), old_settings)));
    const std::string old_settings_bytes = Bytes(folder.Settings());

    FakeDialogView view;
    TForm1 form(view, folder.Exe(), PointSource::kSelection);
    form.FormShow();
    view.values.Edit2 = u"新";
    view.position = {30, 40};
    form.Button1Click();
    const std::string answer = ExpectedAnswer(host_file, view.values);
    {
      ScopedFileFault fault(faults, c.faulty_call);
      form.FormClose();
    }

    EXPECT_EQ(folder.Files(), (std::set<std::string>{"JWC_TEMP.TXT", "ruvodim.dat"})) << where;
    EXPECT_EQ(Bytes(folder.Exchange()), c.answer_saved ? answer : host_file) << where;
    EXPECT_EQ(Bytes(folder.Settings()), c.settings_saved ? SettingsFileBytes({30, 40, view.values}) : old_settings_bytes)
        << where;
    // Each file not saved is named in one message box; nothing is said when both were.
    if (c.answer_saved && c.settings_saved) {
      EXPECT_TRUE(view.messages.empty()) << where;
      continue;
    }
    ASSERT_EQ(view.messages.size(), 1u) << where;
    const std::u16string& told = view.messages[0].text;
    EXPECT_EQ(told.find(u"寸法線を書き込めませんでした。") != std::u16string::npos, !c.answer_saved) << where;
    EXPECT_EQ(told.find(u"設定を保存できませんでした。") != std::u16string::npos, !c.settings_saved) << where;
    EXPECT_EQ(view.messages[0].caption, kAppTitle);
  }
}

// With too few points nothing is saved but the settings; their failure is told after the
// run's own message.
TEST(FileFaults, AFailedSettingsSaveAfterTooFewPointsIsToldAfterTheRunsMessage) {
  for (FileStep faults : kFailedSaves) {
    ProgramFolder folder("fault_too_few");
    const std::string host_file = Bytes(kProgramData + u"single_point.txt");
    ASSERT_TRUE(ReplaceFileContents(folder.Exchange(), host_file));
    FakeDialogView view;
    TForm1 form(view, folder.Exe(), PointSource::kSelection);
    form.FormShow();
    view.values = ConfirmableValues();
    form.Button1Click();
    {
      ScopedFileFault fault(faults);
      form.FormClose();
    }
    ASSERT_EQ(view.messages.size(), 2u) << static_cast<unsigned>(faults);
    EXPECT_EQ(view.messages[0].text, u"取得できた計測点は0点です。\n" + std::u16string(kTooFewPointsMessage));
    EXPECT_EQ(view.messages[1].text.find(u"設定を保存できませんでした。"), 0u);
    EXPECT_EQ(folder.Files(), std::set<std::string>{"JWC_TEMP.TXT"}) << static_cast<unsigned>(faults);
    EXPECT_EQ(Bytes(folder.Exchange()), host_file);
  }
}

// The host's file that is there but cannot be read (the opening refused, a read failing
// half way, a hold longer than a read waits) is no empty selection: the drafter is told why,
// the dialog never opens and the file stays as the host wrote it.
TEST(FileFaults, AnExchangeFileThatCannotBeReadEndsTheProgramWithItsReason) {
  const std::string host_file = Bytes(kProgramData + u"two_lines_three_indicated.txt");
  const struct {
    FileStep fault;
    bool held;
    const char16_t* reason;
  } cases[] = {
      {kOpen, false, u"読み取りの権限がありません。"},
      {kRead, false, u"ファイルを読み取れませんでした（読み取りのエラー）。"},
      {kNone, true, u"ほかのプログラムがこのファイルを使用中です。"},
  };
  for (const auto& c : cases) {
    const std::string where = Utf16ToUtf8(c.reason);
    ProgramFolder folder("fault_read_exchange");
    ASSERT_TRUE(ReplaceFileContents(folder.Exchange(), host_file));
    ASSERT_TRUE(Saved(SaveSettingsFile(folder.Settings(), {70, 80, ConfirmableValues()})));
    const std::string settings = Bytes(folder.Settings());

    FakeDialogView view;
    TForm1 form(view, folder.Exe(), PointSource::kSelection);
    bool shown = true;
    {
      ScopedPausedClock time;
      ScopedFileFault fault(c.fault, 1);
      ScopedFileHold hold(c.held ? kOpen : kNone, kHeldForGood);
      shown = form.FormShow();
    }
    EXPECT_FALSE(shown) << where;
    EXPECT_EQ(form.JG, nullptr) << where;
    ASSERT_EQ(view.messages.size(), 1u) << where;
    EXPECT_EQ(view.messages[0].text,
              std::u16string(u"JWC_TEMP.TXT を読めませんでした。作図は行われません。\n\n") + c.reason + u"\n" + folder.Exchange())
        << where;
    form.FormClose();
    EXPECT_EQ(Bytes(folder.Exchange()), host_file) << where;
    EXPECT_EQ(Bytes(folder.Settings()), settings) << where;
    EXPECT_EQ(folder.Files(), (std::set<std::string>{"JWC_TEMP.TXT", "ruvodim.dat"})) << where;
  }
}

// A settings file that is there but cannot be read is no missing one: the drafter hears of
// it before the dialog opens with the defaults, and OK draws but never writes the defaults
// over the settings of earlier runs. A settings file that is not there is nothing to tell.
TEST(FileFaults, ASettingsFileThatCannotBeReadIsToldAndNeverWrittenOver) {
  const std::string host_file = Bytes(kProgramData + u"two_lines_three_indicated.txt");
  // (A real hold of the settings file is shown under Wine, in the dialog's end-to-end tests.)
  const struct {
    FileStep fault;
    const char16_t* reason;
  } cases[] = {
      {kOpen, u"読み取りの権限がありません。"},
      {kRead, u"ファイルを読み取れませんでした（読み取りのエラー）。"},
  };
  for (const auto& c : cases) {
    const std::string where = Utf16ToUtf8(c.reason);
    ProgramFolder folder("fault_read_settings");
    ASSERT_TRUE(ReplaceFileContents(folder.Exchange(), host_file));
    DialogValues saved = ConfirmableValues();
    saved.Edit3 = u"mm";
    ASSERT_TRUE(Saved(SaveSettingsFile(folder.Settings(), {70, 80, saved})));
    const std::string settings = Bytes(folder.Settings());

    FakeDialogView view;
    TForm1 form(view, folder.Exe(), PointSource::kSelection);
    {
      // The exchange file is read first, the settings second.
      ScopedFileFault fault(c.fault, 2);
      ASSERT_TRUE(form.FormShow()) << where;
    }
    ASSERT_EQ(view.messages.size(), 1u) << where;
    EXPECT_EQ(view.messages[0].text, std::u16string(u"設定ファイルを読めませんでした。既定の設定で開きます。今回の設定は保存されません。\n\n") +
                                         c.reason + u"\n" + folder.Settings())
        << where;
    EXPECT_EQ(view.messages[0].caption, kAppTitle);
    EXPECT_TRUE(view.values == DialogValues{}) << where;
    EXPECT_EQ(view.calls.back(), "move 50 50") << where;

    view.values = ConfirmableValues();
    view.position = {30, 40};
    form.Button1Click();
    form.FormClose();
    EXPECT_EQ(Bytes(folder.Exchange()), ExpectedAnswer(host_file, view.values)) << where;
    EXPECT_EQ(Bytes(folder.Settings()), settings) << where;
    EXPECT_EQ(view.messages.size(), 1u) << where;
    EXPECT_EQ(folder.Files(), (std::set<std::string>{"JWC_TEMP.TXT", "ruvodim.dat"})) << where;
  }
}
