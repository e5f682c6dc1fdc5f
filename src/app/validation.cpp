#include "app/validation.h"

#include "util/number_text.h"

namespace {

ValidationFailure Fail(ControlId control, const char16_t* message) { return {control, message}; }

}  // namespace

std::optional<ValidationFailure> ValidateForOk(const DialogValues& v) {
  auto number = [](const std::u16string& text) { return StrToFloatZ(text); };
  if (v.ComboBox1 < 0) return Fail(ControlId::ComboBox1, u"始点側の端点・矢印を指定して下さい");
  if (v.ComboBox2 < 0) return Fail(ControlId::ComboBox2, u"終点側の端点・矢印を指定して下さい");
  if (!(number(v.Edit1) > 0)) return Fail(ControlId::Edit1, u"端点（点マーカ）の倍率を指定して下さい");
  if (!(number(v.Edit7) > 0 && number(v.Edit7) <= 1000)) return Fail(ControlId::Edit7, u"矢印の長さを入力して下さい");
  if (!(number(v.Edit8) > 0 && number(v.Edit8) < 180)) return Fail(ControlId::Edit8, u"矢印の角度を入力して下さい");
  if (v.ComboBox3 < 0) return Fail(ControlId::ComboBox3, u"寸法値の文字種類を指定して下さい");
  if (v.ComboBox4 < 0) return Fail(ControlId::ComboBox4, u"寸法値の精度を指定して下さい");
  if (v.ComboBox5 < 0) return Fail(ControlId::ComboBox5, u"寸法値の丸め方法を指定して下さい");
  if (v.RadioGroup1 < 0) {
    return Fail(ControlId::RadioGroup1, u"寸法値の小数点以下０表示を無しか有りか指定して下さい");
  }
  if (v.RadioGroup2 < 0) return Fail(ControlId::RadioGroup2, u"寸法値の単位をmmかｍか指定して下さい");
  // The blank before "を" in the next three is an ideographic space.
  if (!(number(v.Edit5) >= 0)) return Fail(ControlId::Edit5, u"計測点と寸法補助線の距離\u3000を入力して下さい");
  if (!(number(v.Edit6) >= 0)) return Fail(ControlId::Edit6, u"寸法補助線のはみ出し距離\u3000を入力して下さい");
  if (!(number(v.Edit9) >= 0)) return Fail(ControlId::Edit9, u"逆矢印の寸法はみだし距離\u3000を入力して下さい");
  if (!(number(v.Edit10) >= 0)) return Fail(ControlId::Edit10, u"寸法線の間隔を入力して下さい");
  return std::nullopt;
}
