/*
 * Translates between control names and ids, both ways through one table that is searched from the
 * front, and lays the first-run choices over values the caller has already filled. Name lookup is
 * exact, so "edit1" finds nothing.
 */
#include "app/dialog_values.h"

#include <array>
#include <utility>

namespace {

// The size must equal the number of entries: a missing one would leave an empty name paired with
// ComboBox1, and the empty name would then be found as a control.
constexpr std::array<std::pair<std::u16string_view, ControlId>, 28> kControlNames = {{
    {u"ComboBox1", ControlId::ComboBox1},     {u"ComboBox2", ControlId::ComboBox2},
    {u"ComboBox3", ControlId::ComboBox3},     {u"ComboBox4", ControlId::ComboBox4},
    {u"ComboBox5", ControlId::ComboBox5},     {u"Edit1", ControlId::Edit1},
    {u"Edit2", ControlId::Edit2},             {u"Edit3", ControlId::Edit3},
    {u"Edit4", ControlId::Edit4},             {u"Edit5", ControlId::Edit5},
    {u"Edit6", ControlId::Edit6},             {u"Edit7", ControlId::Edit7},
    {u"Edit8", ControlId::Edit8},             {u"Edit9", ControlId::Edit9},
    {u"Edit10", ControlId::Edit10},           {u"RadioGroup1", ControlId::RadioGroup1},
    {u"RadioGroup2", ControlId::RadioGroup2}, {u"RadioGroup3", ControlId::RadioGroup3},
    {u"CheckBox1", ControlId::CheckBox1},     {u"CheckBox2", ControlId::CheckBox2},
    {u"CheckBox3", ControlId::CheckBox3},     {u"CheckBox4", ControlId::CheckBox4},
    {u"CheckBox5", ControlId::CheckBox5},     {u"CheckBox6", ControlId::CheckBox6},
    {u"CheckBox7", ControlId::CheckBox7},     {u"CheckBox8", ControlId::CheckBox8},
    {u"CheckBox9", ControlId::CheckBox9},     {u"ComboBox6", ControlId::ComboBox6},
}};

}  // namespace

std::optional<ControlId> ControlIdFromName(std::u16string_view name) {
  for (const auto& [control_name, id] : kControlNames) {
    if (control_name == name) return id;
  }
  return std::nullopt;
}

void ApplyFirstRunChoices(DialogValues& values) {
  values.ComboBox3 = 0;
  values.CheckBox5 = true;
  values.CheckBox8 = true;
}

// The returned view points at the table's string literals, so it stays valid for the whole run; an
// id without an entry gives an empty one.
std::u16string_view ControlName(ControlId id) {
  for (const auto& [control_name, control] : kControlNames) {
    if (control == id) return control_name;
  }
  return {};
}
