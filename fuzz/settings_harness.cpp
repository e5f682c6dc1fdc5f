// Any bytes as the settings file.
#include <string>
#include <string_view>

#include "app/dialog_values.h"
#include "app/settings_file.h"
#include "harnesses.h"
#include "platform/text_file.h"

namespace {

DialogSettings LoadedFrom(std::string_view bytes) {
  DialogSettings settings;
  ApplySettingsText(DecodeTextBytes(bytes).text, settings);
  return settings;
}

// A list without a selection is saved as -1, which reads back as item 0 (a negative index
// is raised to 0). OK stops a dialog with an empty list, so only a confirmed dialog's values,
// which have every selection, are ever saved; the rest must come back unchanged.
DialogValues AsReadBack(DialogValues values) {
  for (int DialogValues::*list : {&DialogValues::ComboBox1, &DialogValues::ComboBox2, &DialogValues::ComboBox3,
                                   &DialogValues::ComboBox4, &DialogValues::ComboBox5}) {
    if (values.*list < 0) values.*list = 0;
  }
  return values;
}

void CheckIndex(const char* name, int index, int lowest, int items, HarnessProblems& problems) {
  if (index < lowest || index >= items) problems.push_back(std::string(name) + " holds " + std::to_string(index));
}

}  // namespace

HarnessProblems FuzzSettingsFile(std::string_view bytes) {
  HarnessProblems problems;
  const DialogSettings loaded = LoadedFrom(bytes);
  const DialogValues& v = loaded.values;
  // A list may have no selection (-1); a radio group always has an item.
  CheckIndex("ComboBox1", v.ComboBox1, -1, kEndMarkerItems, problems);
  CheckIndex("ComboBox2", v.ComboBox2, -1, kEndMarkerItems, problems);
  CheckIndex("ComboBox3", v.ComboBox3, -1, kTextTypeItems, problems);
  CheckIndex("ComboBox4", v.ComboBox4, -1, kPrecisionItems, problems);
  CheckIndex("ComboBox5", v.ComboBox5, -1, kRoundingItems, problems);
  CheckIndex("RadioGroup1", v.RadioGroup1, 0, kZeroDisplayItems, problems);
  CheckIndex("RadioGroup2", v.RadioGroup2, 0, kUnitItems, problems);
  CheckIndex("RadioGroup3", v.RadioGroup3, 0, kNarrowGapItems, problems);
  CheckIndex("ComboBox6", v.ComboBox6, 0, kDirectionItems, problems);

  const std::string saved = SettingsFileBytes(loaded);
  int line_ends = 0;
  for (std::size_t at = saved.find("\r\n"); at != std::string::npos; at = saved.find("\r\n", at + 2)) ++line_ends;
  if (!saved.starts_with("\xEF\xBB\xBF") || line_ends != 30 || !saved.ends_with("\r\n")) {
    problems.push_back("the saved file is not 30 lines of UTF-8 with a byte-order mark");
  }
  const DialogSettings reloaded = LoadedFrom(saved);
  if (reloaded.Fmx != loaded.Fmx || reloaded.Fmy != loaded.Fmy) problems.push_back("the position changed on saving");
  if (!(reloaded.values == AsReadBack(loaded.values))) problems.push_back("the dialog's values changed on saving");
  return problems;
}
