/*
 * Copies the dialog's values, field by field, into the settings the dimension run works from.
 * RunAndSave and ComputePreview both go through it, so a pairing changed here changes the drawing
 * and its preview together.
 */
#include "app/settings_capture.h"

#include "app/dialog_number.h"
#include "util/strings.h"

namespace {

// Blank text becomes empty, but other text is not trimmed: a lone space is dropped, while " L="
// keeps its leading space.
std::u16string UnlessBlank(const std::u16string& text) { return IsBlankText(text) ? std::u16string() : text; }

}  // namespace

DimSettings CaptureDimSettings(const DialogValues& values) {
  DimSettings settings;
  settings.start_marker = values.ComboBox1;
  settings.end_marker = values.ComboBox2;
  // ComputePreview captures before it validates, so half-typed text does arrive here and has to
  // give a number, not a failure.
  settings.marker_scale = DialogNumberOrZero(values.Edit1);
  settings.arrow_length = DialogNumberOrZero(values.Edit7);
  settings.arrow_angle = DialogNumberOrZero(values.Edit8);
  settings.text_type = values.ComboBox3;
  settings.prefix = UnlessBlank(values.Edit2);
  settings.suffix = UnlessBlank(values.Edit3);
  settings.decimals = values.ComboBox4;
  settings.rounding = values.ComboBox5;
  settings.zero_display = values.RadioGroup1;
  settings.unit = values.RadioGroup2;
  settings.comma = values.CheckBox1;
  settings.add_unit = values.CheckBox2;
  settings.full_width = values.CheckBox3;
  settings.dim_entity = values.CheckBox4;
  // The control numbers do not follow the order of the fields (Edit7 and Edit8 are read above,
  // Edit9 below), so check each pairing by the field and not by the sequence.
  settings.text_distance = DialogNumberOrZero(values.Edit4);
  settings.clearance = DialogNumberOrZero(values.Edit5);
  settings.overshoot = DialogNumberOrZero(values.Edit6);
  settings.reverse_overshoot = DialogNumberOrZero(values.Edit9);
  settings.line_pitch = DialogNumberOrZero(values.Edit10);
  settings.narrow_gap = values.RadioGroup3;
  settings.take_near_ends = values.CheckBox5;
  settings.take_far_ends = values.CheckBox6;
  settings.take_points = values.CheckBox7;
  settings.take_centres = values.CheckBox8;
  settings.take_arc_ends = values.CheckBox9;
  settings.direction = values.ComboBox6;
  return settings;
}
