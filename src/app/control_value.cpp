/*
 * Turns a text into the value of one dialog control. SetControlValue picks the field and, for
 * lists and radio groups, the item count; the helper for that kind of control parses the text and
 * writes the field. Each helper checks the text before it assigns, so a refused text leaves the
 * values as they were. An index outside the item range is no refusal: it is mapped to a value the
 * control can hold.
 */
#include "app/control_value.h"

#include <optional>
#include <string>

#include "util/number_text.h"

namespace {

// Nine digits reach 999999999 at most, which fits a 32-bit int, so the conversion cannot overflow.
// Leading zeros count too: "0000000001" has ten digits and is refused.
constexpr std::size_t kMostIndexDigits = 9;

std::optional<int> ReadIndex(std::u16string_view text) {
  std::u16string_view digits = text;
  if (!digits.empty() && digits.front() == u'-') digits.remove_prefix(1);
  // A lone "-" is empty by now and is refused like an empty text.
  if (digits.empty() || digits.size() > kMostIndexDigits) return std::nullopt;
  for (char16_t u : digits) {
    if (u < u'0' || u > u'9') return std::nullopt;
  }
  // Converts text, not digits, to keep the sign.
  return StrToIntZ(text);
}

bool SetList(int& value, std::u16string_view text, int items) {
  const std::optional<int> index = ReadIndex(text);
  if (!index) return false;
  // With 12 items, "11" selects 11, while "12" and "-3" both give -1.
  value = *index >= 0 && *index < items ? *index : -1;
  return true;
}

bool SetRadio(int& value, std::u16string_view text, int items) {
  const std::optional<int> index = ReadIndex(text);
  if (!index) return false;
  // With 3 items, "7" gives 2 and "-4" gives -1.
  value = *index < 0 ? -1 : (*index < items ? *index : items - 1);
  return true;
}

// The direction list always has a selection: an index it does not have selects its first
// item, as the settings file reads it.
bool SetDirection(int& value, std::u16string_view text) {
  const std::optional<int> index = ReadIndex(text);
  if (!index) return false;
  value = *index >= 0 && *index < kDirectionItems ? *index : 0;
  return true;
}

bool SetCheck(bool& value, std::u16string_view text) {
  // Compared as text, so "01" and " 1" are refused.
  if (text != u"0" && text != u"1") return false;
  value = text == u"1";
  return true;
}

// No text is refused; the bool only lets the switch return every helper alike.
bool SetEdit(std::u16string& value, std::u16string_view text) {
  value = std::u16string(text);
  return true;
}

}  // namespace

bool SetControlValue(DialogValues& v, ControlId id, std::u16string_view text) {
  switch (id) {
    case ControlId::ComboBox1: return SetList(v.ComboBox1, text, kEndMarkerItems);
    case ControlId::ComboBox2: return SetList(v.ComboBox2, text, kEndMarkerItems);
    case ControlId::ComboBox3: return SetList(v.ComboBox3, text, kTextTypeItems);
    case ControlId::ComboBox4: return SetList(v.ComboBox4, text, kPrecisionItems);
    case ControlId::ComboBox5: return SetList(v.ComboBox5, text, kRoundingItems);
    case ControlId::Edit1: return SetEdit(v.Edit1, text);
    case ControlId::Edit2: return SetEdit(v.Edit2, text);
    case ControlId::Edit3: return SetEdit(v.Edit3, text);
    case ControlId::Edit4: return SetEdit(v.Edit4, text);
    case ControlId::Edit5: return SetEdit(v.Edit5, text);
    case ControlId::Edit6: return SetEdit(v.Edit6, text);
    case ControlId::Edit7: return SetEdit(v.Edit7, text);
    case ControlId::Edit8: return SetEdit(v.Edit8, text);
    case ControlId::Edit9: return SetEdit(v.Edit9, text);
    case ControlId::Edit10: return SetEdit(v.Edit10, text);
    case ControlId::RadioGroup1: return SetRadio(v.RadioGroup1, text, kZeroDisplayItems);
    case ControlId::RadioGroup2: return SetRadio(v.RadioGroup2, text, kUnitItems);
    case ControlId::RadioGroup3: return SetRadio(v.RadioGroup3, text, kNarrowGapItems);
    case ControlId::CheckBox1: return SetCheck(v.CheckBox1, text);
    case ControlId::CheckBox2: return SetCheck(v.CheckBox2, text);
    case ControlId::CheckBox3: return SetCheck(v.CheckBox3, text);
    case ControlId::CheckBox4: return SetCheck(v.CheckBox4, text);
    case ControlId::CheckBox5: return SetCheck(v.CheckBox5, text);
    case ControlId::CheckBox6: return SetCheck(v.CheckBox6, text);
    case ControlId::CheckBox7: return SetCheck(v.CheckBox7, text);
    case ControlId::CheckBox8: return SetCheck(v.CheckBox8, text);
    case ControlId::CheckBox9: return SetCheck(v.CheckBox9, text);
    case ControlId::ComboBox6: return SetDirection(v.ComboBox6, text);
  }
  return false;
}
