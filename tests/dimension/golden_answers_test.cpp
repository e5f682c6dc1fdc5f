// Whole runs on small exchange files, compared byte for byte with answers checked by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/run_and_save.h"
#include "exchange/jg_data.h"
#include "support/golden_cases.h"
#include "support/test_files.h"
#include "util/utf.h"

namespace {

const std::filesystem::path& kDataDir = kGoldenDataDir;

class StatusLog : public DimStatusSink {
 public:
  // Stores its own copy of the text, because a view does not keep the characters alive.
  void ShowStatus(std::u16string_view text) override { shown.emplace_back(text); }
  std::vector<std::u16string> shown;
};

std::u16string PathText(const std::filesystem::path& path) { return path.u16string(); }

// Runs the case as the dialog program does and returns the bytes of the answer file.
std::string AnswerOf(const GoldenCase& c, StatusLog& status) {
  const std::filesystem::path answer = std::filesystem::temp_directory_path() / "ruvodim_golden_answer.txt";
  // Clears what an earlier run may have left, so the bytes read below cannot come from an old
  // answer.
  std::filesystem::remove(answer);
  TJGdata jg;
  jg.OpenTempFile(PathText(kDataDir / c.input));
  jg.S_Init();
  // A different outcome is recorded as a failure without stopping, so the comparison of the bytes
  // still runs.
  EXPECT_EQ(RunAndSave(jg, GoldenValues(c.sets), c.source, status, PathText(answer)).outcome, DimRunOutcome::kDrawn);
  std::string bytes = ReadBytes(answer);
  std::filesystem::remove(answer);
  return bytes;
}

constexpr PointSource kSelection = PointSource::kSelection;

TEST(GoldenAnswers, EachRunWritesItsCheckedAnswer) {
  // The log is made anew for each case, and the answer's file name labels a mismatch.
  for (const GoldenCase& c : kGoldenCases) {
    StatusLog status;
    EXPECT_EQ(AnswerOf(c, status), ReadBytes(kDataDir / "answers" / c.answer)) << c.answer;
  }
}

TEST(GoldenAnswers, TooFewPointsSavesNothing) {
  const std::filesystem::path answer = std::filesystem::temp_directory_path() / "ruvodim_no_answer.txt";
  // Without this, a leftover file would make the check that nothing was saved fail.
  std::filesystem::remove(answer);
  TJGdata jg;
  jg.OpenTempFile(PathText(kDataDir / "single_point.txt"));
  jg.S_Init();
  StatusLog status;
  EXPECT_EQ(RunAndSave(jg, GoldenValues({u"CheckBox7=1"}), kSelection, status, PathText(answer)).outcome,
            DimRunOutcome::kTooFewPoints);
  EXPECT_FALSE(std::filesystem::exists(answer));
  // Besides the missing file, no output line may remain in the exchange data either.
  EXPECT_EQ(jg.t_MemN, 0);
  // The check of the point count is the last status shown; the texts for processing and for
  // writing the file, which a full run shows next, must not follow.
  EXPECT_EQ(status.shown.back(), u"取得した点の数のチェック中です");
}

TEST(GoldenAnswers, StatusTextsInOrder) {
  StatusLog status;
  // The returned bytes are ignored here; the run serves to fill the log, whose five texts must
  // match in number and order.
  AnswerOf(kGoldenCases[0], status);
  EXPECT_EQ(status.shown, (std::vector<std::u16string>{u"点データの取得中です", u"取得した点データの並替え処理中です",
                                                       u"取得した点の数のチェック中です", u"処理中です",
                                                       u"ファイル生成中です"}));
}

}  // namespace
