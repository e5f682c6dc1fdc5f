// The values the settings dialog holds: what its controls show and hand on. The run reads
// them once, the settings file stores them, OK validates them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The controls that hold a value, named as in the dialog.
enum class ControlId {
  ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5,
  Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10,
  RadioGroup1, RadioGroup2, RadioGroup3,
  CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8, CheckBox9,
  ComboBox6,  // the dimension direction, added after the form's own controls
};

// "ComboBox3" for ControlId::ComboBox3; nullopt for a name that is no control.
std::optional<ControlId> ControlIdFromName(std::u16string_view name);
std::u16string_view ControlName(ControlId id);

struct DialogValues {
  // Drop-down lists and radio groups: the selected item index, -1 for no selection.
  int ComboBox1 = 0;   // start-side end marker
  int ComboBox2 = 0;   // far-end end marker
  int ComboBox3 = -1;  // text type: none selected until the user (or the settings file) picks one
  int ComboBox4 = 3;   // precision "0.001"
  int ComboBox5 = 2;   // rounding "四捨五入"
  // Edit boxes: the text as typed.
  std::u16string Edit1 = u"1";    // marker scale
  std::u16string Edit2;           // prefix
  std::u16string Edit3;           // suffix
  std::u16string Edit4 = u"0.5";  // text distance
  std::u16string Edit5 = u"2";    // clearance
  std::u16string Edit6 = u"2";    // overshoot
  std::u16string Edit7 = u"3";    // arrow length
  std::u16string Edit8 = u"15";   // arrow angle
  std::u16string Edit9 = u"2";    // reverse-arrow overshoot
  std::u16string Edit10 = u"5";   // line pitch
  int RadioGroup1 = 0;  // trailing zeros: 0 "無", 1 "有"
  int RadioGroup2 = 0;  // unit: 0 "mm", 1 "ｍ"
  int RadioGroup3 = 0;  // narrow gaps: 0 "外矢印", 1 "斜線(／)", 2 "黒丸(点)"
  bool CheckBox1 = false;  // thousands separators
  bool CheckBox2 = false;  // unit appended
  bool CheckBox3 = false;  // full-width value
  bool CheckBox4 = false;  // dimension entities
  bool CheckBox5 = false;  // line ends on the height-point side
  bool CheckBox6 = false;  // line ends on the opposite side
  bool CheckBox7 = false;  // points and point markers
  bool CheckBox8 = false;  // centres of circles and arcs
  bool CheckBox9 = false;  // end points of arcs
  int ComboBox6 = 0;       // direction: 0 "軸角の方向", 1 "軸角と直交" (axis + 90°), 2 "自動"

  bool operator==(const DialogValues&) const = default;
};

// A first run, with no settings file at all, opens with the host's current text type and
// the two kinds of point most drawings need (the ends of lines on the height-point side, the
// centres of circles and arcs) chosen on top of the form's values, so that its first OK
// draws. A settings file, even an empty one, keeps the form's own defaults for what it lacks.
void ApplyFirstRunChoices(DialogValues& values);

// Number of items of each list and radio group (ComboBox3 is built with 11).
inline constexpr int kEndMarkerItems = 12;
inline constexpr int kTextTypeItems = 11;
inline constexpr int kPrecisionItems = 9;
inline constexpr int kRoundingItems = 3;
inline constexpr int kZeroDisplayItems = 2;
inline constexpr int kUnitItems = 2;
inline constexpr int kNarrowGapItems = 3;
inline constexpr int kDirectionItems = 3;
