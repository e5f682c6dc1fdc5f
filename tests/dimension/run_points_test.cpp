// Points measured for one run and kept for the next: the next run draws what a fresh one
// would, whether the settings changed the points (they are measured again) or not (they
// are used again).
#include "dimension/run_points.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings_capture.h"
#include "dimension/dim_output.h"
#include "exchange/jg_data.h"
#include "support/golden_cases.h"

namespace {

class NoStatus final : public DimStatusSink {
 public:
  void ShowStatus(std::u16string_view) override {}
};

struct RunOf {
  DimRunOutcome outcome;
  std::string answer;  // the bytes it writes; empty when it draws nothing
};

RunOf LaidOut(const char* input, PointSource source, const DimSettings& settings, MeasuredPoints& measured) {
  TJGdata jg;
  jg.OpenTempFile((kGoldenDataDir / input).u16string());
  jg.S_Init();
  DimOutput stack;
  NoStatus silent;
  const DimRunOutcome outcome = LayOutDimensions(jg, settings, source, silent, measured, stack);
  if (outcome != DimRunOutcome::kDrawn) return {outcome, ""};
  WriteDimensions(jg, stack);
  return {outcome, jg.AnswerBytes()};
}

TEST(RunPoints, AKeptMeasurementDrawsWhatAFreshOneDraws) {
  constexpr PointSource kSelection = PointSource::kSelection;
  constexpr PointSource kIndicated = PointSource::kIndicatedPoints;
  const struct {
    const char* input;
    PointSource first_source;
    std::vector<const char16_t*> first;
    PointSource next_source;
    std::vector<const char16_t*> next;
  } rows[] = {
      {"walls.txt", kSelection, {u"CheckBox5=1"}, kSelection, {u"CheckBox6=1"}},
      {"walls.txt", kSelection, {u"CheckBox5=1"}, kSelection, {u"CheckBox5=1", u"Edit10=20", u"ComboBox1=4", u"Edit5=0"}},
      {"walls.txt", kSelection, {u"CheckBox8=1"}, kSelection, {u"CheckBox8=1", u"CheckBox9=1"}},
      {"walls.txt", kSelection, {u"CheckBox8=1", u"CheckBox9=1"}, kSelection, {u"CheckBox9=1"}},
      {"three_points.txt", kSelection, {u"CheckBox7=1"}, kSelection, {u"CheckBox5=1"}},
      {"three_points.txt", kSelection, {u"CheckBox5=1"}, kSelection, {u"CheckBox7=1", u"CheckBox4=1"}},
      {"indicated_points.txt", kSelection, {u"CheckBox7=1"}, kIndicated, {u"CheckBox7=1"}},
      {"indicated_points.txt", kIndicated, {}, kSelection, {u"CheckBox7=1"}},
      {"indicated_points.txt", kIndicated, {}, kIndicated, {u"CheckBox6=1", u"RadioGroup3=2"}},
      // The direction turns the frame the points are measured in; distances do not.
      {"walls.txt", kSelection, {u"CheckBox5=1"}, kSelection, {u"CheckBox5=1", u"ComboBox6=1"}},
      {"walls.txt", kSelection, {u"CheckBox5=1", u"ComboBox6=1"}, kSelection,
       {u"CheckBox5=1", u"ComboBox6=1", u"Edit10=20", u"Edit6=0"}},
      {"walls.txt", kSelection, {u"CheckBox5=1", u"ComboBox6=2"}, kSelection, {u"CheckBox5=1"}},
      {"walls.txt", kSelection, {u"CheckBox5=1", u"ComboBox6=1"}, kSelection, {u"CheckBox5=1", u"ComboBox6=2"}},
      {"indicated_points.txt", kIndicated, {u"ComboBox6=1"}, kIndicated, {u"ComboBox6=0", u"Edit4=3"}},
  };
  for (const auto& row : rows) {
    MeasuredPoints kept;
    LaidOut(row.input, row.first_source, CaptureDimSettings(GoldenValues(row.first)), kept);
    const DimSettings next = CaptureDimSettings(GoldenValues(row.next));
    MeasuredPoints fresh;
    const RunOf expected = LaidOut(row.input, row.next_source, next, fresh);
    const RunOf again = LaidOut(row.input, row.next_source, next, kept);
    EXPECT_EQ(again.outcome, expected.outcome) << row.input;
    EXPECT_EQ(again.answer, expected.answer) << row.input;
    EXPECT_TRUE(kept.AreFor(PointSettingsOf(next, row.next_source))) << row.input;
  }
}

// A direction the list does not have is the axis's, as the run takes it.
TEST(RunPoints, ADirectionBeyondTheListMeasuresAlongTheAxis) {
  DimSettings beyond;
  beyond.direction = 7;
  EXPECT_TRUE(PointSettingsOf(beyond, PointSource::kSelection) == PointSettingsOf(DimSettings{}, PointSource::kSelection));
  DimSettings across;
  across.direction = 1;
  EXPECT_FALSE(PointSettingsOf(across, PointSource::kSelection) == PointSettingsOf(DimSettings{}, PointSource::kSelection));
}

// The boxes of a range selection are no part of measuring indicated points.
TEST(RunPoints, IndicatedPointsTakeNoPointBox) {
  DimSettings boxes;
  boxes.take_near_ends = boxes.take_centres = true;
  EXPECT_TRUE(PointSettingsOf(boxes, PointSource::kIndicatedPoints) ==
              PointSettingsOf(DimSettings{}, PointSource::kIndicatedPoints));
  EXPECT_FALSE(PointSettingsOf(boxes, PointSource::kSelection) == PointSettingsOf(DimSettings{}, PointSource::kSelection));
}

}  // namespace
