#include "app/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/code_page.h"
#include "platform/file_fault.h"
#include "platform/files.h"
#include "support/save_result.h"
#include "util/files.h"
#include "util/utf.h"

namespace {

// Every value away from its default, so that a line that is not applied shows.
DialogSettings Sample() {
  DialogSettings s;
  s.Fmx = 120;
  s.Fmy = -8;
  DialogValues& v = s.values;
  v.ComboBox1 = 5, v.ComboBox2 = 11, v.ComboBox3 = 4, v.ComboBox4 = 0, v.ComboBox5 = 1;
  v.Edit1 = u"1.5", v.Edit2 = u"\u3000寸法 ", v.Edit3 = u"mm", v.Edit4 = u"-0.5", v.Edit5 = u"abc";
  v.Edit6 = u"0", v.Edit7 = u"1000", v.Edit8 = u"30", v.Edit9 = u"1", v.Edit10 = u"7.5";
  v.RadioGroup1 = 1, v.RadioGroup2 = 1, v.RadioGroup3 = 2;
  v.CheckBox1 = true, v.CheckBox3 = true, v.CheckBox5 = true, v.CheckBox7 = true, v.CheckBox9 = true;
  v.ComboBox6 = 2;
  return s;
}

std::vector<std::u16string> SampleLines() {
  return {u"120", u"-8", u"5", u"11", u"4", u"0", u"1", u"1.5", u"\u3000寸法 ", u"mm", u"-0.5", u"abc", u"0",
          u"1000", u"30", u"1", u"7.5", u"1", u"1", u"1", u"0", u"1", u"0", u"2", u"1", u"0", u"1", u"0", u"1",
          u"2"};
}

std::u16string Joined(const std::vector<std::u16string>& lines, std::u16string_view line_end = u"\r\n") {
  std::u16string text;
  for (const auto& line : lines) text.append(line).append(line_end);
  return text;
}

std::u16string ScratchPath(const char* name) { return Utf8ToUtf16(testing::TempDir()) + Utf8ToUtf16(name); }

std::string Contents(const std::u16string& path) {
  std::string bytes;
  EXPECT_TRUE(ReadWholeFile(path, bytes));
  return bytes;
}

DialogSettings Loaded(const std::u16string& path) {
  DialogSettings settings;
  OpenSettingsFile(path, settings);
  return settings;
}

void ExpectSame(const DialogSettings& got, const DialogSettings& want, const std::string& what) {
  EXPECT_EQ(got.Fmx, want.Fmx) << what;
  EXPECT_EQ(got.Fmy, want.Fmy) << what;
  EXPECT_TRUE(got.values == want.values) << what << "\n got:  " << SettingsFileBytes(got) << "\n want: "
                                         << SettingsFileBytes(want);
}

}  // namespace

// A dialog confirmed with its defaults, text type 0 and the window at (50, 50): the 29 lines
// of the first versions, then the direction.
TEST(SettingsFile, WritesTheDefaultsAsThirtyLines) {
  DialogSettings settings;
  settings.values.ComboBox3 = 0;
  std::string want = "\xEF\xBB\xBF" "50\r\n50\r\n0\r\n0\r\n0\r\n3\r\n2\r\n1\r\n\r\n\r\n0.5\r\n2\r\n2\r\n3\r\n15\r\n2\r\n5\r\n";
  for (int i = 0; i < 13; ++i) want += "0\r\n";
  EXPECT_EQ(SettingsFileBytes(settings), want);
}

TEST(SettingsFile, WritesEveryValueInItsLine) {
  EXPECT_EQ(SettingsFileBytes(Sample()), "\xEF\xBB\xBF" + Utf16ToUtf8(Joined(SampleLines())));
}

TEST(SettingsFile, SaveAndLoadKeepEveryValue) {
  const std::u16string path = ScratchPath("ruvodim_settings_round.dat");
  DialogSettings blanks = Sample();
  blanks.values.Edit2 = u"\u3000 \u3000";  // a prefix of blanks only is saved all the same
  blanks.values.Edit3 = u"\U0001F600㎜";
  DialogSettings defaults;
  defaults.values.ComboBox3 = 0;
  for (const DialogSettings& settings : {Sample(), blanks, defaults}) {
    ASSERT_TRUE(Saved(SaveSettingsFile(path, settings)));
    ExpectSame(Loaded(path), settings, Utf16ToUtf8(settings.values.Edit2));
  }
  FileRemove(path);
}

TEST(SettingsFile, ReadsEachLineByItsKind) {
  struct Case {
    int line;  // 1-based
    const char16_t* text;
    std::function<void(DialogSettings&)> expect;
  };
  const std::u16string twenty = u"12345678901234567890";
  const Case cases[] = {
      {1, u"abc", [](DialogSettings& s) { s.Fmx = 0; }},
      {2, u"-20", [](DialogSettings& s) { s.Fmy = -20; }},
      {3, u"-5", [](DialogSettings& s) { s.values.ComboBox1 = 0; }},
      {3, u"11", [](DialogSettings& s) { s.values.ComboBox1 = 11; }},
      {3, u"12", [](DialogSettings& s) { s.values.ComboBox1 = -1; }},
      {4, u"x", [](DialogSettings& s) { s.values.ComboBox2 = 0; }},
      {5, u"10", [](DialogSettings& s) { s.values.ComboBox3 = 10; }},
      {5, u"11", [](DialogSettings& s) { s.values.ComboBox3 = -1; }},
      {6, u"9", [](DialogSettings& s) { s.values.ComboBox4 = -1; }},
      {7, u"$2", [](DialogSettings& s) { s.values.ComboBox5 = 2; }},
      {8, twenty.c_str(), [&twenty](DialogSettings& s) { s.values.Edit1 = twenty; }},
      {9, u"", [](DialogSettings& s) { s.values.Edit2 = u""; }},
      {17, u" 5 ", [](DialogSettings& s) { s.values.Edit10 = u" 5 "; }},
      {18, u"7", [](DialogSettings& s) { s.values.RadioGroup1 = 1; }},
      {18, u"-1", [](DialogSettings& s) { s.values.RadioGroup1 = 0; }},
      {19, u"0", [](DialogSettings& s) { s.values.RadioGroup2 = 0; }},
      {24, u"3", [](DialogSettings& s) { s.values.RadioGroup3 = 2; }},
      {20, u"2", [](DialogSettings& s) { s.values.CheckBox1 = true; }},
      {21, u"-1", [](DialogSettings& s) { s.values.CheckBox2 = true; }},
      {22, u"", [](DialogSettings& s) { s.values.CheckBox3 = false; }},
      {25, u"yes", [](DialogSettings& s) { s.values.CheckBox5 = false; }},
      {29, u"0", [](DialogSettings& s) { s.values.CheckBox9 = false; }},
      // The direction list always has an item selected: one it does not have is the first.
      {30, u"1", [](DialogSettings& s) { s.values.ComboBox6 = 1; }},
      {30, u"3", [](DialogSettings& s) { s.values.ComboBox6 = 0; }},
      {30, u"-1", [](DialogSettings& s) { s.values.ComboBox6 = 0; }},
      {30, u"abc", [](DialogSettings& s) { s.values.ComboBox6 = 0; }},
      {30, u"", [](DialogSettings& s) { s.values.ComboBox6 = 0; }},
  };
  for (const Case& c : cases) {
    std::vector<std::u16string> lines = SampleLines();
    lines[static_cast<std::size_t>(c.line - 1)] = c.text;
    DialogSettings loaded;
    ApplySettingsText(Joined(lines), loaded);
    DialogSettings want = Sample();
    c.expect(want);
    ExpectSame(loaded, want, "line " + std::to_string(c.line) + " " + Utf16ToUtf8(c.text));
  }
}

// Loading stops quietly at the first line the file does not have; a check box whose line is
// missing keeps its state, it is not cleared.
TEST(SettingsFile, AShortFileAppliesTheLinesItHas) {
  DialogSettings before;
  before.Fmx = 7;
  before.values.CheckBox9 = true;
  before.values.Edit10 = u"before";
  const std::vector<std::u16string> all = SampleLines();

  DialogSettings loaded = before;
  ApplySettingsText(Joined({all.begin(), all.begin() + 28}), loaded);
  DialogSettings want = Sample();
  want.values.CheckBox9 = true;
  want.values.ComboBox6 = 0;
  ExpectSame(loaded, want, "28 lines");

  // The file of a version before the direction: the direction keeps its default.
  loaded = before;
  ApplySettingsText(Joined({all.begin(), all.begin() + 29}), loaded);
  want = Sample();
  want.values.ComboBox6 = 0;
  ExpectSame(loaded, want, "29 lines");

  loaded = before;
  ApplySettingsText(Joined({all.begin(), all.begin() + 16}), loaded);
  EXPECT_EQ(loaded.values.Edit9, u"1");
  EXPECT_EQ(loaded.values.Edit10, u"before");
  EXPECT_TRUE(loaded.values.CheckBox9);

  loaded = before;
  ApplySettingsText(u"", loaded);
  ExpectSame(loaded, before, "empty");
}

TEST(SettingsFile, ReadsNothingAfterLineThirty) {
  std::vector<std::u16string> lines = SampleLines();
  lines.push_back(u"1");
  lines.push_back(u"garbage");
  DialogSettings loaded;
  ApplySettingsText(Joined(lines), loaded);
  ExpectSame(loaded, Sample(), "32 lines");
}

TEST(SettingsFile, LinesEndAtCrLfLfOrCr) {
  for (const char16_t* line_end : {u"\n", u"\r", u"\r\n"}) {
    std::vector<std::u16string> lines = SampleLines();
    std::u16string text = Joined(lines, line_end);
    text.pop_back();  // the last line may lack its line end
    if (text.back() == u'\r') text.pop_back();
    DialogSettings loaded;
    ApplySettingsText(text, loaded);
    ExpectSame(loaded, Sample(), Utf16ToUtf8(line_end) == "\n" ? "LF" : "CR or CR LF");
  }
}

TEST(SettingsFile, ReadsByByteOrderMarkOrTheAnsiCodePage) {
  const std::u16string path = ScratchPath("ruvodim_settings_encoding.dat");
  const std::u16string text = Joined(SampleLines());
  std::string utf16le = "\xFF\xFE", utf16be = "\xFE\xFF";
  for (char16_t unit : text) {
    const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
    utf16le += {low, high};
    utf16be += {high, low};
  }
  const std::pair<const char*, std::string> files[] = {
      {"UTF-8", "\xEF\xBB\xBF" + Utf16ToUtf8(text)},
      {"UTF-16LE", utf16le},
      {"UTF-16BE", utf16be},
      {"ANSI", EncodeAnsi(text)},
  };
  for (const auto& [what, bytes] : files) {
    ASSERT_TRUE(ReplaceFileContents(path, bytes));
    ExpectSame(Loaded(path), Sample(), what);
  }
  FileRemove(path);
}

// No settings file at all is a first run: at (50, 50), the host's current text type, the
// line ends on the height-point side and the centres of circles and arcs chosen, the rest
// as it was. A file that is there keeps every value it does not hold, empty or not; one that
// cannot be read (here a folder) changes nothing but the position.
TEST(SettingsFile, NoFileIsAFirstRun) {
  const std::u16string path = ScratchPath("ruvodim_settings_missing.dat");
  FileRemove(path);
  DialogSettings settings = Sample();
  EXPECT_EQ(OpenSettingsFile(path, settings), ReadFailure::kNotThere);
  DialogSettings want = Sample();
  want.Fmx = 50;
  want.Fmy = 50;
  want.values.ComboBox3 = 0;
  want.values.CheckBox8 = true;
  ExpectSame(settings, want, "missing");

  settings = Sample();
  EXPECT_NE(OpenSettingsFile(Utf8ToUtf16(testing::TempDir()), settings), ReadFailure::kNone);
  want = Sample();
  want.Fmx = 50;
  want.Fmy = 50;
  ExpectSame(settings, want, "folder");

  ASSERT_TRUE(ReplaceFileContents(path, ""));
  settings = Sample();
  EXPECT_EQ(OpenSettingsFile(path, settings), ReadFailure::kNone);
  ExpectSame(settings, want, "empty");
  FileRemove(path);
}

// Writing the settings once destroyed them when the write failed; the previous file must
// survive a failure at every step of the save, in place too (its old bytes written back).
TEST(SettingsFile, AFailedSaveKeepsThePreviousSettings) {
  const std::u16string path = ScratchPath("ruvodim_settings_fault.dat");
  ASSERT_TRUE(Saved(SaveSettingsFile(path, Sample())));
  const std::string before = Contents(path);
  for (FileStep faults : {FileStep::kWrite, FileStep::kFlush, FileStep::kCreate | FileStep::kOpenInPlace,
                          FileStep::kCreate | FileStep::kWriteInPlace, FileStep::kReplace | FileStep::kWriteInPlace}) {
    ScopedFileFault fault(faults);
    EXPECT_FALSE(Saved(SaveSettingsFile(path, DialogSettings{})));
    EXPECT_EQ(Contents(path), before) << static_cast<unsigned>(faults);
  }
  ExpectSame(Loaded(path), Sample(), "after the failures");
  // A folder that takes no new file: the settings are written in place.
  {
    ScopedFileFault fault(FileStep::kCreate);
    EXPECT_TRUE(Saved(SaveSettingsFile(path, DialogSettings{})));
  }
  EXPECT_EQ(Contents(path), SettingsFileBytes(DialogSettings{}));
  FileRemove(path);
}

// A read-only settings file is a lock an office puts on shared settings: it is neither
// written nor replaced, and the save says why, so the dialog can stay silent about it. On
// Linux read-only is the mode without write bits, even for root, who could write it.
TEST(SettingsFile, AReadOnlyFileIsKeptAsALock) {
  const std::u16string path = ScratchPath("ruvodim_settings_read_only.dat");
  ASSERT_TRUE(Saved(SaveSettingsFile(path, Sample())));
  const std::string before = Contents(path);
  namespace fs = std::filesystem;
  fs::permissions(fs::path(path), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(SaveSettingsFile(path, DialogSettings{}), (SaveResult{SaveOutcome::kOldKept, SaveFailure::kFileReadOnly}));
  EXPECT_EQ(Contents(path), before);
  EXPECT_EQ(fs::status(fs::path(path)).permissions() & fs::perms::owner_write, fs::perms::none);
  fs::permissions(fs::path(path), fs::perms::owner_all);
  FileRemove(path);
}

// Whatever a settings file holds, every list index is an item or no selection and every
// radio index, and the direction, an item.
TEST(SettingsFile, AnyTextGivesIndicesOfTheLists) {
  const std::u16string pool[] = {u"0",  u"1",        u"-1",         u"2",   u"3",        u"8",  u"9",
                                 u"11", u"12",       u"2147483647", u"-2147483648",      u"$FFFFFFFF",
                                 u"",   u"abc",      u"\u3000",     u" 1",  u"1.5",      u"\uFFFD"};
  const int lists[][2] = {{0, kEndMarkerItems}, {1, kEndMarkerItems}, {2, kTextTypeItems}, {3, kPrecisionItems},
                          {4, kRoundingItems}};
  std::mt19937 random(20260315);
  for (int round = 0; round < 2000; ++round) {
    std::u16string text;
    const int line_count = static_cast<int>(random() % 35);
    for (int i = 0; i < line_count; ++i) {
      text += pool[random() % std::size(pool)];
      text += random() % 3 == 0 ? u"\n" : random() % 2 == 0 ? u"\r" : u"\r\n";
    }
    DialogSettings settings;
    ApplySettingsText(text, settings);
    const DialogValues& v = settings.values;
    const int list_values[] = {v.ComboBox1, v.ComboBox2, v.ComboBox3, v.ComboBox4, v.ComboBox5};
    for (const auto& [index, items] : lists) {
      EXPECT_GE(list_values[index], -1) << Utf16ToUtf8(text);
      EXPECT_LT(list_values[index], items) << Utf16ToUtf8(text);
    }
    const std::pair<int, int> radios[] = {
        {v.RadioGroup1, kZeroDisplayItems}, {v.RadioGroup2, kUnitItems}, {v.RadioGroup3, kNarrowGapItems},
        {v.ComboBox6, kDirectionItems}};
    for (const auto& [index, items] : radios) {
      EXPECT_GE(index, 0) << Utf16ToUtf8(text);
      EXPECT_LT(index, items) << Utf16ToUtf8(text);
    }
    if (HasFailure()) break;
  }
}
