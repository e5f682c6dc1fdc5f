// Whole runs on small exchange files, compared byte for byte with answers checked by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/control_value.h"
#include "app/dialog_values.h"
#include "app/run_and_save.h"
#include "exchange/jg_data.h"
#include "support/test_files.h"
#include "util/utf.h"

namespace {

const std::filesystem::path kDataDir = std::filesystem::path(RUVODIM_TEST_DATA_DIR) / "dimension";

struct GoldenCase {
  const char* input;   // exchange file as the host wrote it
  const char* answer;  // the answer checked by hand
  PointSource source;
  std::vector<const char16_t*> sets;  // control values changed from the dialog's defaults
};

class StatusLog : public DimStatusSink {
 public:
  void ShowStatus(std::u16string_view text) override { shown.emplace_back(text); }
  std::vector<std::u16string> shown;
};

std::u16string PathText(const std::filesystem::path& path) { return path.u16string(); }

// The dialog's defaults with the host's current text type chosen, then the row's values.
DialogValues ValuesWith(const std::vector<const char16_t*>& sets) {
  DialogValues values;
  values.ComboBox3 = 0;
  for (std::u16string_view set : sets) {
    const std::size_t equals = set.find(u'=');
    const auto id = ControlIdFromName(set.substr(0, equals));
    EXPECT_TRUE(id && SetControlValue(values, *id, set.substr(equals + 1))) << Utf16ToUtf8(set);
  }
  return values;
}

// Runs the case as the dialog program does and returns the bytes of the answer file.
std::string AnswerOf(const GoldenCase& c, StatusLog& status) {
  const std::filesystem::path answer = std::filesystem::temp_directory_path() / "ruvodim_golden_answer.txt";
  std::filesystem::remove(answer);
  TJGdata jg;
  jg.OpenTempFile(PathText(kDataDir / c.input));
  jg.S_Init();
  EXPECT_EQ(RunAndSave(jg, ValuesWith(c.sets), c.source, status, PathText(answer)).outcome, DimRunOutcome::kDrawn);
  std::string bytes = ReadBytes(answer);
  std::filesystem::remove(answer);
  return bytes;
}

constexpr PointSource kSelection = PointSource::kSelection;
constexpr PointSource kIndicated = PointSource::kIndicatedPoints;

const GoldenCase kCases[] = {
    {"three_points.txt", "points_text_type1.txt", kSelection, {u"CheckBox7=1", u"ComboBox3=1"}},
    {"three_points.txt", "points_dimension_entities.txt", kSelection, {u"CheckBox7=1", u"CheckBox4=1"}},
    {"three_points.txt", "points_markers_circle_and_triangle.txt", kSelection, {u"CheckBox7=1", u"ComboBox1=4", u"ComboBox2=11", u"Edit1=0.5"}},
    {"three_points_axis30.txt", "points_axis30.txt", kSelection, {u"CheckBox7=1"}},
    {"three_points_axis90.txt", "points_axis90.txt", kSelection, {u"CheckBox7=1"}},
    {"three_points_axis120.txt", "points_axis120.txt", kSelection, {u"CheckBox7=1"}},
    {"three_points_axis200.txt", "points_axis200.txt", kSelection, {u"CheckBox7=1"}},
    {"three_points_axis270.txt", "points_axis270.txt", kSelection, {u"CheckBox7=1"}},
    {"narrow_first_gap.txt", "narrow_outside_arrows.txt", kSelection, {u"CheckBox7=1"}},
    {"narrow_first_gap.txt", "narrow_outside_arrows_no_overshoot.txt", kSelection, {u"CheckBox7=1", u"Edit9=0"}},
    {"narrow_first_gap.txt", "narrow_slashes.txt", kSelection, {u"CheckBox7=1", u"RadioGroup3=1"}},
    {"narrow_first_gap.txt", "narrow_dots.txt", kSelection, {u"CheckBox7=1", u"RadioGroup3=2"}},
    {"tiny_first_gap.txt", "tiny_gap_without_text.txt", kSelection, {u"CheckBox7=1", u"RadioGroup3=2"}},
    {"walls.txt", "walls_near_ends.txt", kSelection, {u"CheckBox5=1"}},
    {"walls.txt", "walls_far_ends.txt", kSelection, {u"CheckBox6=1"}},
    {"walls.txt", "walls_centres_and_arc_ends.txt", kSelection, {u"CheckBox8=1", u"CheckBox9=1"}},
    {"indicated_points.txt", "indicated_points_axis90.txt", kIndicated, {u"CheckBox7=1"}},
    // A height point beside a column of points: the automatic direction stacks vertically.
    {"column_height_point_beside.txt", "column_automatic_vertical.txt", kSelection, {u"CheckBox7=1", u"ComboBox6=2"}},
    {"current_attributes_sjis.txt", "full_width_prefix_suffix_sjis.txt", kSelection, {u"CheckBox7=1", u"CheckBox1=1", u"CheckBox2=1", u"CheckBox3=1", u"Edit2=L=", u"Edit3=(参考)", u"ComboBox4=1", u"RadioGroup1=1"}},
};

TEST(GoldenAnswers, EachRunWritesItsCheckedAnswer) {
  for (const GoldenCase& c : kCases) {
    StatusLog status;
    EXPECT_EQ(AnswerOf(c, status), ReadBytes(kDataDir / "answers" / c.answer)) << c.answer;
  }
}

TEST(GoldenAnswers, TooFewPointsSavesNothing) {
  const std::filesystem::path answer = std::filesystem::temp_directory_path() / "ruvodim_no_answer.txt";
  std::filesystem::remove(answer);
  TJGdata jg;
  jg.OpenTempFile(PathText(kDataDir / "single_point.txt"));
  jg.S_Init();
  StatusLog status;
  EXPECT_EQ(RunAndSave(jg, ValuesWith({u"CheckBox7=1"}), kSelection, status, PathText(answer)).outcome,
            DimRunOutcome::kTooFewPoints);
  EXPECT_FALSE(std::filesystem::exists(answer));
  EXPECT_EQ(jg.t_MemN, 0);
  EXPECT_EQ(status.shown.back(), u"取得した点の数のチェック中です");
}

TEST(GoldenAnswers, StatusTextsInOrder) {
  StatusLog status;
  AnswerOf(kCases[0], status);
  EXPECT_EQ(status.shown, (std::vector<std::u16string>{u"点データの取得中です", u"取得した点データの並替え処理中です",
                                                       u"取得した点の数のチェック中です", u"処理中です",
                                                       u"ファイル生成中です"}));
}

}  // namespace
