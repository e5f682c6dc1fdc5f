#include "app/validation.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/settings_capture.h"
#include "util/utf.h"

namespace {

// The dialog's defaults with a text type and a kind of point chosen: every check passes.
DialogValues Passing() {
  DialogValues values;
  values.ComboBox3 = 0;
  values.CheckBox5 = true;
  return values;
}

// OK in a range selection at scale 1.
std::optional<ValidationFailure> ValidateForOk(const DialogValues& values) { return ValidateForOk(values, OkContext{}); }

struct Case {
  const char* what;
  std::function<void(DialogValues&)> change;
  ControlId control;
  std::u16string message;
};

// The second lines of the number boxes' messages.
const std::u16string kPositive = u"\n0より大きい数値を半角で入力して下さい";
const std::u16string kUpTo1000 = u"\n0より大きく1000以下の数値を半角で入力して下さい（図寸mm）";
const std::u16string kBelow180 = u"\n0より大きく180未満の数値を半角で入力して下さい（°）";
const std::u16string kNotNegative = u"\n0以上の数値を半角で入力して下さい（図寸mm）";
const std::u16string kAnyNumber = u"\n数値を半角で入力して下さい（図寸mm、マイナスも可）";

}  // namespace

TEST(Validation, DefaultsWithATextTypeAndAPointKindPass) { EXPECT_FALSE(ValidateForOk(Passing()).has_value()); }

TEST(Validation, TheFirstFailingCheckNamesItsControlAndMessage) {
  const Case cases[] = {
      {"no start marker", [](DialogValues& v) { v.ComboBox1 = -1; }, ControlId::ComboBox1, u"始点側の端点・矢印を指定して下さい"},
      {"no end marker", [](DialogValues& v) { v.ComboBox2 = -1; }, ControlId::ComboBox2, u"終点側の端点・矢印を指定して下さい"},
      {"scale 0", [](DialogValues& v) { v.Edit1 = u"0"; }, ControlId::Edit1, u"端点（点マーカ）の倍率を指定して下さい" + kPositive},
      {"scale text", [](DialogValues& v) { v.Edit1 = u"abc"; }, ControlId::Edit1, u"端点（点マーカ）の倍率を指定して下さい" + kPositive},
      {"length 0", [](DialogValues& v) { v.Edit7 = u"0"; }, ControlId::Edit7, u"矢印の長さを入力して下さい" + kUpTo1000},
      {"length 1000.5", [](DialogValues& v) { v.Edit7 = u"1000.5"; }, ControlId::Edit7, u"矢印の長さを入力して下さい" + kUpTo1000},
      {"angle 180", [](DialogValues& v) { v.Edit8 = u"180"; }, ControlId::Edit8, u"矢印の角度を入力して下さい" + kBelow180},
      {"no text type", [](DialogValues& v) { v.ComboBox3 = -1; }, ControlId::ComboBox3, u"寸法値の文字種類を指定して下さい"},
      {"no precision", [](DialogValues& v) { v.ComboBox4 = -1; }, ControlId::ComboBox4, u"寸法値の精度を指定して下さい"},
      {"no rounding", [](DialogValues& v) { v.ComboBox5 = -1; }, ControlId::ComboBox5, u"寸法値の丸め方法を指定して下さい"},
      {"no zeros", [](DialogValues& v) { v.RadioGroup1 = -1; }, ControlId::RadioGroup1,
       u"寸法値の小数点以下０表示を無しか有りか指定して下さい"},
      {"no unit", [](DialogValues& v) { v.RadioGroup2 = -1; }, ControlId::RadioGroup2, u"寸法値の単位をmmかｍか指定して下さい"},
      {"clearance", [](DialogValues& v) { v.Edit5 = u"-0.1"; }, ControlId::Edit5, u"計測点と寸法補助線の距離\u3000を入力して下さい" + kNotNegative},
      {"overshoot", [](DialogValues& v) { v.Edit6 = u"-1"; }, ControlId::Edit6, u"寸法補助線のはみ出し距離\u3000を入力して下さい" + kNotNegative},
      {"reverse", [](DialogValues& v) { v.Edit9 = u"-1"; }, ControlId::Edit9, u"逆矢印の寸法はみだし距離\u3000を入力して下さい" + kNotNegative},
      {"pitch", [](DialogValues& v) { v.Edit10 = u"-1"; }, ControlId::Edit10, u"寸法線の間隔を入力して下さい" + kNotNegative},
      {"text distance", [](DialogValues& v) { v.Edit4 = u"abc"; }, ControlId::Edit4, u"寸法値と水平線との距離を入力して下さい" + kAnyNumber},
      {"order: step 14 before 15", [](DialogValues& v) { v.Edit10 = u"-1"; v.Edit4 = u"abc"; }, ControlId::Edit10,
       u"寸法線の間隔を入力して下さい" + kNotNegative},
      {"order: step 1 before 6", [](DialogValues& v) { v.ComboBox1 = -1; v.ComboBox3 = -1; }, ControlId::ComboBox1,
       u"始点側の端点・矢印を指定して下さい"},
      {"order: step 5 before 6", [](DialogValues& v) { v.Edit8 = u"0"; v.ComboBox3 = -1; }, ControlId::Edit8,
       u"矢印の角度を入力して下さい" + kBelow180},
  };
  for (const Case& c : cases) {
    DialogValues values = Passing();
    c.change(values);
    auto failure = ValidateForOk(values);
    ASSERT_TRUE(failure.has_value()) << c.what;
    EXPECT_EQ(failure->control, c.control) << c.what;
    EXPECT_EQ(failure->message, c.message) << c.what;
  }
}

// A number too large for a double fails every check that bounds its field, whichever way
// the bound goes: it is no usable value, not 0 (as the exchange file reads it) and not
// infinity.
TEST(Validation, ANumberTooLargeForADoubleIsOutOfRange) {
  const struct {
    std::u16string DialogValues::*field;
    ControlId control;
    std::u16string message;
  } bounded[] = {
      {&DialogValues::Edit1, ControlId::Edit1, u"端点（点マーカ）の倍率を指定して下さい" + kPositive},
      {&DialogValues::Edit7, ControlId::Edit7, u"矢印の長さを入力して下さい" + kUpTo1000},
      {&DialogValues::Edit8, ControlId::Edit8, u"矢印の角度を入力して下さい" + kBelow180},
      {&DialogValues::Edit5, ControlId::Edit5, u"計測点と寸法補助線の距離\u3000を入力して下さい" + kNotNegative},
      {&DialogValues::Edit6, ControlId::Edit6, u"寸法補助線のはみ出し距離\u3000を入力して下さい" + kNotNegative},
      {&DialogValues::Edit9, ControlId::Edit9, u"逆矢印の寸法はみだし距離\u3000を入力して下さい" + kNotNegative},
      {&DialogValues::Edit10, ControlId::Edit10, u"寸法線の間隔を入力して下さい" + kNotNegative},
  };
  for (const auto& b : bounded) {
    for (const char16_t* text : {u"1e999", u"-1e999", u" 1E400"}) {
      DialogValues values = Passing();
      values.*b.field = text;
      const auto failure = ValidateForOk(values);
      ASSERT_TRUE(failure.has_value()) << Utf16ToUtf8(b.message) << " " << Utf16ToUtf8(text);
      EXPECT_EQ(failure->control, b.control) << Utf16ToUtf8(text);
      EXPECT_EQ(failure->message, b.message) << Utf16ToUtf8(text);
    }
  }
  // The largest double itself is a number like any other.
  DialogValues values = Passing();
  values.Edit5 = u"1.7976931348623157e308";
  values.Edit4 = u"-1.7976931348623157e308";
  EXPECT_FALSE(ValidateForOk(values).has_value());
}

// A box whose text is no number fails its own check, with its message, even where 0 would
// pass (read as 0, "5mm" in 寸法線の間隔 stacked every dimension line on the first one).
// Blanks around a number, which nobody sees, are no part of it, in the check and in the run.
TEST(Validation, ATextThatIsNoNumberFailsItsBoxsCheck) {
  const struct {
    std::u16string DialogValues::*field;
    ControlId control;
  } boxes[] = {
      {&DialogValues::Edit1, ControlId::Edit1}, {&DialogValues::Edit7, ControlId::Edit7},
      {&DialogValues::Edit8, ControlId::Edit8}, {&DialogValues::Edit5, ControlId::Edit5},
      {&DialogValues::Edit6, ControlId::Edit6}, {&DialogValues::Edit9, ControlId::Edit9},
      {&DialogValues::Edit10, ControlId::Edit10}, {&DialogValues::Edit4, ControlId::Edit4},
  };
  for (const auto& box : boxes) {
    for (const char16_t* text : {u"abc", u"５", u"1,5", u"5mm", u"5 5", u"", u"\u3000", u"1e999"}) {
      DialogValues values = Passing();
      values.*box.field = text;
      const auto failure = ValidateForOk(values);
      ASSERT_TRUE(failure.has_value()) << Utf16ToUtf8(ControlName(box.control)) << " " << Utf16ToUtf8(text);
      EXPECT_EQ(failure->control, box.control) << Utf16ToUtf8(text);
    }
    for (const char16_t* text : {u"5 ", u" 5", u"\t5\u3000", u"5.", u".5e1"}) {
      DialogValues values = Passing();
      values.*box.field = text;
      EXPECT_FALSE(ValidateForOk(values).has_value()) << Utf16ToUtf8(ControlName(box.control)) << " " << Utf16ToUtf8(text);
    }
  }
  DialogValues values = Passing();
  values.Edit10 = u"7 ";
  values.Edit4 = u"\u3000-1.5";
  const DimSettings settings = CaptureDimSettings(values);
  EXPECT_EQ(settings.line_pitch, 7);
  EXPECT_EQ(settings.text_distance, -1.5);
}

TEST(Validation, BoundsAndUncheckedFields) {
  const std::function<void(DialogValues&)> passing[] = {
      [](DialogValues& v) { v.Edit7 = u"1000"; },
      [](DialogValues& v) { v.Edit8 = u"179.9"; },
      [](DialogValues& v) { v.Edit1 = u"0.01"; },
      [](DialogValues& v) { v.Edit5 = u"0"; },
      [](DialogValues& v) { v.Edit4 = u"-3"; },  // any number
      [](DialogValues& v) { v.Edit10 = u"0"; },
  };
  for (const auto& change : passing) {
    DialogValues values = Passing();
    change(values);
    EXPECT_FALSE(ValidateForOk(values).has_value());
  }
}

// A range selection with no kind of point ticked can give no point: OK stops after the
// fifteen checks, on the first box, instead of throwing the drafter's selection away.
// Measuring indicated points, the boxes play no part.
TEST(Validation, ARangeSelectionNeedsAKindOfPoint) {
  bool DialogValues::*const boxes[] = {&DialogValues::CheckBox5, &DialogValues::CheckBox6, &DialogValues::CheckBox7,
                                       &DialogValues::CheckBox8, &DialogValues::CheckBox9};
  DialogValues none = Passing();
  for (bool DialogValues::*box : boxes) none.*box = false;

  const auto failure = ValidateForOk(none, {PointSource::kSelection, 1});
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->control, ControlId::CheckBox5);
  EXPECT_EQ(failure->message, u"範囲選択時の取得する点を指定して下さい");
  EXPECT_FALSE(ValidateForOk(none, {PointSource::kIndicatedPoints, 1}).has_value());
  for (bool DialogValues::*box : boxes) {
    DialogValues one = none;
    one.*box = true;
    EXPECT_FALSE(ValidateForOk(one, {PointSource::kSelection, 1}).has_value());
  }

  // The fifteen come first, the last of them included.
  const Case earlier[] = {
      {"no text type", [](DialogValues& v) { v.ComboBox3 = -1; }, ControlId::ComboBox3, u"寸法値の文字種類を指定して下さい"},
      {"text distance", [](DialogValues& v) { v.Edit4 = u"abc"; }, ControlId::Edit4, u"寸法値と水平線との距離を入力して下さい" + kAnyNumber},
  };
  for (const Case& c : earlier) {
    DialogValues values = none;
    c.change(values);
    const auto first = ValidateForOk(values, {PointSource::kSelection, 1});
    ASSERT_TRUE(first.has_value()) << c.what;
    EXPECT_EQ(first->control, c.control) << c.what;
    EXPECT_EQ(first->message, c.message) << c.what;
  }
}

// A number the run multiplies by the current layer group's scale must stay finite there,
// or its lines and texts could not be drawn: OK names the box by its focus, after the check
// of the point boxes, with the message that names the scale. The box's own message would
// blame its value, which passed its own range (an arrow length of 3 at a layer group scale
// of 1e308 was once told to be entered anew). The same number passes at a smaller scale.
// The arrow angle is never scaled.
TEST(Validation, ANumberThatOverflowsAtTheScaleFailsItsBoxAsTooLarge) {
  const struct {
    const char* what;
    std::u16string DialogValues::*field;
    const char16_t* text;
    double scale;
    ControlId control;
  } rows[] = {
      {"marker scale", &DialogValues::Edit1, u"1e307", 100, ControlId::Edit1},
      {"arrow length", &DialogValues::Edit7, u"3", 1e308, ControlId::Edit7},
      {"clearance", &DialogValues::Edit5, u"1e307", 100, ControlId::Edit5},
      {"overshoot", &DialogValues::Edit6, u"1e307", 100, ControlId::Edit6},
      {"reverse", &DialogValues::Edit9, u"1e307", 100, ControlId::Edit9},
      {"pitch", &DialogValues::Edit10, u"1e308", 100, ControlId::Edit10},
      {"text distance", &DialogValues::Edit4, u"-1e307", 100, ControlId::Edit4},
  };
  for (const auto& row : rows) {
    DialogValues values = Passing();
    values.*row.field = row.text;
    const auto failure = ValidateForOk(values, {PointSource::kSelection, row.scale});
    ASSERT_TRUE(failure.has_value()) << row.what;
    EXPECT_EQ(failure->control, row.control) << row.what;
    EXPECT_EQ(failure->message, kTooLargeMessage) << row.what;
    EXPECT_FALSE(ValidateForOk(values, {PointSource::kSelection, 1}).has_value()) << row.what << " at 1:1";
  }
  DialogValues angle = Passing();
  angle.Edit8 = u"179";
  EXPECT_FALSE(ValidateForOk(angle, {PointSource::kSelection, 1e307}).has_value());

  // After the point boxes; among the boxes, in the order of their own checks.
  DialogValues both = Passing();
  both.Edit4 = u"1e307";
  both.Edit1 = u"1e307";
  EXPECT_EQ(ValidateForOk(both, {PointSource::kSelection, 100})->control, ControlId::Edit1);
  both.CheckBox5 = false;
  EXPECT_EQ(ValidateForOk(both, {PointSource::kSelection, 100})->control, ControlId::CheckBox5);
}

TEST(ControlNames, RoundTrip) {
  EXPECT_EQ(ControlIdFromName(u"Edit10"), ControlId::Edit10);
  EXPECT_EQ(ControlName(ControlId::CheckBox9), u"CheckBox9");
  EXPECT_FALSE(ControlIdFromName(u"Edit11").has_value());
}
