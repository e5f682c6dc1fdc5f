// What OK does when fewer than two points would remain: which change of the dialog it points
// to, and what it says.
#include "app/too_few_points.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "exchange/jg_data.h"
#include "util/utf.h"

namespace {

// The line feeds on both sides belong to it, because in the kept-open message this sentence stands
// between what was found and what to change.
constexpr std::u16string_view kNeedTwo = u"\n寸法線を作図するには計測点が２つ以上必要です。\n";

struct Case {
  const char* what;
  const char* drawing;  // the exchange file's lines
  PointSource source;
  // CheckBox6 and CheckBox9 are not set by the cases and keep their unticked default.
  bool points, centres, near_ends;  // CheckBox7, CheckBox8, CheckBox5
  // 0 measures along the axis, 1 across it, 2 chooses automatically.
  int direction;                    // ComboBox6
  std::optional<ControlId> focus;   // nullopt: OK closes
  // The % marks where kNeedTwo goes; nullptr when OK closes.
  const char16_t* message;          // when kept open
};

// Two points draw only if they differ along the measured direction. Points (0, 0) and (0, 10) both
// lie at 0 along the axis, but at 0 and 10 across it, so changing the direction helps. With a
// point at (0, 0) and an unticked circle centre at (0, 10), neither change is enough alone: the
// centre must be taken and the direction turned, and the focus goes to the box. Where no change
// gives two, as with a circle centred on the only point, OK closes.
TEST(TooFewPoints, OkPointsToTheChangeThatGivesTwo) {
  constexpr PointSource kSelection = PointSource::kSelection;
  constexpr PointSource kIndicated = PointSource::kIndicatedPoints;
  const Case cases[] = {
      {"another box: the walls' ends besides the one marker", "hp1 0 -20\n0 0 100 0\npt 50 0 1 0 3\n", kSelection,
       true, false, false, 0, ControlId::CheckBox5,
       u"取得できた計測点は1点です。%「範囲選択時の取得する点」で計測する点を増やして下さい。"},
      {"the other direction: a column of points", "hp1 -20 5\npt 0 0\npt 0 10\n", kSelection, true, false, false, 0,
       ControlId::ComboBox6,
       u"取得できた計測点は2点ですが、寸法の方向にはどれも同じ位置です。%「寸法の方向」を「軸角と直交」に変えて下さい。"},
      {"across the axis, a row of points", "hp1 5 -20\npt 0 0\npt 10 0\n", kSelection, true, false, false, 1,
       ControlId::ComboBox6,
       u"取得できた計測点は2点ですが、寸法の方向にはどれも同じ位置です。%「寸法の方向」を「軸角の方向」に変えて下さい。"},
      {"automatic across a row, the height point beside it", "hp1 -20 0\npt 0 0\npt 10 0\n", kSelection, true, false,
       false, 2, ControlId::ComboBox6,
       u"取得できた計測点は2点ですが、寸法の方向にはどれも同じ位置です。%「寸法の方向」を「軸角の方向」に変えて下さい。"},
      {"both: a point and a circle's centre in a column", "hp1 -20 5\npt 0 0\nci 0 10 3\n", kSelection, true, false,
       false, 0, ControlId::CheckBox5,
       u"取得できた計測点は1点です。%「範囲選択時の取得する点」で計測する点を増やし、「寸法の方向」を「軸角と直交」に変えて下さい。"},
      {"nothing: one point", "hp1 0 -20\npt 10 0\nci 10 0 5\n", kSelection, true, true, true, 0, std::nullopt, nullptr},
      {"nothing: no entity", "hp1 0 -20\n", kSelection, true, true, true, 2, std::nullopt, nullptr},
      {"two points draw", "hp1 0 -20\npt 0 0\npt 10 0\n", kSelection, true, false, false, 0, std::nullopt, nullptr},
      {"indicated in a column: the direction, never a box", "hp1 -20 5\nhp2 0 0\nhp3 0 10\npt 50 0\n", kIndicated,
       false, false, false, 0, ControlId::ComboBox6,
       u"指示された計測点は2点ですが、寸法の方向にはどれも同じ位置です。%「寸法の方向」を「軸角と直交」に変えて下さい。"},
      {"indicated, one point", "hp1 -20 5\nhp2 0 0\npt 50 0\npt 60 0\n", kIndicated, true, false, false, 0,
       std::nullopt, nullptr},
      {"a point that overflows: the run says so", "hk 45\nhp1 0 -5\npt 0 0\npt 1.7e308 1.7e308\n", kSelection, true,
       false, false, 0, std::nullopt, nullptr},
  };
  for (const Case& c : cases) {
    TJGdata jg;
    jg.LoadBytes(c.drawing);
    DialogValues values;
    values.ComboBox3 = 0;
    values.CheckBox7 = c.points;
    values.CheckBox8 = c.centres;
    values.CheckBox5 = c.near_ends;
    values.ComboBox6 = c.direction;
    const std::optional<KeptOpen> open = KeepOpenForTooFewPoints(jg, values, c.source);
    // Stops the test on a mismatch, since the lines below dereference both optionals.
    ASSERT_EQ(open.has_value(), c.focus.has_value()) << c.what;
    // Has to come before the message is built: these cases hold a null message, which cannot
    // initialise a string.
    if (!open) continue;
    EXPECT_EQ(open->focus, *c.focus) << c.what;
    std::u16string want = c.message;
    // Replaces the one % of the message; without one, find gives npos and replace throws.
    want.replace(want.find(u'%'), 1, kNeedTwo);
    EXPECT_EQ(open->message, want) << c.what << "\n" << Utf16ToUtf8(open->message);
  }
}

// The run's own message says how many points came, selected or indicated.
TEST(TooFewPoints, TheRunsMessageCountsThePoints) {
  struct Row {
    const char* drawing;
    PointSource source;
    const char16_t* first_line;
  };
  // The third row counts 2 although both points lie at 10 along the axis: the number is of points
  // taken, not of distinct positions.
  const Row rows[] = {
      {"hp1 0 -20\npt 10 0\n", PointSource::kSelection, u"取得できた計測点は1点です。"},
      {"hp1 0 -20\n", PointSource::kSelection, u"取得できた計測点は0点です。"},
      {"hp1 0 -20\npt 10 0\npt 10 5\n", PointSource::kSelection,
       u"取得できた計測点は2点ですが、寸法の方向にはどれも同じ位置です。"},
      {"hp1 0 -20\nhp2 10 0\n", PointSource::kIndicatedPoints, u"指示された計測点は1点です。"},
  };
  for (const Row& row : rows) {
    TJGdata jg;
    jg.LoadBytes(row.drawing);
    DialogValues values;
    // Lets the selection rows take their pt points; the direction stays at its default, along the
    // axis.
    values.CheckBox7 = true;
    // The second sentence is spelled out because this text ends without the line feed that
    // kNeedTwo carries.
    EXPECT_EQ(TooFewPointsText(jg, values, row.source),
              std::u16string(row.first_line) + u"\n寸法線を作図するには計測点が２つ以上必要です。")
        << row.drawing;
  }
}

}  // namespace
