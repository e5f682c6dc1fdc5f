// What the drafter reads when a confirmed run could not save a file, and when nothing is
// said: a saved file, or a settings file made read-only on purpose.
#include "app/save_messages.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/fake_dialog_view.h"
#include "app/form1.h"
#include "support/program_folder.h"
#include "util/utf.h"

namespace {

const std::u16string kPath = u"C:\\jww\\ruvodim\\JWC_TEMP.TXT";

TEST(SaveMessages, SayWhatWasNotSavedAndWhy) {
  const struct {
    SaveFailure failure;
    const char16_t* reason;
  } reasons[] = {
      {SaveFailure::kFolderNotWritable, u"このフォルダには書き込めません（書き込みの権限がありません）。"},
      {SaveFailure::kNoFolder, u"保存先のフォルダがありません。"},
      {SaveFailure::kHardLinked,
       u"このファイルにはほかの名前（ハードリンク）もあり、置き換えるとそちらに古い内容が残るため、書き換えませんでした。"},
      {SaveFailure::kFileInUse, u"ほかのプログラムがこのファイルを使用中です。"},
      {SaveFailure::kFileReadOnly, u"このファイルは読み取り専用です。"},
      {SaveFailure::kOther, u"ファイルに書き込めませんでした（ディスクの空きが足りないなど）。"},
  };
  for (const auto& r : reasons) {
    EXPECT_EQ(AnswerNotSavedMessage(kPath, r.failure),
              u"寸法線を書き込めませんでした。作図は行われません。\n\n" + std::u16string(r.reason) + u"\n" + kPath);
  }
  EXPECT_EQ(SettingsNotSavedMessage(kPath, {SaveOutcome::kOldKept, SaveFailure::kFileInUse}),
            u"設定を保存できませんでした。今回の設定は次回に残りません。\n\nほかのプログラムがこのファイルを使用中です。\n" +
                kPath);
  EXPECT_EQ(SettingsNotSavedMessage(kPath, {SaveOutcome::kReplaced}), std::nullopt);
  EXPECT_EQ(SettingsNotSavedMessage(kPath, {SaveOutcome::kWrittenInPlace}), std::nullopt);
  EXPECT_EQ(SettingsNotSavedMessage(kPath, {SaveOutcome::kOldKept, SaveFailure::kFileReadOnly}), std::nullopt);
}

// A read-only settings file (no write permission; on Windows the read-only attribute) is an
// office's shared settings: the run draws, the file stays as it was and nothing is said.
TEST(SaveMessages, AReadOnlySettingsFileIsKeptWithoutAWord) {
  ProgramFolder folder("read_only_settings");
  folder.PutExchange(u"two_lines_three_indicated.txt");
  DialogValues shared;
  shared.ComboBox3 = 0;
  shared.CheckBox5 = shared.CheckBox6 = true;
  folder.PutSettings({10, 20, shared});
  const std::string shared_bytes = Bytes(folder.Settings());
  const std::string host_file = Bytes(folder.Exchange());
  std::filesystem::permissions(std::filesystem::path(folder.Settings()), std::filesystem::perms::owner_write |
                                                                              std::filesystem::perms::group_write |
                                                                              std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
  FakeDialogView view;
  TForm1 form(view, folder.Exe(), PointSource::kSelection);
  form.FormShow();
  view.position = {30, 40};
  form.Button1Click();
  form.FormClose();
  EXPECT_TRUE(view.messages.empty());
  EXPECT_NE(Bytes(folder.Exchange()), host_file);
  EXPECT_EQ(Bytes(folder.Settings()), shared_bytes);
  std::filesystem::permissions(std::filesystem::path(folder.Settings()), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
}

}  // namespace
