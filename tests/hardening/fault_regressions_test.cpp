// Faults the fuzzing found, each pinned by the smallest case that showed it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings_file.h"
#include "dimension/dimension_run.h"
#include "exchange/jg_data.h"
#include "platform/text_file.h"
#include "support/answer_check.h"
#include "util/utf.h"

namespace {

std::vector<std::u16string> Lines(const TJGdata& data) {
  std::vector<std::u16string> lines;
  for (int i = 0; i < data.t_MemN; ++i) lines.emplace_back(data.t_Mem[i]);
  return lines;
}

}  // namespace

// Corners 1e-9 apart at 1000000 are apart for the tolerance but alike in the 15 digits we
// write, so the host read a triangle as a two-point solid and a quadrilateral as a
// triangle. The corners are now compared as written.
TEST(FaultRegressions, SolidCornersThatPrintAlikeChangedTheSolidsKind) {
  const double far = 1000000, near = 1000000.000000001;
  struct Case {
    const char* what;
    void (*write)(TJGdata&, double, double);
    std::vector<std::u16string> lines;
  };
  const Case cases[] = {
      {"two points", [](TJGdata& d, double a, double b) { d.S_Solid2(a, 0, b, 0); }, {}},
      {"a triangle", [](TJGdata& d, double a, double b) { d.S_Solid3(a, 0, b, 0, a + 5, 5); }, {}},
      {"a quadrilateral with two corners alike",
       [](TJGdata& d, double a, double b) { d.S_Solid4(a, 0, b, 0, a + 5, 5, a + 9, 9); },
       {u"sl 1000000 0 1000005 5 1000009 9"}},
      {"a quadrilateral with opposite corners alike",
       [](TJGdata& d, double a, double b) { d.S_Solid4(a, 0, a + 5, 5, b, 0, a + 9, 9); }, {}},
  };
  for (const Case& c : cases) {
    TJGdata data;
    c.write(data, far, near);
    EXPECT_EQ(Lines(data), c.lines) << c.what;
    EXPECT_TRUE(CheckAnswerLines(Lines(data).empty() ? std::vector<std::u16string>{u"hq"} : Lines(data)).empty())
        << c.what;
  }
  // Corners that the 15 digits keep apart are still written as they are.
  TJGdata data;
  data.S_Solid3(far, 0, 1000000.00000002, 0, far + 5, 5);
  EXPECT_EQ(Lines(data), std::vector<std::u16string>{u"sl 1000000 0 1000000.00000002 0 1000005 5"});
}

// The run sets the host's own text type back at its end, as the host wrote it, even a
// number outside 1 .. 10: the host gave it, so the host reads it.
TEST(FaultRegressions, HostsOwnTextTypeIsSetBackAsWritten) {
  TJGdata run;
  run.LoadText(u"hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\ncn30\r\npt 0 0\r\npt 10 0");
  run.S_Init();
  DimSettings settings;
  settings.take_points = true;
  SilentStatus status;
  ASSERT_EQ(RunDimension(run, settings, PointSource::kSelection, status), DimRunOutcome::kDrawn);
  const std::vector<std::u16string> lines = Lines(run);
  EXPECT_EQ(lines.back(), u"cn30");
  EXPECT_TRUE(CheckAnswerLines(lines).empty());
}

// A UTF-16 settings file with a surrogate that is not part of a pair gave a prefix that
// the UTF-8 save wrote as U+FFFD, so the saved settings read back different. Every decoder
// now makes such a surrogate U+FFFD, as it does with broken UTF-8.
TEST(FaultRegressions, LoneSurrogateInSettingsChangedOnSave) {
  const std::string utf16 = std::string("\xFF\xFE" "5\0" "\r\0\n\0" "6\0" "\r\0\n\0", 14) + std::string("0\0\r\0\n\0", 6) +
                            std::string("0\0\r\0\n\0", 6) + std::string("0\0\r\0\n\0", 6) + std::string("3\0\r\0\n\0", 6) +
                            std::string("2\0\r\0\n\0", 6) + std::string("1\0\r\0\n\0", 6) +
                            std::string("a\0\x00\xD8" "b\0\x00\xDC\r\0\n\0", 12);
  DialogSettings loaded;
  ApplySettingsText(DecodeTextBytes(utf16).text, loaded);
  EXPECT_EQ(loaded.values.Edit2, u"a\uFFFDb\uFFFD");
  DialogSettings reloaded;
  ApplySettingsText(DecodeTextBytes(SettingsFileBytes(loaded)).text, reloaded);
  EXPECT_TRUE(reloaded.values == loaded.values);

  struct Row {
    std::string bytes;
    std::u16string text;
  };
  const Row rows[] = {
      {std::string("\x3D\xD8\x00\xDE", 4), u"\U0001F600"},            // a pair stays a pair
      {std::string("\x3D\xD8" "a\0", 4), u"\uFFFD" u"a"},              // high without low
      {std::string("a\0\x00\xDE", 4), u"a\uFFFD"},                     // low without high
      {std::string("\x3D\xD8\x3D\xD8\x00\xDE", 6), u"\uFFFD\U0001F600"},  // high, then a pair
      {std::string("\x3D\xD8", 2), u"\uFFFD"},                         // high at the end
  };
  for (const Row& row : rows) EXPECT_EQ(Utf16BytesToUtf16(row.bytes, false), row.text) << Utf16ToUtf8(row.text);
}
