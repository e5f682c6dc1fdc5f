/*
 * Turns the dialog's settings into lines of text and back, with one table, kValueLines, driving
 * both directions. Loading goes from the file's bytes through decoding to ApplySettingsText, which
 * matches lines to members by position alone; saving walks the same table to write them. The order
 * of the table is therefore the file format: moving or inserting an entry makes existing files
 * load into the wrong controls, and a new value can only go at the end.
 */
#include "app/settings_file.h"

#include <array>
#include <cstddef>
#include <vector>

#include "platform/files.h"
#include "platform/text_file.h"
#include "util/lines.h"
#include "util/number_text.h"
#include "util/utf.h"

namespace {

// The three index kinds are written alike and differ only in how a number past the end reads: with
// 3 items, 7 becomes -1 for kListIndex, 2 for kRadioIndex and 0 for kChoice.
enum class LineKind { kListIndex, kRadioIndex, kText, kCheck, kChoice };

// One line of the file after the two position lines: which value it holds and how it reads.
struct ValueLine {
  LineKind kind;
  int DialogValues::*index = nullptr;         // lists, radio groups and choices
  int items = 0;                              // their number of items
  std::u16string DialogValues::*text = nullptr;
  bool DialogValues::*check = nullptr;
};

// These helpers set only the member pointer that their kind uses and leave the others null, so
// code that handles a ValueLine must look at kind before it follows a pointer.
constexpr ValueLine List(int DialogValues::*index, int items) { return {LineKind::kListIndex, index, items}; }
constexpr ValueLine Radio(int DialogValues::*index, int items) { return {LineKind::kRadioIndex, index, items}; }
constexpr ValueLine Choice(int DialogValues::*index, int items) { return {LineKind::kChoice, index, items}; }
constexpr ValueLine Text(std::u16string DialogValues::*text) { return {LineKind::kText, nullptr, 0, text}; }
constexpr ValueLine Check(bool DialogValues::*check) { return {LineKind::kCheck, nullptr, 0, nullptr, check}; }

// Lines 3 to 30. The edit boxes follow the numbers in their names, and RadioGroup3 sits
// between the two blocks of check boxes. Line 30, the direction, came later: a program that
// reads 29 lines ignores it, and a file of 29 lines keeps the direction's default.
constexpr std::array<ValueLine, 28> kValueLines = {{
    List(&DialogValues::ComboBox1, kEndMarkerItems),
    List(&DialogValues::ComboBox2, kEndMarkerItems),
    List(&DialogValues::ComboBox3, kTextTypeItems),
    List(&DialogValues::ComboBox4, kPrecisionItems),
    List(&DialogValues::ComboBox5, kRoundingItems),
    Text(&DialogValues::Edit1),
    Text(&DialogValues::Edit2),
    Text(&DialogValues::Edit3),
    Text(&DialogValues::Edit4),
    Text(&DialogValues::Edit5),
    Text(&DialogValues::Edit6),
    Text(&DialogValues::Edit7),
    Text(&DialogValues::Edit8),
    Text(&DialogValues::Edit9),
    Text(&DialogValues::Edit10),
    Radio(&DialogValues::RadioGroup1, kZeroDisplayItems),
    Radio(&DialogValues::RadioGroup2, kUnitItems),
    Check(&DialogValues::CheckBox1),
    Check(&DialogValues::CheckBox2),
    Check(&DialogValues::CheckBox3),
    Check(&DialogValues::CheckBox4),
    Radio(&DialogValues::RadioGroup3, kNarrowGapItems),
    Check(&DialogValues::CheckBox5),
    Check(&DialogValues::CheckBox6),
    Check(&DialogValues::CheckBox7),
    Check(&DialogValues::CheckBox8),
    Check(&DialogValues::CheckBox9),
    Choice(&DialogValues::ComboBox6, kDirectionItems),
}};

constexpr std::size_t kPositionLines = 2;
// 2 + 28 = 30; it grows by itself when the table gets another entry.
constexpr std::size_t kFileLines = kPositionLines + kValueLines.size();

void ApplyValueLine(const ValueLine& rule, std::u16string_view line, DialogValues& values) {
  switch (rule.kind) {
    case LineKind::kListIndex: {
      int index = StrToIntZ(line);
      // Negatives are raised first, so -1 comes only from a number past the end.
      if (index < 0) index = 0;
      values.*rule.index = index < rule.items ? index : -1;
      break;
    }
    case LineKind::kRadioIndex: {
      int index = StrToIntZ(line);
      if (index < 0) index = 0;
      values.*rule.index = index < rule.items ? index : rule.items - 1;
      break;
    }
    case LineKind::kChoice: {
      const int index = StrToIntZ(line);
      values.*rule.index = index >= 0 && index < rule.items ? index : 0;
      break;
    }
    case LineKind::kText:
      values.*rule.text = std::u16string(line);
      break;
    case LineKind::kCheck:
      values.*rule.check = StrToIntZ(line) != 0;
      break;
  }
}

// The counterpart of ApplyValueLine. An index goes out as it is, since the range rules apply on
// reading. A text must hold no line break, which would push each later value down by one line.
std::u16string ValueLineText(const ValueLine& rule, const DialogValues& values) {
  switch (rule.kind) {
    case LineKind::kListIndex:
    case LineKind::kRadioIndex:
    case LineKind::kChoice:
      return IntToText(values.*rule.index);
    case LineKind::kText:
      return values.*rule.text;
    case LineKind::kCheck:
      return BoolToStr01(values.*rule.check);
  }
  return {};
}

}  // namespace

void ApplySettingsText(std::u16string_view text, DialogSettings& settings) {
  // The views are used after the callback has returned, so they have to point into text itself,
  // not into a buffer reused from line to line.
  std::vector<std::u16string_view> lines;
  ForEachLine(text, [&lines](std::u16string_view line) {
    // This cap also keeps the table lookup below in bounds: the last line kept is lines[29], which
    // takes kValueLines[27].
    if (lines.size() < kFileLines) lines.push_back(line);
  });
  if (lines.size() > 0) settings.Fmx = StrToIntZ(lines[0]);
  if (lines.size() > 1) settings.Fmy = StrToIntZ(lines[1]);
  for (std::size_t i = kPositionLines; i < lines.size(); ++i) {
    ApplyValueLine(kValueLines[i - kPositionLines], lines[i], settings.values);
  }
}

ReadFailure OpenSettingsFile(const std::u16string& path, DialogSettings& settings) {
  // Set before the read, so a failed read, or a file that ends before a position line, still
  // leaves 50 there. The values are not reset here: lines the file lacks keep what the caller put
  // in.
  settings.Fmx = 50;
  settings.Fmy = 50;
  const ReadFailure failure = ReadSettingsFile(path, settings);
  if (failure == ReadFailure::kNotThere) ApplyFirstRunChoices(settings.values);
  return failure;
}

ReadFailure ReadSettingsFile(const std::u16string& path, DialogSettings& settings) {
  std::string bytes;
  const ReadFailure failure = ReadFileBytes(path, bytes, kMostSettingsBytes);
  // Applied only after the whole file has been read, so a failed read never leaves settings half
  // changed.
  if (failure == ReadFailure::kNone) ApplySettingsText(DecodeTextBytes(bytes).text, settings);
  return failure;
}

std::string SettingsFileBytes(const DialogSettings& settings) {
  // The byte-order mark makes the next load decode the file as UTF-8; without it the text would be
  // read in the ANSI code page and Japanese prefixes or suffixes would be garbled.
  std::string bytes = "\xEF\xBB\xBF";
  auto append_line = [&bytes](std::u16string_view line) {
    AppendUtf8(bytes, line);
    bytes += "\r\n";
  };
  append_line(IntToText(settings.Fmx));
  append_line(IntToText(settings.Fmy));
  for (const ValueLine& rule : kValueLines) append_line(ValueLineText(rule, settings.values));
  return bytes;
}

SaveResult SaveSettingsFile(const std::u16string& path, const DialogSettings& settings) {
  // The bytes are made inside the save, so a failure to make them (memory) is a failed
  // write like any other.
  return SaveFile(path, [&settings](const PutBytes& put) { return put(SettingsFileBytes(settings)); }, SaveRules{});
}
