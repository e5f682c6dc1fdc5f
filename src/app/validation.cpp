#include "app/validation.h"

#include <cmath>

#include "app/dialog_number.h"

namespace {

ValidationFailure Fail(ControlId control, std::u16string_view message) { return {control, std::u16string(message)}; }

// A number box: its message, whose first line is the box's own and whose second says the
// range, the unit and how to type the number (half-width: a full-width "５" is no number).
// The blank before "を" in the messages of Edit5, Edit6 and Edit9 is an ideographic space.
struct NumberBox {
  std::u16string DialogValues::*text;
  ControlId control;
  std::u16string_view first_line;
  std::u16string_view how_to;
};

constexpr std::u16string_view kDistanceHowTo = u"0以上の数値を半角で入力して下さい（図寸mm）";

constexpr NumberBox kMarkerScale{&DialogValues::Edit1, ControlId::Edit1, u"端点（点マーカ）の倍率を指定して下さい",
                                 u"0より大きい数値を半角で入力して下さい"};
constexpr NumberBox kArrowLength{&DialogValues::Edit7, ControlId::Edit7, u"矢印の長さを入力して下さい",
                                 u"0より大きく1000以下の数値を半角で入力して下さい（図寸mm）"};
constexpr NumberBox kArrowAngle{&DialogValues::Edit8, ControlId::Edit8, u"矢印の角度を入力して下さい",
                                u"0より大きく180未満の数値を半角で入力して下さい（°）"};
constexpr NumberBox kClearance{&DialogValues::Edit5, ControlId::Edit5, u"計測点と寸法補助線の距離\u3000を入力して下さい",
                               kDistanceHowTo};
constexpr NumberBox kOvershoot{&DialogValues::Edit6, ControlId::Edit6, u"寸法補助線のはみ出し距離\u3000を入力して下さい",
                               kDistanceHowTo};
constexpr NumberBox kReverseOvershoot{&DialogValues::Edit9, ControlId::Edit9,
                                      u"逆矢印の寸法はみだし距離\u3000を入力して下さい", kDistanceHowTo};
constexpr NumberBox kPitch{&DialogValues::Edit10, ControlId::Edit10, u"寸法線の間隔を入力して下さい", kDistanceHowTo};
constexpr NumberBox kTextDistance{&DialogValues::Edit4, ControlId::Edit4, u"寸法値と水平線との距離を入力して下さい",
                                  u"数値を半角で入力して下さい（図寸mm、マイナスも可）"};

ValidationFailure Fail(const NumberBox& box, std::u16string_view second_line) {
  std::u16string message(box.first_line);
  message += u'\n';
  message += second_line;
  return {box.control, message};
}

// Whether the number in the box passes its check. A text that is not a number ("abc",
// "1,5", "5mm") fails every check: read as 0 it would pass the checks that allow 0 and stack
// every dimension line on the first one, without a word and in every later run. So does a
// number too large for a double ("1e999", "-1e999"), whichever its sign: the run could only
// receive it as 0 or as infinity, neither of which is what the drafter typed.
template <class Check>
bool Within(const DialogValues& values, const NumberBox& box, Check passes) {
  const std::optional<double> number = DialogNumber(values.*box.text);
  return number && passes(*number);
}

// The boxes whose number the run multiplies by the current layer group's scale (the marker
// scale through the markers' size; the arrow angle never is), in the order of their own
// checks.
constexpr const NumberBox* kScaledBoxes[] = {
    &kMarkerScale, &kArrowLength, &kClearance, &kOvershoot, &kReverseOvershoot, &kPitch, &kTextDistance,
};

bool TakesAPointKind(const DialogValues& v) {
  return v.CheckBox5 || v.CheckBox6 || v.CheckBox7 || v.CheckBox8 || v.CheckBox9;
}

}  // namespace

std::optional<ValidationFailure> ValidateForOk(const DialogValues& v, const OkContext& context) {
  auto positive = [](double x) { return x > 0; };
  auto not_negative = [](double x) { return x >= 0; };
  auto arrow_length = [](double x) { return x > 0 && x <= 1000; };
  auto arrow_angle = [](double x) { return x > 0 && x < 180; };
  if (v.ComboBox1 < 0) return Fail(ControlId::ComboBox1, u"始点側の端点・矢印を指定して下さい");
  if (v.ComboBox2 < 0) return Fail(ControlId::ComboBox2, u"終点側の端点・矢印を指定して下さい");
  if (!Within(v, kMarkerScale, positive)) return Fail(kMarkerScale, kMarkerScale.how_to);
  if (!Within(v, kArrowLength, arrow_length)) return Fail(kArrowLength, kArrowLength.how_to);
  if (!Within(v, kArrowAngle, arrow_angle)) return Fail(kArrowAngle, kArrowAngle.how_to);
  if (v.ComboBox3 < 0) return Fail(ControlId::ComboBox3, u"寸法値の文字種類を指定して下さい");
  if (v.ComboBox4 < 0) return Fail(ControlId::ComboBox4, u"寸法値の精度を指定して下さい");
  if (v.ComboBox5 < 0) return Fail(ControlId::ComboBox5, u"寸法値の丸め方法を指定して下さい");
  if (v.RadioGroup1 < 0) {
    return Fail(ControlId::RadioGroup1, u"寸法値の小数点以下０表示を無しか有りか指定して下さい");
  }
  if (v.RadioGroup2 < 0) return Fail(ControlId::RadioGroup2, u"寸法値の単位をmmかｍか指定して下さい");
  for (const NumberBox* box : {&kClearance, &kOvershoot, &kReverseOvershoot, &kPitch}) {
    if (!Within(v, *box, not_negative)) return Fail(*box, box->how_to);
  }
  // Any number will do for the text's distance from its line (a negative one puts the
  // text on the other side); only a text that is no number is refused.
  if (!Within(v, kTextDistance, [](double) { return true; })) return Fail(kTextDistance, kTextDistance.how_to);
  // A range selection with no kind of point to take can only end in "too few points", after
  // the drafter's selection is gone; the dialog stays open instead, the selection with it.
  if (context.source == PointSource::kSelection && !TakesAPointKind(v)) {
    return Fail(ControlId::CheckBox5, kNoPointKindMessage);
  }
  // A number that overflows at the drawing's scale cannot be drawn, rather than the run
  // refusing after the dialog has closed. The box's value passed its own range, so its own
  // message would blame the wrong thing: the too-large message names the scale, and the
  // focus shows the box.
  for (const NumberBox* box : kScaledBoxes) {
    if (!std::isfinite(DialogNumberOrZero(v.*box->text) * context.scale)) return Fail(box->control, kTooLargeMessage);
  }
  return std::nullopt;
}
