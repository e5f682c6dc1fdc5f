/*
 * Checks how the state of the dialog's controls becomes the settings a run works with. Each test
 * fills a DialogValues, passes it once through CaptureDimSettings and compares the DimSettings
 * that comes back, first for numbers, list indices and ticks, then for prefix and suffix texts.
 */
#include "app/settings_capture.h"

#include <gtest/gtest.h>

#include "util/utf.h"

namespace {

TEST(CaptureDimSettings, ReadsEveryControlOnce) {
  DialogValues values;
  values.ComboBox1 = 4;
  values.ComboBox2 = 11;
  values.ComboBox3 = 7;
  values.ComboBox4 = 8;
  values.ComboBox5 = 1;
  values.Edit1 = u"2.5";
  values.Edit4 = u"-0.75";
  values.Edit5 = u"abc";
  // Exponent notation is accepted, so this reads as 10.
  values.Edit6 = u"1e1";
  values.Edit7 = u"1000";
  values.Edit8 = u"179.9";
  values.Edit9 = u" 3";
  values.Edit10 = u"12 ";
  values.RadioGroup1 = 1;
  values.RadioGroup2 = 1;
  values.RadioGroup3 = 2;
  // The odd-numbered boxes are ticked and the even ones keep their unticked default, so a field
  // filled from the box next to its own would show.
  values.CheckBox1 = values.CheckBox3 = values.CheckBox5 = values.CheckBox7 = values.CheckBox9 = true;
  const DimSettings s = CaptureDimSettings(values);
  EXPECT_EQ(s.start_marker, 4);
  EXPECT_EQ(s.end_marker, 11);
  EXPECT_EQ(s.text_type, 7);
  EXPECT_EQ(s.decimals, 8);
  EXPECT_EQ(s.rounding, 1);
  EXPECT_EQ(s.marker_scale, 2.5);
  EXPECT_EQ(s.text_distance, -0.75);
  EXPECT_EQ(s.clearance, 0);  // not a number
  EXPECT_EQ(s.overshoot, 10);
  EXPECT_EQ(s.arrow_length, 1000);
  EXPECT_EQ(s.arrow_angle, 179.9);
  EXPECT_EQ(s.reverse_overshoot, 3);
  EXPECT_EQ(s.line_pitch, 12);  // a trailing blank is no part of the number
  EXPECT_EQ(s.zero_display, 1);
  EXPECT_EQ(s.unit, 1);
  EXPECT_EQ(s.narrow_gap, 2);
  EXPECT_TRUE(s.comma && s.full_width && s.take_near_ends && s.take_points && s.take_arc_ends);
  EXPECT_FALSE(s.add_unit || s.dim_entity || s.take_far_ends || s.take_centres);
}

// Spaces, ideographic spaces and tabs alone count as no text, but beside a visible character they
// are kept: " L" stays " L" and is not trimmed to "L".
TEST(CaptureDimSettings, ABlankPrefixOrSuffixIsNone) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"", u""},          {u"   ", u""},       {u"\u3000 \u3000", u""}, {u"\t", u""},
      {u" L", u" L"},      {u"L= ", u"L= "},   {u"\u3000寸", u"\u3000寸"},
  };
  for (const auto& [typed, used] : cases) {
    DialogValues values;
    values.Edit2 = typed;
    values.Edit3 = typed;
    const DimSettings s = CaptureDimSettings(values);
    EXPECT_EQ(s.prefix, used) << Utf16ToUtf8(typed);
    EXPECT_EQ(s.suffix, used) << Utf16ToUtf8(typed);
  }
}

}  // namespace
