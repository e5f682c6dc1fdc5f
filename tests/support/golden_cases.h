// The runs whose answers were checked by hand (tests/data/dimension/answers): each exchange
// file, the answer it gives, the point source and the control values changed from the
// dialog's defaults. The golden-answer test compares the answers byte for byte; the preview's
// tests draw the same runs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>
#include <vector>

#include "app/control_value.h"
#include "app/dialog_values.h"
#include "dimension/dimension_run.h"
#include "util/utf.h"

inline const std::filesystem::path kGoldenDataDir = std::filesystem::path(RUVODIM_TEST_DATA_DIR) / "dimension";

struct GoldenCase {
  const char* input;   // exchange file as the host wrote it
  const char* answer;  // the answer checked by hand
  PointSource source;
  std::vector<const char16_t*> sets;  // control values changed from the dialog's defaults
};

// The dialog's defaults with the host's current text type chosen, then the row's values.
inline DialogValues GoldenValues(const std::vector<const char16_t*>& sets) {
  DialogValues values;
  values.ComboBox3 = 0;
  for (std::u16string_view set : sets) {
    const std::size_t equals = set.find(u'=');
    const auto id = ControlIdFromName(set.substr(0, equals));
    EXPECT_TRUE(id && SetControlValue(values, *id, set.substr(equals + 1))) << Utf16ToUtf8(set);
  }
  return values;
}

inline const GoldenCase kGoldenCases[] = {
    {"three_points.txt", "points_text_type1.txt", PointSource::kSelection, {u"CheckBox7=1", u"ComboBox3=1"}},
    {"three_points.txt", "points_dimension_entities.txt", PointSource::kSelection, {u"CheckBox7=1", u"CheckBox4=1"}},
    {"three_points.txt", "points_markers_circle_and_triangle.txt", PointSource::kSelection, {u"CheckBox7=1", u"ComboBox1=4", u"ComboBox2=11", u"Edit1=0.5"}},
    {"three_points_axis30.txt", "points_axis30.txt", PointSource::kSelection, {u"CheckBox7=1"}},
    {"three_points_axis90.txt", "points_axis90.txt", PointSource::kSelection, {u"CheckBox7=1"}},
    {"three_points_axis120.txt", "points_axis120.txt", PointSource::kSelection, {u"CheckBox7=1"}},
    {"three_points_axis200.txt", "points_axis200.txt", PointSource::kSelection, {u"CheckBox7=1"}},
    {"three_points_axis270.txt", "points_axis270.txt", PointSource::kSelection, {u"CheckBox7=1"}},
    {"narrow_first_gap.txt", "narrow_outside_arrows.txt", PointSource::kSelection, {u"CheckBox7=1"}},
    {"narrow_first_gap.txt", "narrow_outside_arrows_no_overshoot.txt", PointSource::kSelection, {u"CheckBox7=1", u"Edit9=0"}},
    {"narrow_first_gap.txt", "narrow_slashes.txt", PointSource::kSelection, {u"CheckBox7=1", u"RadioGroup3=1"}},
    {"narrow_first_gap.txt", "narrow_dots.txt", PointSource::kSelection, {u"CheckBox7=1", u"RadioGroup3=2"}},
    {"tiny_first_gap.txt", "tiny_gap_without_text.txt", PointSource::kSelection, {u"CheckBox7=1", u"RadioGroup3=2"}},
    {"walls.txt", "walls_near_ends.txt", PointSource::kSelection, {u"CheckBox5=1"}},
    {"walls.txt", "walls_far_ends.txt", PointSource::kSelection, {u"CheckBox6=1"}},
    {"walls.txt", "walls_centres_and_arc_ends.txt", PointSource::kSelection, {u"CheckBox8=1", u"CheckBox9=1"}},
    {"indicated_points.txt", "indicated_points_axis90.txt", PointSource::kIndicatedPoints, {u"CheckBox7=1"}},
    // A height point beside a column of points: the automatic direction stacks vertically.
    {"column_height_point_beside.txt", "column_automatic_vertical.txt", PointSource::kSelection, {u"CheckBox7=1", u"ComboBox6=2"}},
    {"current_attributes_sjis.txt", "full_width_prefix_suffix_sjis.txt", PointSource::kSelection, {u"CheckBox7=1", u"CheckBox1=1", u"CheckBox2=1", u"CheckBox3=1", u"Edit2=L=", u"Edit3=(参考)", u"ComboBox4=1", u"RadioGroup1=1"}},
};
