// Files the dialog must not read as they come: a pipe as JWC_TEMP.TXT or ruvodim.dat (its
// opening once waited for ever), an exchange file beyond the 1 GiB the program reads, a
// settings file beyond 1 MiB, and an exchange file that takes more memory than is left.
// Each is told with its reason; none is read until the process dies, and settings that
// could not be read are never saved over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/fake_dialog_view.h"
#include "app/form1.h"
#include "app/settings_file.h"
#include "exchange/jg_data.h"
#include "exchange/model_dump.h"
#include "platform/files.h"
#include "support/confirmable_values.h"
#include "support/program_folder.h"
#include "util/utf.h"

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define RUVODIM_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RUVODIM_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

namespace fs = std::filesystem;

constexpr std::u16string_view kExchangeNotRead = u"JWC_TEMP.TXT を読めませんでした。作図は行われません。\n\n";
constexpr std::u16string_view kSettingsNotRead =
    u"設定ファイルを読めませんでした。既定の設定で開きます。今回の設定は保存されません。\n\n";
constexpr std::u16string_view kNotAFile = u"ファイルではありません（パイプ、デバイス、フォルダなど）。";

// A file of that many bytes that takes no room on the disk (its bytes all 0).
void PutSparse(const std::u16string& path, long long size) {
  std::ofstream(fs::path(path), std::ios::binary).close();
  fs::resize_file(fs::path(path), static_cast<std::uintmax_t>(size));
}

}  // namespace

// The dialog's program folder holds a FIFO as JWC_TEMP.TXT (made when the tests were
// configured, so that the Windows build sees it through Wine as well).
TEST(UnreadableFiles, APipeAsTheExchangeFileIsToldAndNothingIsWritten) {
  const std::u16string folder = Utf8ToUtf16(RUVODIM_TEST_LINKS_DIR "/fifo_folder/");
  FakeDialogView view;
  TForm1 form(view, folder + u"ruvodim.exe", PointSource::kSelection);
  EXPECT_FALSE(form.FormShow());
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].text,
            std::u16string(kExchangeNotRead) + std::u16string(kNotAFile) + u"\n" + folder + u"JWC_TEMP.TXT");
  form.FormClose();
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(fs::path(folder))) files.insert(entry.path().filename().string());
  EXPECT_EQ(files, std::set<std::string>{"JWC_TEMP.TXT"});
}

TEST(UnreadableFiles, AnExchangeFileBeyondTheBoundIsNotRead) {
  ProgramFolder folder("unreadable_large_exchange");
  PutSparse(folder.Exchange(), kMostExchangeBytes + 1);
  TJGdata jg;
  EXPECT_EQ(jg.ReadTempFile(folder.Exchange()), ReadFailure::kTooLarge);
  EXPECT_EQ(DumpModelJson(jg), DumpModelJson(TJGdata()));

  FakeDialogView view;
  TForm1 form(view, folder.Exe(), PointSource::kSelection);
  EXPECT_FALSE(form.FormShow());
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].text, std::u16string(kExchangeNotRead) +
                                       u"ファイルが大きすぎます（1 GiB を超えています）。\n" + folder.Exchange());
}

// A settings file over 1 MiB is no settings file: told, the dialog opens with the defaults,
// and OK draws without writing over it. One of exactly 1 MiB is read.
TEST(UnreadableFiles, ASettingsFileBeyondTheBoundIsToldAndNeverWrittenOver) {
  ProgramFolder folder("unreadable_large_settings");
  folder.PutExchange(u"two_lines_three_indicated.txt");
  PutSparse(folder.Settings(), kMostSettingsBytes + 1);
  FakeDialogView view;
  TForm1 form(view, folder.Exe(), PointSource::kSelection);
  ASSERT_TRUE(form.FormShow());
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].text, std::u16string(kSettingsNotRead) +
                                       u"設定ファイルとしては大きすぎます（1 MiB を超えています）。\n" + folder.Settings());
  view.values = ConfirmableValues();
  form.Button1Click();
  form.FormClose();
  EXPECT_EQ(fs::file_size(fs::path(folder.Settings())), static_cast<std::uintmax_t>(kMostSettingsBytes + 1));
  EXPECT_EQ(view.messages.size(), 1u);

  PutSparse(folder.Settings(), kMostSettingsBytes);
  DialogSettings settings;
  EXPECT_EQ(OpenSettingsFile(folder.Settings(), settings), ReadFailure::kNone);
}

#ifndef _WIN32

// A FIFO as the settings file: told at once (no writer ever comes), and never written to.
TEST(UnreadableFiles, APipeAsTheSettingsFileIsToldAndNeverWrittenTo) {
  ProgramFolder folder("unreadable_settings_pipe");
  folder.PutExchange(u"two_lines_three_indicated.txt");
  ASSERT_EQ(::mkfifo(Utf16ToUtf8(folder.Settings()).c_str(), 0600), 0);
  FakeDialogView view;
  TForm1 form(view, folder.Exe(), PointSource::kSelection);
  ASSERT_TRUE(form.FormShow());
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].text, std::u16string(kSettingsNotRead) + std::u16string(kNotAFile) + u"\n" + folder.Settings());
  view.values = ConfirmableValues();
  form.Button1Click();
  form.FormClose();  // a write into the pipe would wait for a reader, or be refused
  EXPECT_EQ(view.messages.size(), 1u);
  EXPECT_TRUE(fs::is_fifo(fs::path(folder.Settings())));
}

#ifndef RUVODIM_ADDRESS_SANITIZER
// An exchange file that needs more memory than the process may have: refused with its
// reason, the data as a new object has it, instead of the process dying. Run in a child
// process whose address space is bounded (the sanitizers need far more address space of
// their own, so the case is left to the other builds).
TEST(UnreadableFiles, AnExchangeFileTooLargeForTheMemoryLeftIsRefused) {
  ProgramFolder folder("unreadable_out_of_memory");
  {
    std::ofstream lines(fs::path(folder.Exchange()), std::ios::binary);
    for (int i = 0; i < 2'000'000; ++i) lines << "0 0 1 1\n";  // 16 MB, some 150 MB read
  }
  const pid_t child = ::fork();
  if (child == 0) {
    std::ifstream status("/proc/self/status");
    std::string key;
    long long kilobytes = 0;
    while (status >> key && key != "VmSize:") status.ignore(1 << 10, '\n');
    status >> kilobytes;
    const rlimit limit{static_cast<rlim_t>((kilobytes + 48 * 1024) * 1024), static_cast<rlim_t>((kilobytes + 48 * 1024) * 1024)};
    if (kilobytes == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(77);
    TJGdata jg;
    const ReadFailure failure = jg.ReadTempFile(folder.Exchange());
    ::_exit(failure == ReadFailure::kOutOfMemory && jg.EntLineN == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "the address space could not be bounded";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}
#endif

#endif
