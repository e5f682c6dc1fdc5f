#include "app/form1.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/program_paths.h"
#include "app/run_and_save.h"
#include "app/settings_file.h"
#include "app/text_type_items.h"
#include "fake_dialog_view.h"
#include "platform/files.h"
#include "support/program_folder.h"
#include "util/utf.h"

namespace {

// What the dimension run itself answers for a fixture, without the dialog.
std::string AnswerOf(const ProgramFolder& folder, const char16_t* fixture, const DialogValues& values, PointSource source) {
  TJGdata jg;
  jg.OpenTempFile(kProgramData + fixture);
  jg.S_Init();
  struct : DimStatusSink {
    void ShowStatus(std::u16string_view) override {}
  } status;
  const std::u16string path = folder.File(u"expected.txt");
  RunAndSave(jg, values, source, status, path);
  return Bytes(path);
}

// The values of a dialog that passes OK and takes the ends of the selected lines.
DialogValues Confirmable(DialogValues values) {
  values.ComboBox3 = 0;
  values.CheckBox5 = true;
  values.CheckBox6 = true;
  return values;
}

std::vector<std::u16string> DefaultTextTypeItems() {
  std::vector<std::u16string> items = {u"現在の文字種(No1)"};
  for (int k = 1; k <= 10; ++k) items.push_back(u"No" + Utf8ToUtf16(std::to_string(k)) + u": W3 H3 D0");
  return items;
}

// The dialog shown over a program folder that holds the fixture as its exchange file (when
// one is named) and the saved settings (when given).
struct ShownDialog {
  ShownDialog(const char* name, const char16_t* fixture, PointSource source = PointSource::kSelection,
              const DialogSettings* saved = nullptr)
      : folder(name), form(view, folder.Exe(), source) {
    if (fixture != nullptr) folder.PutExchange(fixture);
    if (saved != nullptr) folder.PutSettings(*saved);
    host_wrote = Bytes(folder.Exchange());
    form.FormShow();
  }
  ProgramFolder folder;
  FakeDialogView view;
  TForm1 form;
  std::string host_wrote;  // the exchange file before the dialog came up
};

class CurrentDirectory {
 public:
  explicit CurrentDirectory(const std::u16string& folder) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(std::filesystem::path(folder));
  }
  ~CurrentDirectory() { std::filesystem::current_path(previous_); }

 private:
  std::filesystem::path previous_;
};

}  // namespace

// The form's values with what a first run chooses for its first OK to draw.
DialogValues FirstRun() {
  DialogValues values;
  values.ComboBox3 = 0;
  values.CheckBox5 = true;
  values.CheckBox8 = true;
  return values;
}

// An empty exchange file is a selection of nothing: the host's defaults. Without a settings
// file this is a first run: the dialog's own values with the host's current text type, the
// line ends on the height-point side and the centres of circles and arcs, at (50, 50), and
// not a word. An empty settings file is no first run: the dialog's own values.
TEST(Form1, ShowsTheDefaultsForAnEmptyFileAndAFirstRun) {
  ProgramFolder folder("show_defaults");
  ASSERT_TRUE(ReplaceFileContents(folder.Exchange(), ""));
  FakeDialogView view;
  TForm1 form(view, folder.Exe(), PointSource::kSelection);
  EXPECT_TRUE(form.FormShow());
  EXPECT_EQ(view.calls, (std::vector<std::string>{"status ", "items", "values", "point kinds on", "move 50 50"}));
  EXPECT_EQ(view.text_type_items, DefaultTextTypeItems());
  EXPECT_TRUE(view.values == FirstRun());
  EXPECT_NE(form.JG, nullptr);

  ASSERT_TRUE(ReplaceFileContents(folder.Settings(), ""));
  FakeDialogView second_view;
  TForm1 second(second_view, folder.Exe(), PointSource::kSelection);
  EXPECT_TRUE(second.FormShow());
  EXPECT_TRUE(second_view.values == DialogValues{});
  EXPECT_TRUE(second_view.messages.empty());
}

// A fresh install: its first OK draws, with no choice made, and keeps what it drew with.
TEST(Form1, AFirstRunsOkDraws) {
  for (PointSource source : {PointSource::kSelection, PointSource::kIndicatedPoints}) {
    ShownDialog dialog("first_ok", u"two_lines_three_indicated.txt", source);
    FakeDialogView& view = dialog.view;
    dialog.form.Button1Click();
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(view.close_requests, 1);
    dialog.form.FormClose();
    const std::string answer = Bytes(dialog.folder.Exchange());
    EXPECT_NE(answer, dialog.host_wrote);
    EXPECT_EQ(answer, AnswerOf(dialog.folder, u"two_lines_three_indicated.txt", FirstRun(), source));
    EXPECT_EQ(Bytes(dialog.folder.Settings()), SettingsFileBytes({50, 50, FirstRun()}));
  }
}

// Without the host's file the dialog never opens: the drafter is asked to start the program
// from the host, told where it looked and what may have caused it, and nothing is written,
// at show or at close.
TEST(Form1, WithoutTheHostsFileTheProgramSaysWhyAndEnds) {
  ProgramFolder folder("show_no_exchange");
  FakeDialogView view;
  TForm1 form(view, folder.Exe(), PointSource::kSelection);
  EXPECT_FALSE(form.FormShow());
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].text,
            u"Jw_cad の外部変形から起動して下さい。\nJWC_TEMP.TXT がありません。作図は行われません。\n\n" +
                folder.Exchange() +
                u"\n\n考えられる原因：\n"
                u"・ruvodim.exe かバッチファイルをダブルクリックで起動しました（Jw_cad の［その他］－［外部変形］で"
                u"バッチファイルを選ぶと、Jw_cad が JWC_TEMP.TXT を書いてから起動します）。\n"
                u"・ブロック編集の中から実行しました（このとき Jw_cad は JWC_TEMP.TXT を Jw_cad のフォルダに書く"
                u"場合があります。readme.txt の「制限」を参照して下さい）。");
  EXPECT_EQ(view.messages[0].caption, kAppTitle);
  EXPECT_EQ(view.calls.size(), 2u);  // the status emptied, the message: no list, no values, no place
  EXPECT_EQ(form.JG, nullptr);
  form.FormClose();
  EXPECT_TRUE(folder.Files().empty());
}

// The files are found beside the program, whatever folder the program was started in.
TEST(Form1, ShowReadsTheFilesBesideTheProgram) {
  ProgramFolder folder("show_files");
  folder.PutExchange(u"two_lines_three_indicated.txt");
  DialogSettings saved{300, -20, {}};
  saved.values.ComboBox3 = 4;
  saved.values.Edit2 = u"\u3000寸法";
  folder.PutSettings(saved);
  ProgramFolder elsewhere("show_elsewhere");
  ASSERT_TRUE(ReplaceFileContents(elsewhere.Exchange(), "cn7\r\nhcw 9 9 9 9 9 9 9 9 9 9\r\n"));
  ASSERT_TRUE(ReplaceFileContents(elsewhere.Settings(), "1\r\n2\r\n"));
  CurrentDirectory in_elsewhere(elsewhere.File(u""));

  FakeDialogView view;
  TForm1 form(view, folder.Exe(), PointSource::kSelection);
  form.FormShow();
  ASSERT_EQ(view.text_type_items.size(), 11u);
  EXPECT_EQ(view.text_type_items[0], u"現在の文字種(No3)");
  EXPECT_EQ(view.text_type_items[4], u"No4: W2.5 H2.5 D0.5");
  EXPECT_TRUE(view.values == saved.values);
  EXPECT_EQ(view.calls.back(), "move 300 -20");
}

// A settings file without a text type (here an empty one, which keeps the form's values).
TEST(Form1, OkStopsAtTheFirstFailingCheck) {
  ProgramFolder folder("ok_fails");
  folder.PutExchange(u"two_lines_three_indicated.txt");
  ASSERT_TRUE(ReplaceFileContents(folder.Settings(), ""));
  const std::string host_wrote = Bytes(folder.Exchange());
  FakeDialogView view;
  TForm1 form(view, folder.Exe(), PointSource::kSelection);
  ASSERT_TRUE(form.FormShow());
  view.calls.clear();
  form.Button1Click();
  EXPECT_EQ(view.calls, (std::vector<std::string>{"message 寸法値の文字種類を指定して下さい", "focus ComboBox3"}));
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].caption, kAppTitle);
  EXPECT_EQ(view.messages[0].icon, MessageIcon::kNone);
  EXPECT_NE(form.JG, nullptr);

  form.FormClose();  // then the close box
  EXPECT_EQ(Bytes(folder.Exchange()), host_wrote);
  EXPECT_EQ(Bytes(folder.Settings()), "");
  EXPECT_EQ(form.JG, nullptr);
}

// A range selection with no kind of point ticked (a first run, or a settings file that says
// so) keeps the dialog open on OK, the host's file and the settings as they were; once a
// box is ticked, OK draws.
TEST(Form1, OkWithNoKindOfPointKeepsTheSelection) {
  DialogSettings saved{70, 80, {}};
  saved.values.ComboBox3 = 0;
  ShownDialog dialog("no_point_kind", u"two_lines_three_indicated.txt", PointSource::kSelection, &saved);
  const std::string settings = Bytes(dialog.folder.Settings());
  FakeDialogView& view = dialog.view;
  view.calls.clear();
  dialog.form.Button1Click();
  EXPECT_EQ(view.calls, (std::vector<std::string>{"message 範囲選択時の取得する点を指定して下さい", "focus CheckBox5"}));
  EXPECT_EQ(view.close_requests, 0);
  EXPECT_EQ(Bytes(dialog.folder.Exchange()), dialog.host_wrote);
  EXPECT_EQ(Bytes(dialog.folder.Settings()), settings);

  view.values.CheckBox5 = true;
  dialog.form.Button1Click();
  EXPECT_EQ(view.close_requests, 1);
  dialog.form.FormClose();
  const std::string answer = Bytes(dialog.folder.Exchange());
  EXPECT_NE(answer, dialog.host_wrote);
  EXPECT_EQ(answer, AnswerOf(dialog.folder, u"two_lines_three_indicated.txt", view.values, PointSource::kSelection));
  EXPECT_EQ(view.messages.size(), 1u);
}

// Measuring indicated points, the boxes play no part: their group is greyed out, and OK
// draws with none ticked.
TEST(Form1, IndicatedPointsNeedNoKindOfPoint) {
  ShownDialog dialog("no_point_kind_indicated", u"two_lines_three_indicated.txt", PointSource::kIndicatedPoints);
  EXPECT_FALSE(dialog.view.point_kinds_enabled);
  dialog.view.values.CheckBox5 = false;
  dialog.view.values.CheckBox8 = false;
  dialog.form.Button1Click();
  EXPECT_TRUE(dialog.view.messages.empty());
  dialog.form.FormClose();
  const std::string answer = Bytes(dialog.folder.Exchange());
  EXPECT_NE(answer, dialog.host_wrote);
  EXPECT_EQ(answer, AnswerOf(dialog.folder, u"two_lines_three_indicated.txt", dialog.view.values,
                             PointSource::kIndicatedPoints));
}

// The drafting scale comes from the host's file (here 1:100 on the current layer group): a
// number that overflows at it fails its box at OK, which keeps the dialog open. These are
// the values that once gave an answer without a dimension, its texts or its extension lines.
TEST(Form1, OkRefusesANumberThatOverflowsAtTheHostsScale) {
  const struct {
    ControlId control;
    std::u16string DialogValues::*field;
    const char16_t* text;
  } rows[] = {
      {ControlId::Edit10, &DialogValues::Edit10, u"1e308"}, {ControlId::Edit4, &DialogValues::Edit4, u"1e307"},
      {ControlId::Edit5, &DialogValues::Edit5, u"1e307"},   {ControlId::Edit6, &DialogValues::Edit6, u"1e307"},
      {ControlId::Edit9, &DialogValues::Edit9, u"1e307"},   {ControlId::Edit1, &DialogValues::Edit1, u"1e307"},
  };
  for (const auto& row : rows) {
    const std::string name = Utf16ToUtf8(ControlName(row.control));
    DialogSettings saved{50, 50, Confirmable({})};
    saved.values.*row.field = row.text;
    ShownDialog dialog("overflow_at_ok", u"walls_at_1_100.txt", PointSource::kSelection, &saved);
    dialog.view.calls.clear();
    dialog.form.Button1Click();
    ASSERT_EQ(dialog.view.calls.size(), 2u) << name;
    EXPECT_EQ(dialog.view.calls[1], "focus " + name);
    EXPECT_EQ(dialog.view.close_requests, 0) << name;
    dialog.form.FormClose();
    EXPECT_EQ(Bytes(dialog.folder.Exchange()), dialog.host_wrote) << name;
  }
  // The same file with the dialog's values draws.
  DialogSettings saved{50, 50, Confirmable({})};
  ShownDialog dialog("overflow_at_ok", u"walls_at_1_100.txt", PointSource::kSelection, &saved);
  dialog.form.Button1Click();
  dialog.form.FormClose();
  EXPECT_TRUE(dialog.view.messages.empty());
  EXPECT_NE(Bytes(dialog.folder.Exchange()), dialog.host_wrote);
}

// Numbers that pass OK can still overflow in the run (points at both ends of the double
// range: the dimension's length): the run ends before writing, says so, and the host's
// file stays as it was; the settings are saved as after any OK.
TEST(Form1, ARunThatOverflowsSaysSoAndLeavesTheHostsFile) {
  ShownDialog dialog("overflow_in_run", u"far_apart_points.txt");
  FakeDialogView& view = dialog.view;
  view.values = Confirmable(view.values);
  view.values.CheckBox7 = true;
  view.position = {7, 8};
  dialog.form.Button1Click();
  EXPECT_EQ(view.close_requests, 1);
  dialog.form.FormClose();
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].text, u"数値が大きすぎるため寸法線を作図できません。図寸の値、縮尺、図形の位置を確かめて下さい。");
  EXPECT_EQ(view.messages[0].caption, kAppTitle);
  EXPECT_EQ(Bytes(dialog.folder.Exchange()), dialog.host_wrote);
  EXPECT_EQ(Bytes(dialog.folder.Settings()), SettingsFileBytes({7, 8, view.values}));
}

TEST(Form1, AConfirmedRunAnswersTheHostAndSavesTheSettings) {
  ShownDialog dialog("ok_runs", u"two_lines_three_indicated.txt");
  FakeDialogView& view = dialog.view;
  view.values = Confirmable(view.values);
  view.values.Edit3 = u"mm";
  view.position = {321, 77};
  dialog.form.Button1Click();
  EXPECT_EQ(view.close_requests, 1);
  EXPECT_TRUE(view.messages.empty());

  dialog.form.FormClose();
  const std::string answer = Bytes(dialog.folder.Exchange());
  EXPECT_NE(answer, dialog.host_wrote);
  EXPECT_EQ(answer, AnswerOf(dialog.folder, u"two_lines_three_indicated.txt", view.values, PointSource::kSelection));
  EXPECT_EQ(Bytes(dialog.folder.Settings()), SettingsFileBytes({321, 77, view.values}));
  ASSERT_GE(view.status_texts.size(), 3u);
  EXPECT_EQ(view.status_texts.front(), u"");
  EXPECT_EQ(view.status_texts[1], u"点データの取得中です");
  EXPECT_EQ(view.status_texts.back(), u"ファイル生成中です");
  EXPECT_TRUE(view.messages.empty());
  EXPECT_EQ(dialog.form.JG, nullptr);
}

// The host passes "1" to have the indicated points measured instead of the selection.
TEST(Form1, TheArgumentOneMeasuresTheIndicatedPoints) {
  std::string answers[2];
  const PointSource sources[2] = {PointSource::kSelection, PointSource::kIndicatedPoints};
  for (int i = 0; i < 2; ++i) {
    ShownDialog dialog("point_source", u"two_lines_three_indicated.txt", sources[i]);
    dialog.view.values = Confirmable(dialog.view.values);
    dialog.form.Button1Click();
    dialog.form.FormClose();
    answers[i] = Bytes(dialog.folder.Exchange());
    EXPECT_EQ(answers[i], AnswerOf(dialog.folder, u"two_lines_three_indicated.txt", dialog.view.values, sources[i])) << i;
  }
  EXPECT_NE(answers[0], answers[1]);
}

// Too few points that no change in the dialog could mend (one point, whatever the boxes and
// the direction): the dialog closes as it always did, the run says how many measured points
// came, the exchange file stays as the host wrote it and the settings are saved.
TEST(Form1, TooFewPointsThatNoChangeMendsTellTheCountAndClose) {
  const std::pair<PointSource, std::u16string> cases[] = {
      {PointSource::kSelection, u"取得できた計測点は0点です。\n寸法線を作図するには計測点が２つ以上必要です。"},
      {PointSource::kIndicatedPoints, u"指示された計測点は1点です。\n寸法線を作図するには計測点が２つ以上必要です。"},
  };
  for (const auto& [source, told] : cases) {
    ShownDialog dialog("too_few", u"single_point.txt", source);
    FakeDialogView& view = dialog.view;
    view.values = Confirmable(view.values);
    view.values.CheckBox8 = false;
    view.position = {5, 6};
    dialog.form.Button1Click();
    EXPECT_EQ(view.close_requests, 1);
    dialog.form.FormClose();
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].text, told);
    EXPECT_EQ(view.messages[0].caption, kAppTitle);
    EXPECT_EQ(view.messages[0].icon, MessageIcon::kQuestion);
    EXPECT_EQ(Bytes(dialog.folder.Exchange()), dialog.host_wrote);
    EXPECT_EQ(Bytes(dialog.folder.Settings()), SettingsFileBytes({5, 6, view.values}));
  }
}

// A range selection with only 点・点マーカの配置点 ticked and one point marker among walls:
// OK says how many points came and what to change, moves the focus to the first point box
// and keeps the dialog open, both files as they were. With the walls' ends ticked, OK draws.
TEST(Form1, TooFewPointsKeepTheDialogOpenWhileAnotherPointBoxGivesTwo) {
  DialogSettings saved{50, 50, {}};
  saved.values.ComboBox3 = 0;
  saved.values.CheckBox7 = true;
  ShownDialog dialog("too_few_boxes", u"walls_and_one_marker.txt", PointSource::kSelection, &saved);
  const std::string settings = Bytes(dialog.folder.Settings());
  FakeDialogView& view = dialog.view;
  view.calls.clear();
  dialog.form.Button1Click();
  EXPECT_EQ(view.calls, (std::vector<std::string>{
                            "message 取得できた計測点は1点です。\n寸法線を作図するには計測点が２つ以上必要です。\n"
                            "「範囲選択時の取得する点」で計測する点を増やして下さい。",
                            "focus CheckBox5"}));
  EXPECT_EQ(view.messages[0].icon, MessageIcon::kNone);
  EXPECT_EQ(view.close_requests, 0);
  EXPECT_EQ(Bytes(dialog.folder.Exchange()), dialog.host_wrote);
  EXPECT_EQ(Bytes(dialog.folder.Settings()), settings);

  view.values.CheckBox5 = true;
  dialog.form.Button1Click();
  EXPECT_EQ(view.close_requests, 1);
  dialog.form.FormClose();
  EXPECT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(Bytes(dialog.folder.Exchange()),
            AnswerOf(dialog.folder, u"walls_and_one_marker.txt", view.values, PointSource::kSelection));
}

// A line, or indicated points, across the axis: along the axis they give one position (of
// the line only the end on the height point's side, as a first run ticks), across it two
// (a line along the dimension direction gives both ends). OK keeps the dialog open with the
// focus on the direction and names the item that draws; with it, OK draws.
TEST(Form1, TooFewPointsKeepTheDialogOpenWhileTheOtherDirectionGivesTwo) {
  const std::pair<PointSource, std::u16string> cases[] = {
      {PointSource::kSelection, u"取得できた計測点は1点です。"},
      {PointSource::kIndicatedPoints, u"指示された計測点は2点ですが、寸法の方向にはどれも同じ位置です。"},
  };
  for (const auto& [source, count_line] : cases) {
    ShownDialog dialog("too_few_direction", u"vertical_line.txt", source);
    FakeDialogView& view = dialog.view;
    view.calls.clear();
    dialog.form.Button1Click();
    EXPECT_EQ(view.calls, (std::vector<std::string>{
                              "message " + Utf16ToUtf8(count_line) +
                                  "\n寸法線を作図するには計測点が２つ以上必要です。\n「寸法の方向」を「軸角と直交」に変えて下さい。",
                              "focus ComboBox6"}));
    EXPECT_EQ(view.close_requests, 0);
    EXPECT_EQ(Bytes(dialog.folder.Exchange()), dialog.host_wrote);

    view.values.ComboBox6 = 1;
    dialog.form.Button1Click();
    EXPECT_EQ(view.close_requests, 1);
    dialog.form.FormClose();
    EXPECT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(Bytes(dialog.folder.Exchange()), AnswerOf(dialog.folder, u"vertical_line.txt", view.values, source));
    EXPECT_NE(Bytes(dialog.folder.Exchange()), dialog.host_wrote);
  }
}

// Cancel, Esc (which is Cancel) and the close box compute nothing and save nothing, even
// after the values were changed.
TEST(Form1, LeavingWithoutOkTouchesNoFile) {
  for (bool by_cancel : {true, false}) {
    DialogSettings saved;
    saved.values.ComboBox3 = 2;
    ShownDialog dialog("leave", u"two_lines_three_indicated.txt", PointSource::kSelection, &saved);
    const std::string settings = Bytes(dialog.folder.Settings());
    FakeDialogView& view = dialog.view;
    view.values = Confirmable(view.values);
    view.values.Edit1 = u"7";
    view.position = {400, 400};
    if (by_cancel) dialog.form.Button2Click();
    EXPECT_EQ(view.close_requests, by_cancel ? 1 : 0);
    dialog.form.FormClose();
    EXPECT_EQ(Bytes(dialog.folder.Exchange()), dialog.host_wrote) << by_cancel;
    EXPECT_EQ(Bytes(dialog.folder.Settings()), settings) << by_cancel;
    EXPECT_EQ(view.status_texts, std::vector<std::u16string>{u""});
    EXPECT_EQ(dialog.form.JG, nullptr);
  }
}

TEST(Form1, TheNextRunOpensWhereTheLastOneClosed) {
  DialogValues chosen;
  {
    ShownDialog first("twice", u"two_lines_three_indicated.txt");
    first.view.values = Confirmable(first.view.values);
    first.view.values.RadioGroup3 = 2;
    chosen = first.view.values;
    first.view.position = {300, 200};
    first.form.Button1Click();
    first.form.FormClose();
  }
  FakeDialogView view;
  TForm1 form(view, ProgramFolder("twice", ProgramFolder::kKeep).Exe(), PointSource::kSelection);
  form.FormShow();
  EXPECT_EQ(view.calls.back(), "move 300 200");
  EXPECT_TRUE(view.values == chosen);
}

TEST(PointSourceForArguments, OnlyAFirstArgumentOfExactlyOne) {
  const std::pair<std::vector<std::u16string>, PointSource> cases[] = {
      {{}, PointSource::kSelection},
      {{u"1"}, PointSource::kIndicatedPoints},
      {{u"1", u"x"}, PointSource::kIndicatedPoints},
      {{u"2"}, PointSource::kSelection},
      {{u"01"}, PointSource::kSelection},
      {{u"1 "}, PointSource::kSelection},
      {{u"", u"1"}, PointSource::kSelection},
  };
  for (const auto& [arguments, source] : cases) {
    EXPECT_EQ(PointSourceForArguments(arguments), source) << arguments.size();
  }
}

TEST(ProgramPaths, SettingsAndExchangeFilesBesideTheExecutable) {
  struct Case {
    const char16_t* executable;
    const char16_t* settings;
    const char16_t* exchange;
  };
  const Case cases[] = {
      {u"C:\\jww\\ruvodim.exe", u"C:\\jww\\ruvodim.dat", u"C:\\jww\\JWC_TEMP.TXT"},
      {u"C:\\jww\\a.b.exe", u"C:\\jww\\a.b.dat", u"C:\\jww\\JWC_TEMP.TXT"},
      {u"C:\\jw.w\\ruvodim", u"C:\\jw.w\\ruvodim.dat", u"C:\\jw.w\\JWC_TEMP.TXT"},
      {u"/opt/jw/ruvodim", u"/opt/jw/ruvodim.dat", u"/opt/jw/JWC_TEMP.TXT"},
      {u"C:ruvodim.exe", u"C:ruvodim.dat", u"C:JWC_TEMP.TXT"},
      {u"ruvodim.exe", u"ruvodim.dat", u"JWC_TEMP.TXT"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SettingsPathFor(c.executable), c.settings) << Utf16ToUtf8(c.executable);
    EXPECT_EQ(ExchangePathFor(c.executable), c.exchange) << Utf16ToUtf8(c.executable);
  }
}

TEST(TextTypeItems, NameTheCurrentTypeAndTheTenSizes) {
  TJGdata jg;
  EXPECT_EQ(TextTypeItems(jg), DefaultTextTypeItems());

  jg.CurMjs = 0;
  jg.Mojisyu[1] = {2.5, 2.5, 0.25, 1};
  jg.Mojisyu[10] = {1E-5, 100, 0, 1};
  std::vector<std::u16string> items = TextTypeItems(jg);
  ASSERT_EQ(items.size(), 11u);
  EXPECT_EQ(items[0], u"現在の文字種(Free)");
  EXPECT_EQ(items[1], u"No1: W2.5 H2.5 D0.25");
  EXPECT_EQ(items[10], u"No10: W1E-5 H100 D0");

  jg.CurMjs = 12;
  EXPECT_EQ(TextTypeItems(jg)[0], u"現在の文字種(No12)");
}
