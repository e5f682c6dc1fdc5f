/*
 * Feeds text to SetControlValue for controls picked by id and checks both its return value and
 * what is left in a DialogValues. Choice controls run through a table, where IndexOf turns lists,
 * radio groups and the check box into one comparable int. Edit boxes are compared as strings.
 */
#include "app/control_value.h"

#include <gtest/gtest.h>

#include <string>

#include "util/utf.h"

namespace {

struct Case {
  const char16_t* name;
  const char16_t* text;
  bool accepted;
  // Not read when accepted is false, so the 0 in those rows is only filler.
  int index;  // the list or radio index afterwards (or the check state as 0/1)
};

int IndexOf(const DialogValues& v, ControlId id) {
  switch (id) {
    case ControlId::ComboBox1: return v.ComboBox1;
    case ControlId::ComboBox3: return v.ComboBox3;
    case ControlId::ComboBox5: return v.ComboBox5;
    case ControlId::RadioGroup1: return v.RadioGroup1;
    case ControlId::RadioGroup3: return v.RadioGroup3;
    case ControlId::CheckBox5: return v.CheckBox5 ? 1 : 0;
    case ControlId::ComboBox6: return v.ComboBox6;
    // No row expects -100, so an accepted row for a control without a case here fails.
    default: return -100;
  }
}

TEST(SetControlValue, ListsRadiosAndCheckBoxes) {
  // Past the end, ComboBox1 turns 12 into -1 (no selection), while RadioGroup3 turns 9 into 2, its
  // last button.
  const Case cases[] = {
      {u"ComboBox1", u"3", true, 3},     {u"ComboBox1", u"11", true, 11},  {u"ComboBox1", u"12", true, -1},
      {u"ComboBox1", u"-1", true, -1},   {u"ComboBox1", u"-7", true, -1},  {u"ComboBox3", u"10", true, 10},
      {u"ComboBox3", u"11", true, -1},   {u"ComboBox5", u"2", true, 2},    {u"ComboBox5", u"3", true, -1},
      {u"RadioGroup1", u"1", true, 1},   {u"RadioGroup1", u"7", true, 1},  {u"RadioGroup3", u"9", true, 2},
      {u"RadioGroup3", u"-1", true, -1}, {u"CheckBox5", u"1", true, 1},    {u"CheckBox5", u"0", true, 0},
      {u"ComboBox1", u"", false, 0},     {u"ComboBox1", u"x", false, 0},   {u"ComboBox1", u" 3", false, 0},
      {u"ComboBox1", u"1234567890", false, 0},                             {u"ComboBox1", u"-", false, 0},
      {u"CheckBox5", u"2", false, 0},    {u"CheckBox5", u"yes", false, 0}, {u"RadioGroup1", u"1.0", false, 0},
      // The direction always has an item: one it does not have is the first.
      {u"ComboBox6", u"2", true, 2},     {u"ComboBox6", u"3", true, 0},    {u"ComboBox6", u"-1", true, 0},
      {u"ComboBox6", u"x", false, 0},
  };
  for (const auto& c : cases) {
    DialogValues values;
    values.ComboBox6 = 1;  // away from the first item, so that a change to it shows
    const ControlId id = *ControlIdFromName(c.name);
    // Taken after ComboBox6 is set: its refused "x" must leave 1, not the row's 0.
    const int before = IndexOf(values, id);
    EXPECT_EQ(SetControlValue(values, id, c.text), c.accepted) << Utf16ToUtf8(c.name) << "=" << Utf16ToUtf8(c.text);
    EXPECT_EQ(IndexOf(values, id), c.accepted ? c.index : before) << Utf16ToUtf8(c.name) << "=" << Utf16ToUtf8(c.text);
  }
}

TEST(SetControlValue, EditBoxesTakeTheTextAsItIs) {
  DialogValues values;
  // Spaces at both ends must survive, though the lists refuse " 3".
  EXPECT_TRUE(SetControlValue(values, ControlId::Edit2, u" L = "));
  EXPECT_TRUE(SetControlValue(values, ControlId::Edit10, u""));
  EXPECT_TRUE(SetControlValue(values, ControlId::Edit1, u"abc"));
  EXPECT_EQ(values.Edit2, u" L = ");
  EXPECT_EQ(values.Edit10, u"");
  EXPECT_EQ(values.Edit1, u"abc");
}

}  // namespace
