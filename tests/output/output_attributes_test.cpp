/*
 * Runs attribute commands on a TJGdata and compares the lines they add to the answer with tables
 * of expected lines. The commands remember what was last written, so a row's result depends on the
 * calls before it: ExpectSteps carries one object through its rows, while ExpectEachFresh prepares
 * a new one per row. The last test calls the list item mappings directly and writes no answer.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "exchange/jg_data.h"
#include "output_lines.h"
#include "util/utf.h"

namespace {

using Step = std::function<void(TJGdata&)>;

struct StepCase {
  const char* what;
  Step step;
  Lines lines;  // what this step adds to the answer
};

// The state the examples assume: reset, host colour 2, the default font, widths on.
void PrepareOutput(TJGdata& data) {
  // The reset comes first, so that whatever it does to the host values, the ones set below are in
  // force when the steps run.
  data.S_Init();
  data.CurCol = 2;
  data.CurFont = std::u16string(kDefaultFont);
  // With WidF false S_Wid writes nothing, and the rows expecting lw lines would fail.
  data.WidF = true;
}

// Runs the steps in order on one object, each checked for the lines it adds.
void ExpectSteps(TJGdata& data, const std::vector<StepCase>& steps) {
  // Rows cannot be reordered or removed freely, since a row that expects no lines relies on an
  // earlier one having written the value. EXPECT lets the later rows run after a failure.
  for (const StepCase& c : steps) EXPECT_EQ(LinesWrittenBy(data, c.step), c.lines) << c.what;
}

// Runs each step on a fresh object.
void ExpectEachFresh(const std::vector<StepCase>& cases) {
  for (const StepCase& c : cases) {
    TJGdata data;
    PrepareOutput(data);
    EXPECT_EQ(LinesWrittenBy(data, c.step), c.lines) << c.what;
  }
}

const std::string kDefaultFontUtf8 = Utf16ToUtf8(kDefaultFont);
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Group 3 writes lyF again though layer 15 has not changed, because a layer belongs to its group.
// List item 12 becomes colour 103, and item 0 the host's colour 2. Blue is the high byte of the
// RGB value: 255 * 65536 = 16711680.
TEST(AttributeCommands, WriteOnlyWhatChangedSinceLastWritten) {
  TJGdata data;
  PrepareOutput(data);
  ExpectSteps(data, {
      {"group and layer", [](TJGdata& d) { d.S_LGrp(10); d.S_Lay(15); }, {"lgA", "lyF"}},
      {"the same again", [](TJGdata& d) { d.S_LGrp(10); d.S_Lay(15); }, {}},
      {"new group forces the layer", [](TJGdata& d) { d.S_LGrp(3); d.S_Lay(15); }, {"lg3", "lyF"}},
      {"same group does not force it", [](TJGdata& d) { d.S_LGrp(3); d.S_Lay(15); }, {}},
      {"colour items", [](TJGdata& d) { d.S_Col(12, 1); d.S_Col(0, 1); }, {"lc103", "lc2"}},
      {"line type item 19", [](TJGdata& d) { d.S_Ltp(19, 1); }, {"lt31"}},
      {"width above range", [](TJGdata& d) { d.S_Wid(30001); }, {"lw0"}},
      {"free size, then type 3", [](TJGdata& d) { d.S_Mjs(0, 2.5, 2.5, 0.5, 1, 0); d.S_Mjs(3, 2.5, 2.5, 0.5, 1, 0); },
       {"cn0 2.5 2.5 0.5 1", "cn3"}},
      {"font from the host", [](TJGdata& d) { d.S_Font(u"<>"); }, {"cn\"$" + kDefaultFontUtf8}},
      {"RGB blue", [](TJGdata& d) { d.S_SColRGB(0, 0, 255); }, {"lc10 16711680"}},
      {"all flags", [](TJGdata& d) { d.S_Attr(31); }, {"z1", "z2", "z3", "z5"}},
  });
}

// The second call of a pair stays silent, which shows that the forced write happens once. In the
// text type row the second call also changes the sizes, which do not count for a numbered type.
TEST(AttributeCommands, FirstTimeFlagsWriteEvenTheResetValues) {
  ExpectEachFresh({
      {"colour 1 twice", [](TJGdata& d) { d.S_Col(1, 0); d.S_Col(1, 0); }, {"lc1"}},
      {"group 0, layer 0", [](TJGdata& d) { d.S_LGrp(0); d.S_Lay(0); d.S_Lay(0); }, {"lg0", "ly0"}},
      {"line type 1", [](TJGdata& d) { d.S_Ltp(1, 0); d.S_Ltp(1, 0); }, {"lt1"}},
      {"width 0", [](TJGdata& d) { d.S_Wid(0); d.S_Wid(0); }, {"lw0"}},
      {"text type 1", [](TJGdata& d) { d.S_Mjs(1, 0, 0, 0, 0, 0); d.S_Mjs(1, 9, 9, 9, 9, 0); }, {"cn1"}},
      {"base point 0", [](TJGdata& d) { d.S_Mbs(0); d.S_Mbs(0); }, {"cc0"}},
      {"point colour 1", [](TJGdata& d) { d.S_PCol(1, 0); d.S_PCol(1, 0); }, {"pn1"}},
      {"RGB 0", [](TJGdata& d) { d.S_SCol(0); d.S_SCol(0); }, {"lc10 0"}},
  });
}

// Width -1 asks for the host's width, which then passes the same range check, so 30001 ends as 0.
// RGB parts are checked one by one: red 300 becomes 0 and leaves 1 * 256 + 1 * 65536 = 65792,
// while a negative green leaves 255 + 255 * 65536 = 16711935.
TEST(AttributeCommands, ReplaceValuesOutOfRange) {
  ExpectEachFresh({
      {"width -1 is the host's", [](TJGdata& d) { d.CurWid = 25; d.S_Wid(-1); }, {"lw25"}},
      {"host's width out of range", [](TJGdata& d) { d.CurWid = 30001; d.S_Wid(-1); }, {"lw0"}},
      {"width -2", [](TJGdata& d) { d.S_Wid(-2); }, {"lw0"}},
      {"width 30000 kept", [](TJGdata& d) { d.S_Wid(30000); }, {"lw30000"}},
      {"base point 9", [](TJGdata& d) { d.S_Mbs(9); }, {"cc0"}},
      {"base point -1", [](TJGdata& d) { d.S_Mbs(-1); }, {"cc0"}},
      {"base point 8 kept", [](TJGdata& d) { d.S_Mbs(8); }, {"cc8"}},
      {"RGB -5", [](TJGdata& d) { d.S_SCol(-5); }, {"lc10 0"}},
      {"RGB 16777216", [](TJGdata& d) { d.S_SCol(16777216); }, {"lc10 0"}},
      {"RGB 16777215 kept", [](TJGdata& d) { d.S_SCol(16777215); }, {"lc10 16777215"}},
      {"red 300 alone replaced", [](TJGdata& d) { d.S_SColRGB(300, 1, 1); }, {"lc10 65792"}},
      {"negative green", [](TJGdata& d) { d.S_SColRGB(255, -1, 255); }, {"lc10 16711935"}},
      {"colour unchecked", [](TJGdata& d) { d.S_Col(-7, 0); }, {"lc-7"}},
      {"point colour item 0", [](TJGdata& d) { d.S_PCol(0, 1); }, {"pn2"}},
      {"point colour item 11", [](TJGdata& d) { d.S_PCol(11, 1); }, {"pn102"}},
  });
}

// There is no range check and no padding. A negative number is written as its 32-bit pattern, so
// -1 gives FFFFFFFF.
TEST(AttributeCommands, WriteLayersInUppercaseHexadecimal) {
  ExpectEachFresh({
      {"group 0", [](TJGdata& d) { d.S_LGrp(0); }, {"lg0"}},
      {"group 15", [](TJGdata& d) { d.S_LGrp(15); }, {"lgF"}},
      {"group 255", [](TJGdata& d) { d.S_LGrp(255); }, {"lgFF"}},
      {"group -1", [](TJGdata& d) { d.S_LGrp(-1); }, {"lgFFFFFFFF"}},
      {"layer 11", [](TJGdata& d) { d.S_Lay(11); }, {"lyB"}},
      {"layer 4096", [](TJGdata& d) { d.S_Lay(4096); }, {"ly1000"}},
      {"layer INT_MIN", [](TJGdata& d) { d.S_Lay(INT_MIN); }, {"ly80000000"}},
      {"layer INT_MAX", [](TJGdata& d) { d.S_Lay(INT_MAX); }, {"ly7FFFFFFF"}},
  });
}

TEST(AttributeCommands, WidthsWaitForTheHostsWidthLine) {
  TJGdata data;
  data.S_Init();
  data.WidF = false;
  // An explicit width, the host's width and 0 are all held back, and these silent calls do not
  // stop lw5 from being written below.
  EXPECT_EQ(LinesWrittenBy(data, [](TJGdata& d) { d.S_Wid(5); d.S_Wid(-1); d.S_Wid(0); }), Lines{});
  data.WidF = true;
  EXPECT_EQ(LinesWrittenBy(data, [](TJGdata& d) { d.S_Wid(5); }), Lines{"lw5"});
}

// RGB is colour 10 with a value, so S_SCol is silent only if colour 10 was the last one written
// and the value is the same. After lc5 the unchanged value must be written again, or the host
// would go on drawing in colour 5. S_SColRGB(8, 0, 0) equals S_SCol(8) and adds nothing.
TEST(AttributeCommands, RGBColourFollowsTheColourLastWritten) {
  ExpectEachFresh({
      {"after lc10 the same RGB", [](TJGdata& d) { d.S_Col(10, 0); d.S_SCol(0); }, {"lc10"}},
      {"after lc5 the same RGB", [](TJGdata& d) { d.S_Col(5, 0); d.S_SCol(0); }, {"lc5", "lc10 0"}},
      {"RGB then lc5 then RGB", [](TJGdata& d) { d.S_SCol(7); d.S_Col(5, 0); d.S_SCol(7); }, {"lc10 7", "lc5", "lc10 7"}},
      {"RGB then the colour 10", [](TJGdata& d) { d.S_SCol(7); d.S_Col(10, 0); }, {"lc10 7"}},
      {"a new RGB value", [](TJGdata& d) { d.S_SCol(7); d.S_SCol(8); d.S_SColRGB(8, 0, 0); }, {"lc10 7", "lc10 8"}},
  });
}

// For types 1 to 10 the number alone decides; for type 0 the width, height, spacing and colour are
// compared too. Going through cn2 forces cn0 again even with the same size. Types outside 0 to 10
// take the host's type, and its sizes and colour when that type is 0.
TEST(AttributeCommands, TextTypeComparesTheFreeSizeOnly) {
  ExpectEachFresh({
      {"numbered, other size", [](TJGdata& d) { d.S_Mjs(3, 1, 1, 1, 1, 0); d.S_Mjs(3, 5, 5, 5, 5, 0); }, {"cn3"}},
      {"free, other width", [](TJGdata& d) { d.S_Mjs(0, 1, 1, 1, 1, 0); d.S_Mjs(0, 5, 1, 1, 1, 0); },
       {"cn0 1 1 1 1", "cn0 5 1 1 1"}},
      {"free, other colour", [](TJGdata& d) { d.S_Mjs(0, 1, 1, 1, 1, 0); d.S_Mjs(0, 1, 1, 1, 4, 0); },
       {"cn0 1 1 1 1", "cn0 1 1 1 4"}},
      {"free, same", [](TJGdata& d) { d.S_Mjs(0, 1, 1, 1, 1, 0); d.S_Mjs(0, 1, 1, 1, 1, 0); }, {"cn0 1 1 1 1"}},
      {"free size kept under a number", [](TJGdata& d) { d.S_Mjs(0, 1, 1, 1, 1, 0); d.S_Mjs(2, 5, 5, 5, 5, 0); d.S_Mjs(0, 1, 1, 1, 1, 0); },
       {"cn0 1 1 1 1", "cn2", "cn0 1 1 1 1"}},
      {"colour item", [](TJGdata& d) { d.S_Mjs(0, 1, 1, 0, 12, 1); }, {"cn0 1 1 0 103"}},
      {"unknown type, host type 4", [](TJGdata& d) { d.CurMjs = 4; d.S_Mjs(11, 1, 1, 1, 1, 0); }, {"cn4"}},
      {"unknown type, host free size",
       [](TJGdata& d) { d.CurMjs = 0; d.CurMjsW = 3.5; d.CurMjsH = 4; d.CurMjsD = 0.25; d.CurMjsC = 6; d.S_Mjs(-1, 1, 1, 1, 1, 0); },
       {"cn0 3.5 4 0.25 6"}},
      {"type 10 kept", [](TJGdata& d) { d.S_Mjs(10, 1, 1, 1, 1, 0); }, {"cn10"}},
  });
}

// Both an empty name and "<>" stand for CurFont. PrepareOutput sets that to the default font, so
// "<>" after kDefaultFont is no change.
TEST(AttributeCommands, FontTextComesFromTheHostWhenEmpty) {
  ExpectEachFresh({
      {"empty, host has none", [](TJGdata& d) { d.CurFont.clear(); d.S_Font(u""); d.S_Font(u""); }, {"cn\"$"}},
      {"a font with blanks", [](TJGdata& d) { d.S_Font(u"MS Mincho"); }, {"cn\"$MS Mincho"}},
      {"the reset font is forced once", [](TJGdata& d) { d.S_Font(kDefaultFont); d.S_Font(u"<>"); }, {"cn\"$" + kDefaultFontUtf8}},
      {"case matters", [](TJGdata& d) { d.S_Font(u"Arial"); d.S_Font(u"arial"); }, {"cn\"$Arial", "cn\"$arial"}},
  });
}

// Bits 1, 2, 4, 8 and 16 stand for z1 to z5, and 24 = 16 + 8 writes z5 alone. No state is kept, so
// 5 written twice gives z1 and z3 twice. In the five-argument form any nonzero integer, even -3,
// sets its flag.
TEST(AttributeCommands, FlagLinesAreWrittenOnEveryCall) {
  ExpectEachFresh({
      {"24: z5 wins over z4", [](TJGdata& d) { d.S_Attr(24); }, {"z5"}},
      {"8: z4", [](TJGdata& d) { d.S_Attr(8); }, {"z4"}},
      {"0: nothing", [](TJGdata& d) { d.S_Attr(0); }, {}},
      {"higher bits ignored", [](TJGdata& d) { d.S_Attr(32 | 64 | 2); }, {"z2"}},
      {"twice", [](TJGdata& d) { d.S_Attr(5); d.S_Attr(5); }, {"z1", "z3", "z1", "z3"}},
      {"booleans", [](TJGdata& d) { d.S_Attr(true, false, true, true, true); }, {"z1", "z3", "z5"}},
      {"integers", [](TJGdata& d) { d.S_Attr(0, -3, 0, 7, 0); }, {"z2", "z4"}},
  });
}

TEST(AttributeCommands, CommentAndArea) {
  ExpectEachFresh({
      {"comment", [](TJGdata& d) { d.S_Comment(u"plan 2"); }, {"h#plan 2"}},
      {"empty comment", [](TJGdata& d) { d.S_Comment(u""); }, {"h#"}},
      {"area", [](TJGdata& d) { d.AreaX1 = -100; d.AreaY1 = -50; d.AreaX2 = 100; d.AreaY2 = 50; d.S_Area(); },
       {"hn -100 -50 100 50"}},
  });
}

// The whole line is withheld, not just the bad number. A numbered type writes no sizes, so NaN
// among them does not hold back cn5.
TEST(AttributeCommands, NeverWriteNumbersThatAreNotFinite) {
  ExpectEachFresh({
      {"area with infinity", [](TJGdata& d) { d.AreaX2 = kInf; d.S_Area(); }, {}},
      {"area with NaN", [](TJGdata& d) { d.AreaY1 = kNaN; d.S_Area(); }, {}},
      {"free size NaN, then a finite one", [](TJGdata& d) { d.S_Mjs(0, kNaN, 1, 1, 1, 0); d.S_Mjs(0, 1, 1, 1, 1, 0); }, {"cn0 1 1 1 1"}},
      {"free size infinite", [](TJGdata& d) { d.S_Mjs(0, 1, -kInf, 1, 1, 0); }, {}},
      {"numbered type ignores the sizes", [](TJGdata& d) { d.S_Mjs(5, kNaN, kInf, kNaN, 1, 0); }, {"cn5"}},
  });
}

// Emptying the buffer leaves the last written colour in force, so lc3 is not repeated until S_Init
// forgets it.
TEST(AttributeCommands, ResetAndEmptyingTheBuffer) {
  TJGdata data;
  PrepareOutput(data);
  ExpectSteps(data, {
      {"first colour", [](TJGdata& d) { d.S_Col(3, 0); }, {"lc3"}},
      {"emptying keeps the state", [](TJGdata& d) { d.StopJwwGaibu(); d.S_Col(3, 0); }, {}},
      {"reset forces it again", [](TJGdata& d) { d.S_Init(); d.S_Col(3, 0); }, {"lc3"}},
  });
}

struct MappingCase {
  int item;
  int number;
};

TEST(ListItemMappings, ColourAndLineTypeItemsToHostNumbers) {
  TJGdata data;
  data.CurCol = 6;
  data.CurLtp = 4;
  // Items up to 0 give the host's colour, 1 to 9 stay, and from 10 on 91 is added: 25 gives 116.
  // INT_MAX + 91 is expected to wrap round to INT_MIN + 90.
  const MappingCase colours[] = {
      {-5, 6}, {0, 6}, {1, 1}, {9, 9}, {10, 101}, {11, 102}, {25, 116}, {INT_MAX, INT_MIN + 90},
  };
  for (const MappingCase& c : colours) EXPECT_EQ(data.GetColorItems(c.item), c.number) << "colour " << c.item;
  // Two shifts apply here: 10 to 18 gain 1, and from 19 on 12 is added, so 18 gives 19 but 19
  // gives 31.
  const MappingCase line_types[] = {
      {INT_MIN, 4}, {0, 4}, {1, 1}, {9, 9}, {10, 11}, {18, 19}, {19, 31}, {20, 32}, {INT_MAX, INT_MIN + 11},
  };
  for (const MappingCase& c : line_types) EXPECT_EQ(data.GetLtypeItems(c.item), c.number) << "line type " << c.item;
}

}  // namespace
