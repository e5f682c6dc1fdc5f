// The dialog's preview through the controller, with a pane that is no window and the real
// worker thread: what the pane shows for each state of the values, that the latest values
// win, that a slow computation greys the last answer, and that OK writes the same answer
// however often the preview ran before it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/preview_run.h"
#include "fake_dialog_view.h"
#include "fake_preview_view.h"
#include "support/golden_cases.h"
#include "support/program_folder.h"
#include "util/number_text.h"
#include "util/utf.h"

namespace {

// The dialog over a program folder holding the fixture, with the values saved as its
// settings (none: no settings file), shown with a preview pane.
struct PaneDialog {
  PaneDialog(const char* name, const char16_t* fixture, PointSource source, std::optional<DialogValues> values)
      : folder(name), form(view, folder.Exe(), source, &pane) {
    folder.PutExchange(fixture);
    if (values) folder.PutSettings(DialogSettings{50, 50, *values});
    host_wrote = Bytes(folder.Exchange());
    settings_before = Bytes(folder.Settings());
    EXPECT_TRUE(form.FormShow());
  }
  ProgramFolder folder;
  FakeDialogView view;
  FakePreviewView pane;
  TForm1 form;
  std::string host_wrote;
  std::string settings_before;  // "(no file)" when there is none
};

// Hands the worker's posts to the controller, as the window's message loop does, until the
// pane shows something new. False when nothing new came within ten seconds of a post.
bool ShowNext(PaneDialog& dialog) {
  const std::size_t before = dialog.pane.shown.size();
  for (int round = 0; round < 1000; ++round) {
    const int seen = dialog.pane.Posts();
    dialog.form.PreviewResultPosted();
    if (dialog.pane.shown.size() > before) return true;
    if (!dialog.pane.WaitForPostAfter(seen)) return false;
  }
  return false;
}

// The drafter changes the values; the pause runs out.
bool Change(PaneDialog& dialog, const DialogValues& values) {
  dialog.view.values = values;
  dialog.form.ValuesChanged();
  EXPECT_EQ(dialog.pane.timers[PreviewTimer::kPause], 100);
  dialog.form.PreviewTimerFired(PreviewTimer::kPause);
  return ShowNext(dialog);
}

const PaneContent& Shown(const PaneDialog& dialog) { return dialog.pane.shown.back(); }

std::size_t Drawn(const PaneContent& content) {
  if (content.answer == nullptr) return 0;
  std::size_t count = 0;
  for (const SceneGroup& group : content.answer->layer.groups) count += group.shapes.size() + group.texts.size();
  return count;
}

DialogValues Values(const std::vector<const char16_t*>& sets) { return GoldenValues(sets); }

// Values far from the ones OK will be given: other markers, spacings, kinds of point, texts,
// some of them values OK refuses.
DialogValues Other(DialogValues values, int i) {
  values.Edit10 = IntToText(i % 7 * 3);
  values.Edit1 = i % 5 == 0 ? u"x" : u"1.5";
  values.Edit2 = i % 4 == 0 ? u"L=" : u"";
  values.ComboBox2 = i % 12;
  values.RadioGroup3 = i % 3;
  values.CheckBox4 = i % 3 == 0;
  values.CheckBox6 = i % 2 == 0;
  values.CheckBox8 = i % 6 == 1;
  return values;
}

// OK in the dialog without a pane: what the program wrote before the preview existed.
std::string AnswerWithoutPreview(const char16_t* fixture, PointSource source, const DialogValues& values) {
  ProgramFolder folder("preview_none");
  folder.PutExchange(fixture);
  FakeDialogView view;
  TForm1 form(view, folder.Exe(), source);
  EXPECT_TRUE(form.FormShow());
  view.values = values;
  form.Button1Click();
  EXPECT_EQ(view.close_requests, 1);
  form.FormClose();
  return Bytes(folder.Exchange());
}

TEST(Preview, OkWritesTheSameAnswerHoweverOftenThePreviewRan) {
  const struct {
    const char16_t* fixture;
    PointSource source;
    std::vector<const char16_t*> sets;
  } rows[] = {
      {u"walls_at_1_100.txt", PointSource::kSelection, {u"CheckBox5=1", u"CheckBox6=1"}},
      {u"walls_at_1_100.txt", PointSource::kSelection, {u"CheckBox6=1", u"CheckBox4=1", u"ComboBox3=2", u"Edit10=8"}},
      {u"two_lines_three_indicated.txt", PointSource::kSelection,
       {u"CheckBox5=1", u"CheckBox6=1", u"ComboBox1=4", u"ComboBox2=11", u"RadioGroup3=1", u"Edit2=L=", u"CheckBox3=1"}},
      {u"two_lines_three_indicated.txt", PointSource::kIndicatedPoints, {u"ComboBox1=2", u"Edit4=-1"}},
  };
  for (const auto& row : rows) {
    const DialogValues values = Values(row.sets);
    const std::string expected = AnswerWithoutPreview(row.fixture, row.source, values);
    ASSERT_GT(expected.size(), 10u);
    for (int runs : {1, 100}) {
      PaneDialog dialog("preview_ok_same", row.fixture, row.source, values);
      ASSERT_TRUE(ShowNext(dialog));
      for (int i = 1; i < runs; ++i) ASSERT_TRUE(Change(dialog, Other(values, i)));
      // Back to the values OK is given, and OK while their preview is still being computed.
      dialog.view.values = values;
      dialog.form.ValuesChanged();
      dialog.form.PreviewTimerFired(PreviewTimer::kPause);
      dialog.form.Button1Click();
      ASSERT_EQ(dialog.view.close_requests, 1);
      dialog.form.FormClose();
      EXPECT_EQ(Bytes(dialog.folder.Exchange()), expected) << Utf16ToUtf8(row.fixture) << ", previews: " << runs;
      EXPECT_EQ(dialog.view.status_texts.back(), u"ファイル生成中です");
    }
  }
}

// What the pane says for each kind of values, before OK: the answer, or OK's own message
// and nothing in red, or what OK will say of too few points (how many, and what to change
// while a change gives two); the foot line with the mode and counts.
TEST(Preview, ThePaneSaysWhatOkWould) {
  const struct {
    const char* what;
    const char16_t* fixture;
    PointSource source;
    bool saved;  // false: no settings file
    std::vector<const char16_t*> sets;
    bool drawn;
    std::u16string message;
    std::u16string foot_line;
  } rows[] = {
      {"both ends of two walls", u"walls_at_1_100.txt", PointSource::kSelection, true, {u"CheckBox5=1", u"CheckBox6=1"},
       true, u"", u"範囲選択　計測点 3点　寸法線 2本"},
      {"indicated points", u"two_lines_three_indicated.txt", PointSource::kIndicatedPoints, true, {}, true, u"",
       u"点指示　計測点 3点　寸法線 2本"},
      {"a pitch that is no number", u"walls_at_1_100.txt", PointSource::kSelection, true,
       {u"CheckBox5=1", u"CheckBox6=1", u"Edit10=abc"}, false,
       u"寸法線の間隔を入力して下さい\n0以上の数値を半角で入力して下さい（図寸mm）",
       u"範囲選択　計測点 3点　寸法線 2本"},
      {"no point box", u"walls_at_1_100.txt", PointSource::kSelection, true, {}, false,
       u"範囲選択時の取得する点を指定して下さい", u"範囲選択　計測点 0点　寸法線 0本"},
      {"a first run: the host's text type, line ends and centres", u"walls_at_1_100.txt", PointSource::kSelection, false,
       {}, true, u"", u"範囲選択　計測点 3点　寸法線 2本"},
      {"one position, two across the axis", u"vertical_line.txt", PointSource::kSelection, true,
       {u"CheckBox5=1", u"CheckBox6=1"}, false,
       u"取得できた計測点は2点ですが、寸法の方向にはどれも同じ位置です。\n寸法線を作図するには計測点が２つ以上必要です。\n"
       u"「寸法の方向」を「軸角と直交」に変えて下さい。",
       u"範囲選択　計測点 1点　寸法線 0本"},
      {"one point, whatever the dialog", u"single_point.txt", PointSource::kSelection, true,
       {u"CheckBox5=1", u"CheckBox6=1", u"CheckBox7=1"}, false,
       u"取得できた計測点は1点です。\n寸法線を作図するには計測点が２つ以上必要です。", u"範囲選択　計測点 1点　寸法線 0本"},
      {"one indicated point", u"single_point.txt", PointSource::kIndicatedPoints, true, {}, false,
       u"指示された計測点は1点です。\n寸法線を作図するには計測点が２つ以上必要です。", u"点指示　計測点 1点　寸法線 0本"},
      {"a length beyond the double range", u"far_apart_points.txt", PointSource::kSelection, true, {u"CheckBox7=1"}, false,
       std::u16string(kTooLargeMessage), u"範囲選択　計測点 2点　寸法線 1本"},
  };
  for (const auto& row : rows) {
    PaneDialog dialog("preview_states", row.fixture, row.source,
                      row.saved ? std::optional<DialogValues>(Values(row.sets)) : std::nullopt);
    ASSERT_TRUE(ShowNext(dialog)) << row.what;
    const PaneContent& content = Shown(dialog);
    EXPECT_EQ(Drawn(content) > 0, row.drawn) << row.what;
    EXPECT_EQ(content.answer != nullptr, row.drawn) << row.what;
    EXPECT_EQ(Utf16ToUtf8(content.message), Utf16ToUtf8(row.message)) << row.what;
    EXPECT_EQ(Utf16ToUtf8(content.foot_line), Utf16ToUtf8(row.foot_line)) << row.what;
    EXPECT_FALSE(content.answer_out_of_date) << row.what;
    // The first picture is fitted, with the selection handed over before it.
    EXPECT_TRUE(content.fit) << row.what;
    ASSERT_NE(dialog.pane.selection, nullptr) << row.what;
    EXPECT_EQ(dialog.pane.shown_before_selection, 0u) << row.what;
    EXPECT_FALSE(dialog.pane.TimerRuns(PreviewTimer::kBusy)) << row.what;
    // The preview writes nothing: neither the answer nor the settings before OK.
    EXPECT_EQ(Bytes(dialog.folder.Exchange()), dialog.host_wrote) << row.what;
    EXPECT_EQ(Bytes(dialog.folder.Settings()), dialog.settings_before) << row.what;
    dialog.form.Button2Click();
    dialog.form.FormClose();
    EXPECT_EQ(Bytes(dialog.folder.Exchange()), dialog.host_wrote) << row.what;
  }
}

// A change follows the values, and from then on the view is the drafter's: no fitting.
TEST(Preview, AChangeRedrawsWithoutFittingAgain) {
  PaneDialog dialog("preview_change", u"walls_at_1_100.txt", PointSource::kSelection,
                    Values({u"CheckBox5=1", u"CheckBox6=1"}));
  ASSERT_TRUE(ShowNext(dialog));
  const SceneExtent pitch_5 = Shown(dialog).answer->extent;
  DialogValues values = dialog.view.values;
  values.Edit10 = u"20";
  ASSERT_TRUE(Change(dialog, values));
  const PaneContent& content = Shown(dialog);
  ASSERT_NE(content.answer, nullptr);
  EXPECT_FALSE(content.fit);
  // At 1:100 the second dimension line moves from 500 to 2000 below the first.
  EXPECT_DOUBLE_EQ(pitch_5.min_y() - content.answer->extent.min_y(), 1500);
  values.Edit10 = u"abc";
  ASSERT_TRUE(Change(dialog, values));
  EXPECT_EQ(Shown(dialog).answer, nullptr);
  EXPECT_FALSE(Shown(dialog).fit);
}

// A result computed for values that changed since is dropped; the latest values win.
TEST(Preview, AResultOfOlderValuesIsDropped) {
  PaneDialog dialog("preview_latest", u"walls_at_1_100.txt", PointSource::kSelection,
                    Values({u"CheckBox5=1", u"CheckBox6=1"}));
  ASSERT_TRUE(ShowNext(dialog));
  const std::size_t shown = dialog.pane.shown.size();
  DialogValues refused = dialog.view.values;
  refused.Edit10 = u"abc";
  const int seen = dialog.pane.Posts();
  dialog.view.values = refused;
  dialog.form.ValuesChanged();
  dialog.form.PreviewTimerFired(PreviewTimer::kPause);
  ASSERT_TRUE(dialog.pane.WaitForPostAfter(seen));
  // The drafter typed on before the result came through the window's queue.
  DialogValues latest = refused;
  latest.Edit10 = u"12";
  dialog.view.values = latest;
  dialog.form.ValuesChanged();
  dialog.form.PreviewResultPosted();
  EXPECT_EQ(dialog.pane.shown.size(), shown);
  dialog.form.PreviewTimerFired(PreviewTimer::kPause);
  ASSERT_TRUE(ShowNext(dialog));
  EXPECT_NE(Shown(dialog).answer, nullptr);
  EXPECT_EQ(Shown(dialog).message, u"");
  for (std::size_t i = shown; i < dialog.pane.shown.size(); ++i) EXPECT_EQ(dialog.pane.shown[i].message, u"");
}

// While a newer picture is being computed past the busy timer, the last one stays with its
// answer greyed and 「更新中…」 at the foot; once it comes, the answer is red again.
TEST(Preview, ASlowComputationGreysTheLastAnswer) {
  PaneDialog dialog("preview_busy", u"walls_at_1_100.txt", PointSource::kSelection,
                    Values({u"CheckBox5=1", u"CheckBox6=1"}));
  ASSERT_TRUE(ShowNext(dialog));
  const std::shared_ptr<const PreviewAnswer> last = Shown(dialog).answer;
  // A result that is in time leaves the busy timer nothing to do.
  dialog.form.PreviewTimerFired(PreviewTimer::kBusy);
  EXPECT_EQ(dialog.pane.shown.size(), 1u);

  DialogValues values = dialog.view.values;
  values.Edit10 = u"9";
  dialog.view.values = values;
  dialog.form.ValuesChanged();
  dialog.form.PreviewTimerFired(PreviewTimer::kPause);
  EXPECT_EQ(dialog.pane.timers[PreviewTimer::kBusy], 150);
  dialog.form.PreviewTimerFired(PreviewTimer::kBusy);
  ASSERT_EQ(dialog.pane.shown.size(), 2u);
  EXPECT_EQ(Shown(dialog).answer, last);
  EXPECT_TRUE(Shown(dialog).answer_out_of_date);
  EXPECT_EQ(Shown(dialog).foot_line, u"更新中…");
  EXPECT_FALSE(Shown(dialog).fit);

  ASSERT_TRUE(ShowNext(dialog));
  EXPECT_NE(Shown(dialog).answer, last);
  EXPECT_FALSE(Shown(dialog).answer_out_of_date);
  EXPECT_EQ(Shown(dialog).foot_line, u"範囲選択　計測点 3点　寸法線 2本");
}

// Closing, by OK or otherwise, waits for the worker: after FormClose it posts nothing and
// the controller shows nothing, though a computation was under way.
TEST(Preview, ClosingStopsTheWorker) {
  for (bool confirmed : {false, true}) {
    PaneDialog dialog("preview_close", u"walls_at_1_100.txt", PointSource::kSelection,
                      Values({u"CheckBox5=1", u"CheckBox6=1"}));
    dialog.form.ValuesChanged();
    dialog.form.PreviewTimerFired(PreviewTimer::kPause);
    if (confirmed) dialog.form.Button1Click();
    dialog.form.FormClose();
    const int posts = dialog.pane.Posts();
    const std::size_t shown = dialog.pane.shown.size();
    dialog.form.PreviewResultPosted();
    dialog.form.PreviewTimerFired(PreviewTimer::kBusy);
    EXPECT_EQ(dialog.pane.Posts(), posts);
    EXPECT_EQ(dialog.pane.shown.size(), shown);
    EXPECT_FALSE(dialog.pane.TimerRuns(PreviewTimer::kPause));
    EXPECT_FALSE(dialog.pane.TimerRuns(PreviewTimer::kBusy));
    EXPECT_EQ(dialog.form.JG, nullptr);
  }
}

}  // namespace
