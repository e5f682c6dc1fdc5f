/*
 * Checks how TJGdata writes stored entities back as output lines. A test fills the lists through
 * the Store helpers, calls S_Init so that attributes count as not yet written, and then runs a
 * single-entity call, S_EntAll or S_EntAllp. Attribute lines appear only when a value changes, so
 * expected lines depend on everything echoed before, and the whole-selection calls end by
 * restoring the host's layer group and layer. S_EntAllp also frames curves as blocks. The Escape
 * tests count key polls, and a plain quadratic version of S_EntAllp serves as the reference for
 * random selections.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "entity_store.h"
#include "exchange/jg_data.h"
#include "output_lines.h"
#include "platform/key_source.h"
#include "platform/keyboard.h"

namespace {

// One of each kind, in the order the host could send them, with changing attributes.
void StoreMixedSelection(TJGdata& d) {
  // Makes both whole-selection calls write "bz" ahead of everything else.
  d.Zusun = true;
  Store(d, TJwwEntLine{.att = Att(1, 2, 3, 2, 0, 1), .x1 = 0, .y1 = 0, .x2 = 10, .y2 = 0});
  Store(d, TJwwEntCircle{.att = Att(1, 2, 3, 2), .cx = 5, .cy = 5, .cr = 2});
  Store(d, TJwwEntArc{.att = Att(1, 2, 4, 2), .cx = 0, .cy = 0, .cr = 5, .sa = 0, .ea = 90, .he = 0.5, .ka = 30});
  Store(d, TJwwEntText{.att = Att(1, 3, 2), .no = 0, .cc = 2, .cn = 3, .mw = 3, .mh = 3, .md = 0,
                       .x1 = 1, .y1 = 1, .x2 = 1, .y2 = 0, .fo = u"Arial", .st = u"A B"});
  Store(d, TJwwEntPnt{.att = Att(1, 3, 5), .px = 7, .py = 8});
  Store(d, TJwwEntMark{.att = Att(1, 3, 5, 1, 0, 2), .px = 1, .py = 2, .bai = 2, .ang = 45, .cod = 3});
  // The dimension, its line and its text each have attributes of their own. The echo takes colour
  // 6 and type 3 from the line, colour 7 from the text, and the flag line from the dimension.
  Store(d, TJwwEntDim{.att = Att(2, 0, 1, 1, 0, 4),
                      .lin = {.att = Att(2, 0, 6, 3), .x1 = 0, .y1 = 0, .x2 = 100, .y2 = 0},
                      .txt = {.att = Att(2, 0, 7), .no = 2, .cc = 1, .cn = 0, .mw = 2.5, .mh = 2.5, .md = 0.5,
                              .x1 = 50, .y1 = 2, .x2 = 1, .y2 = 0, .fo = u"Arial", .st = u"100"}});
  // The block takes a place in the order list but leaves no line in the expected output.
  Store(d, TJwwEntBlk{.att = Att(2, 0, 1), .px = 3, .py = 3, .nam = u"door"});
  Store(d, TJwwEntSld2{.att = Att(2, 0, 10), .Color = 255, .x1 = 0, .y1 = 0, .x2 = 1, .y2 = 0});
  Store(d, TJwwEntSld3{.att = Att(2, 0, 10), .Color = 255, .x1 = 0, .y1 = 0, .x2 = 1, .y2 = 0, .x3 = 1, .y3 = 1});
  Store(d, TJwwEntSld4{.att = Att(2, 0, 4), .Color = 9, .x1 = 0, .y1 = 0, .x2 = 1, .y2 = 0, .x3 = 1, .y3 = 1, .x4 = 0, .y4 = 1});
  StoreSolidC(d, TJwwEntSldC{.att = Att(2, 0, 10), .Color = 65280, .cx = 0, .cy = 0, .cr = 5, .he = 1, .ka = 0, .sa = 0, .da = 360, .fl = 0});
  StoreSolidE(d, TJwwEntSldC{.att = Att(2, 0, 10), .Color = 65280, .cx = 0, .cy = 0, .cr = 5, .he = 0.5, .ka = 0, .sa = 0, .da = 360, .fl = 100});
  StoreSolidO(d, TJwwEntSldD{.att = Att(2, 0, 3), .Color = 0, .cx = 0, .cy = 0, .cr = 5, .he = 1, .ka = 0, .sa = 0, .da = 360, .ri = 2});
  StoreSolidG(d, TJwwEntSldD{.att = Att(3, 4, 3), .Color = 0, .cx = 0, .cy = 0, .cr = 5, .he = 1, .ka = 0, .sa = 0, .da = 360, .ri = 2});
}

TEST(EchoEntity, LineWithItsOwnAttributesOrOverrides) {
  TJGdata data;
  Store(data, TJwwEntLine{.att = Att(0, 2, 3, 1), .x1 = 0, .y1 = 0, .x2 = 10, .y2 = 0});
  data.S_Init();
  EXPECT_EQ(LinesWrittenBy(data, [](TJGdata& d) { d.S_EntLine(0, -1, -1, -1, -1, -1); }),
            (Lines{"lg0", "ly2", "lc3", "lt1", "0 0 10 0"}));
  // Without this second S_Init, ly2 and lt1 would still count as written and would be missing from
  // the lines below.
  data.S_Init();
  EXPECT_EQ(LinesWrittenBy(data, [](TJGdata& d) { d.S_EntLine(0, 5, -1, 7, -1, -1); }),
            (Lines{"lg5", "ly2", "lc7", "lt1", "0 0 10 0"}));
}

TEST(EchoAll, EveryKindWithTheAttributesThatChanged) {
  TJGdata data;
  StoreMixedSelection(data);
  data.S_Init();
  // 16 in the two layer arguments and -1 in the others keep each entity's own values. The order is
  // group, layer, colour, line type, width, text colour, base point, solid RGB.
  data.S_EntAll(16, 16, -1, -1, -1, -1, -1, -1);
  // A line is missing wherever the value was already in force: the circle repeats the first line's
  // colour and type, and the dimension's text repeats the font Arial. The solid with colour number
  // 4 ignores its stored RGB 9, since only number 10 carries one.
  EXPECT_EQ(OutputLines(data), (Lines{
      "bz",
      "lg1", "ly2", "lc3", "lt2", "z1", "0 0 10 0",
      "ci 5 5 2",
      "lc4", "ci 0 0 5 0 90 0.5 30",
      "ly3", "cn3", "cc2", "cn\"$Arial", "ch 1 1 1 0 \"A B",
      "pn5", "pt 7 8",
      "z2", "pt 1 2 2 45 3",
      "lg2", "ly0", "lc6", "lt3", "cn0 2.5 2.5 0.5 7", "cc1", "z3", "msg", "0 0 100 0", "cs 50 2 1 0 \"100",
      "lc10 255", "sl 0 0 1 0",
      "sl 0 0 1 0 1 1",
      "lc4", "sl 0 0 1 0 1 1 0 1",
      "lc10 65280", "sc 0 0 5 1 0 0 360 0",
      "se 0 0 5 0.5 0 0 360 100",
      "lc3", "so 0 0 5 1 0 0 360 2",
      "lg3", "ly4", "sg 0 0 5 1 0 0 360 2",
      "lg0", "ly0",
  }));
}

TEST(EchoAll, OverridesReplaceLayerColourTypeAndTextAttributes) {
  TJGdata data;
  StoreMixedSelection(data);
  data.S_Init();
  // Colour 10 is written bare for the line and again as "lc10 123" for the first solid, because a
  // solid needs the RGB. The flags have no override and still come from the entities. Group 0 is
  // already the host's, so only ly0 is restored at the end.
  data.S_EntAll(0, 5, 10, 7, -1, 9, 4, 123);
  EXPECT_EQ(OutputLines(data), (Lines{
      "bz",
      "lg0", "ly5", "lc10", "lt7", "z1", "0 0 10 0",
      "ci 5 5 2",
      "ci 0 0 5 0 90 0.5 30",
      "cn0 3 3 0 9", "cc4", "cn\"$Arial", "ch 1 1 1 0 \"A B",
      "pn10", "pt 7 8",
      "z2", "pt 1 2 2 45 3",
      "cn0 2.5 2.5 0.5 9", "z3", "msg", "0 0 100 0", "cs 50 2 1 0 \"100",
      "lc10 123", "sl 0 0 1 0",
      "sl 0 0 1 0 1 1",
      "sl 0 0 1 0 1 1 0 1",
      "sc 0 0 5 1 0 0 360 0",
      "se 0 0 5 0.5 0 0 360 100",
      "so 0 0 5 1 0 0 360 2",
      "sg 0 0 5 1 0 0 360 2",
      "ly0",
  }));
}

struct EchoCase {
  const char* what;
  std::function<void(TJGdata&)> store;
  std::function<void(TJGdata&)> echo;
  Lines lines;  // after S_Init, host's layer group and layer 0
};

// Each case gets its own object, and S_Init runs between storing and echoing so that the first
// attributes are written in full.
void ExpectEchoes(const std::vector<EchoCase>& cases) {
  for (const EchoCase& c : cases) {
    TJGdata data;
    c.store(data);
    data.S_Init();
    EXPECT_EQ(LinesWrittenBy(data, c.echo), c.lines) << c.what;
  }
}

void TwoLinesOnGroups1And3(TJGdata& d) {
  Store(d, TJwwEntLine{.att = Att(1, 2, 1), .x1 = 0, .y1 = 0, .x2 = 1, .y2 = 0});
  Store(d, TJwwEntLine{.att = Att(3, 2, 1), .x1 = 0, .y1 = 0, .x2 = 2, .y2 = 0});
}

TEST(EchoAll, LayerOverridesOutsideTheRangeKeepTheEntitysOwn) {
  // A new layer group makes the layer line come again: group 3 is followed by ly2 although the
  // layer did not change. Valid overrides are 0 to 15, with 15 written as F; 16 and -1 both keep
  // the entity's own.
  ExpectEchoes({
      {"group 16", TwoLinesOnGroups1And3, [](TJGdata& d) { d.S_EntAll(16, -1, -1, -1, -1, -1, -1, -1); },
       {"lg1", "ly2", "lc1", "lt1", "0 0 1 0", "lg3", "ly2", "0 0 2 0", "lg0", "ly0"}},
      {"group -1", TwoLinesOnGroups1And3, [](TJGdata& d) { d.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1); },
       {"lg1", "ly2", "lc1", "lt1", "0 0 1 0", "lg3", "ly2", "0 0 2 0", "lg0", "ly0"}},
      {"group 0 moves both, written once", TwoLinesOnGroups1And3, [](TJGdata& d) { d.S_EntAll(0, -1, -1, -1, -1, -1, -1, -1); },
       {"lg0", "ly2", "lc1", "lt1", "0 0 1 0", "0 0 2 0", "ly0"}},
      {"group 15, layer 15", TwoLinesOnGroups1And3, [](TJGdata& d) { d.S_EntAll(15, 15, -1, -1, -1, -1, -1, -1); },
       {"lgF", "lyF", "lc1", "lt1", "0 0 1 0", "0 0 2 0", "lg0", "ly0"}},
      {"layer 16 keeps", TwoLinesOnGroups1And3, [](TJGdata& d) { d.S_EntAll(0, 16, -1, -1, -1, -1, -1, -1); },
       {"lg0", "ly2", "lc1", "lt1", "0 0 1 0", "0 0 2 0", "ly0"}},
  });
}

TEST(EchoEntity, WidthsWhenTheHostSentThem) {
  auto lines_with_widths = [](TJGdata& d) {
    // Width lines are written only with this flag set, which is why no lw appears in the tests
    // that leave it alone.
    d.WidF = true;
    d.CurWid = 9;
    Store(d, TJwwEntLine{.att = Att(0, 0, 1, 1, 5), .x1 = 0, .y1 = 0, .x2 = 1, .y2 = 0});
    Store(d, TJwwEntLine{.att = Att(0, 0, 1, 1, -1), .x1 = 0, .y1 = 0, .x2 = 2, .y2 = 0});
  };
  // The second line has width -1 and resolves to CurWid, so lw9 follows lw5. With the override
  // both lines have width 7 and lw7 is written once.
  ExpectEchoes({
      {"own widths, -1 is the host's", lines_with_widths, [](TJGdata& d) { d.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1); },
       {"lg0", "ly0", "lc1", "lt1", "lw5", "0 0 1 0", "lw9", "0 0 2 0"}},
      {"width override", lines_with_widths, [](TJGdata& d) { d.S_EntAll(-1, -1, -1, -1, 7, -1, -1, -1); },
       {"lg0", "ly0", "lc1", "lt1", "lw7", "0 0 1 0", "0 0 2 0"}},
      {"point width", [](TJGdata& d) { d.WidF = true; Store(d, TJwwEntPnt{.att = Att(0, 0, 2, 1, 30), .px = 1, .py = 1}); },
       [](TJGdata& d) { d.S_EntTen(0, -1, -1, -1, -1); }, {"lg0", "ly0", "pn2", "lw30", "pt 1 1"}},
      {"2-point solid width", [](TJGdata& d) { d.WidF = true; Store(d, TJwwEntSld2{.att = Att(0, 0, 2, 1, 3), .x1 = 0, .y1 = 0, .x2 = 1, .y2 = 1}); },
       [](TJGdata& d) { d.S_EntSolid2(0, -1, -1, -1, -1, 4); }, {"lg0", "ly0", "lc2", "lw4", "sl 0 0 1 1"}},
  });
}

TEST(EchoEntity, TextTypeAndSolidColourRules) {
  auto free_size_text = [](TJGdata& d) {
    Store(d, TJwwEntText{.att = Att(0, 0, 6), .no = 5, .cc = 0, .cn = 0, .mw = 4, .mh = 5, .md = 1, .x1 = 0, .y1 = 0, .x2 = 0, .y2 = 1, .fo = u"", .st = u"x"});
  };
  auto solid_with_rgb = [](TJGdata& d) {
    Store(d, TJwwEntSld3{.att = Att(0, 0, 10), .Color = 77, .x1 = 0, .y1 = 0, .x2 = 1, .y2 = 0, .x3 = 0, .y3 = 1});
  };
  auto solid_numbered = [](TJGdata& d) {
    Store(d, TJwwEntSld3{.att = Att(0, 0, 5), .Color = 77, .x1 = 0, .y1 = 0, .x2 = 1, .y2 = 0, .x3 = 0, .y3 = 1});
  };
  // A free-size text has its colour at the end of the cn0 line and not in an lc line. For solids
  // the final colour number decides: own 10 uses the stored 77, override 10 uses the argument 5,
  // and any other number is written without an RGB.
  ExpectEchoes({
      {"free-size text, own colour", free_size_text, [](TJGdata& d) { d.S_EntText(0, -1, -1, -1, -1); },
       {"lg0", "ly0", "cn0 4 5 1 6", "cc0", "cn\"$", "cp 0 0 0 1 \"x"}},
      {"free-size text, colour 3", free_size_text, [](TJGdata& d) { d.S_EntText(0, -1, -1, 3, 8); },
       {"lg0", "ly0", "cn0 4 5 1 3", "cc8", "cn\"$", "cp 0 0 0 1 \"x"}},
      {"own RGB", solid_with_rgb, [](TJGdata& d) { d.S_EntSolid3(0, -1, -1, -1, 5); }, {"lg0", "ly0", "lc10 77", "sl 0 0 1 0 0 1"}},
      {"override 10 brings its RGB", solid_with_rgb, [](TJGdata& d) { d.S_EntSolid3(0, -1, -1, 10, 5); }, {"lg0", "ly0", "lc10 5", "sl 0 0 1 0 0 1"}},
      {"override 4 drops the RGB", solid_with_rgb, [](TJGdata& d) { d.S_EntSolid3(0, -1, -1, 4, 5); }, {"lg0", "ly0", "lc4", "sl 0 0 1 0 0 1"}},
      {"numbered colour", solid_numbered, [](TJGdata& d) { d.S_EntSolid3(0, -1, -1, -1, 5); }, {"lg0", "ly0", "lc5", "sl 0 0 1 0 0 1"}},
      {"numbered, override 10", solid_numbered, [](TJGdata& d) { d.S_EntSolid3(0, -1, -1, 10, 5); }, {"lg0", "ly0", "lc10 5", "sl 0 0 1 0 0 1"}},
      {"colour 10 on a line is bare", [](TJGdata& d) { Store(d, TJwwEntLine{.att = Att(0, 0, 1), .x2 = 1}); },
       [](TJGdata& d) { d.S_EntLine(0, -1, -1, 10, -1, -1); }, {"lg0", "ly0", "lc10", "lt1", "0 0 1 0"}},
  });
}

TEST(EchoEntity, IndexThatNamesNoEntityWritesNothing) {
  TJGdata data;
  Store(data, TJwwEntLine{.att = Att(0, 0, 1), .x2 = 1});
  // S_EntAll and S_EntAllp go through the order list, so they must check the index found there and
  // skip this entry.
  data.EntNo[0].no = 5;  // an order entry past the end of its list
  data.S_Init();
  const Lines lines = LinesWrittenBy(data, [](TJGdata& d) {
    d.S_EntLine(-1, -1, -1, -1, -1, -1);
    d.S_EntLine(1, -1, -1, -1, -1, -1);
    d.S_EntCircle(0, -1, -1, -1, -1, -1);
    d.S_EntDim(0, -1, -1, -1, -1, -1, -1, -1);
    d.S_EntSolidG(7, -1, -1, -1, -1);
    d.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    d.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
  });
  // These two lines are the restore at the end of S_EntAll. S_EntAllp then finds the same values
  // in force and adds nothing.
  EXPECT_EQ(lines, (Lines{"lg0", "ly0"}));
}

// Curve c is a line of curve number c from (x, 0) to (x + 1, 0).
void StoreCurveLine(TJGdata& d, int curve, double x, TJwwEntAttr att = Att(0, 0, 1)) {
  // The end point is x + 1, so two lines of a curve stored with consecutive x values join up, as
  // in (0,0)-(1,0)-(2,0).
  Store(d, TJwwEntLine{.att = att, .CrvNo = curve, .x1 = x, .y1 = 0, .x2 = x + 1, .y2 = 0});
}

void StoreCircle(TJGdata& d, double x) { Store(d, TJwwEntCircle{.att = Att(0, 0, 1), .cx = x, .cy = 0, .cr = 1}); }

// S_EntAll pays no attention to curve numbers: no frame is written and the circle stays between
// the two lines.
TEST(EchoAll, CurveLinesAsSingleLinesInListOrder) {
  TJGdata data;
  StoreCurveLine(data, 1, 0);
  StoreCircle(data, 5);
  StoreCurveLine(data, 1, 1);
  data.S_Init();
  data.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
  EXPECT_EQ(OutputLines(data), (Lines{"lg0", "ly0", "lc1", "lt1", "0 0 1 0", "ci 5 0 1", "1 0 2 0"}));
}

TEST(EchoAllPolylines, CurvesBecomeBlocksAfterEverythingElse) {
  // Curve numbers of 0 and below mean single lines, echoed in the first pass with the other
  // entities. Positive numbers wait for the second pass. In the attribute case, group, layer,
  // colour and type of the first line stand before "pl", while its flag line z1 comes after it.
  ExpectEchoes({
      {"a circle between two lines of curve 1",
       [](TJGdata& d) { StoreCurveLine(d, 1, 0); StoreCircle(d, 5); StoreCurveLine(d, 1, 1); },
       [](TJGdata& d) { d.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1); },
       {"lg0", "ly0", "lc1", "lt1", "ci 5 0 1", "pl", "0 0 1 0", "1 0 2 0", "#"}},
      {"curves in ascending number, a missing number writes nothing",
       [](TJGdata& d) { StoreCurveLine(d, 3, 30); StoreCurveLine(d, 3, 31); StoreCurveLine(d, 1, 10); },
       [](TJGdata& d) { d.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1); },
       {"lg0", "ly0", "lc1", "lt1", "pl", "10 0 11 0", "#", "pl", "30 0 31 0", "31 0 32 0", "#"}},
      {"single lines are never framed",
       [](TJGdata& d) { StoreCurveLine(d, 0, 0); StoreCurveLine(d, -2, 1); StoreCurveLine(d, 1, 2); StoreCurveLine(d, 0, 3); },
       [](TJGdata& d) { d.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1); },
       {"lg0", "ly0", "lc1", "lt1", "0 0 1 0", "1 0 2 0", "3 0 4 0", "pl", "2 0 3 0", "#"}},
      {"a degenerate line keeps its frame",
       [](TJGdata& d) { Store(d, TJwwEntLine{.att = Att(0, 0, 1), .CrvNo = 1, .x1 = 4, .y1 = 4, .x2 = 4, .y2 = 4}); },
       [](TJGdata& d) { d.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1); },
       {"lg0", "ly0", "lc1", "lt1", "pl", "#"}},
      {"attributes of the opening line before pl, later changes and flags inside",
       [](TJGdata& d) { StoreCurveLine(d, 1, 0, Att(0, 1, 2, 1, 0, 1)); StoreCurveLine(d, 1, 1, Att(0, 1, 3, 1, 0, 2)); },
       [](TJGdata& d) { d.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1); },
       {"lg0", "ly1", "lc2", "lt1", "pl", "z1", "0 0 1 0", "lc3", "z2", "1 0 2 0", "#", "ly0"}},
      {"paper dimensions first",
       [](TJGdata& d) { d.Zusun = true; StoreCurveLine(d, 1, 0); },
       [](TJGdata& d) { d.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1); },
       {"bz", "lg0", "ly0", "lc1", "lt1", "pl", "0 0 1 0", "#"}},
      {"nothing selected", [](TJGdata& d) { d.Zusun = true; },
       [](TJGdata& d) { d.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1); }, {"bz", "lg0", "ly0"}},
  });
}

TEST(EchoEntity, PolylineFormFramesByTheNextOrderPosition) {
  TJGdata data;
  StoreCurveLine(data, 2, 0);
  StoreCurveLine(data, 2, 1);
  data.S_Init();
  // Holds the number of the curve whose block is open, 0 for none. The call reads and changes it,
  // so the same variable must be passed along a curve.
  int cn = 0;
  EXPECT_EQ(LinesWrittenBy(data, [&cn](TJGdata& d) { d.S_EntLine(0, 0, cn, -1, -1, -1, -1, -1); }),
            (Lines{"lg0", "ly0", "lc1", "lt1", "pl", "0 0 1 0"}));
  EXPECT_EQ(cn, 2);
  // Position 2 is past the end of the two entries, so the call writes "#" and sets cn back to 0.
  // No "pl" appears because cn was still 2.
  EXPECT_EQ(LinesWrittenBy(data, [&cn](TJGdata& d) { d.S_EntLine(1, 1, cn, -1, -1, -1, -1, -1); }), (Lines{"1 0 2 0", "#"}));
  EXPECT_EQ(cn, 0);
  // Position j + 1 past the end, or far out of range, closes the block.
  for (int j : {5, 2147483647, -2147483647 - 1}) {
    // Reset for each round so that every call opens a block of its own before closing it.
    cn = 0;
    EXPECT_EQ(LinesWrittenBy(data, [&cn, j](TJGdata& d) { d.S_EntLine(1, j, cn, -1, -1, -1, -1, -1); }),
              (Lines{"pl", "1 0 2 0", "#"})) << j;
    EXPECT_EQ(cn, 0);
  }
}

// Escape pressed at the poll numbered press_at (1 for the first); records the length of
// the answer buffer at every poll, so the test sees where each poll happened.
class EscapeAtPoll {
 public:
  // The callback keeps a reference to data and a pointer to this object, so data must outlive it
  // and the object must stay where it was built.
  EscapeAtPoll(const TJGdata& data, int press_at)
      : source_([this, &data, press_at] {
          buffer_at_poll_.push_back(data.t_MemN);
          // The length is recorded first, which makes the size of the vector the number of the
          // current poll. A press_at of 0 never matches, so Escape is never pressed.
          return static_cast<int>(buffer_at_poll_.size()) == press_at;
        }) {}
  const std::vector<int>& BufferAtPoll() const { return buffer_at_poll_; }

 private:
  // Declared before the key source because its callback fills this vector: members are built in
  // this order and destroyed in reverse.
  std::vector<int> buffer_at_poll_;
  ScopedEscapeKeySource source_;
};

// 250 points on layer group 1, layer 2: the first writes lg1, ly2, pn1 and its line.
void Store250Points(TJGdata& d) {
  for (int i = 0; i < 250; ++i) Store(d, TJwwEntPnt{.att = Att(1, 2, 1), .px = static_cast<double>(i), .py = 0});
}

TEST(EchoEscape, PolledEveryHundredPositions) {
  TJGdata data;
  Store250Points(data);
  data.S_Init();
  EscapeAtPoll escape(data, 0);
  data.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
  // Polls come before positions 0, 100 and 200. By then 0, 3 + 100 and 3 + 200 lines are in the
  // buffer; the total adds the two restore lines, 255 in all.
  EXPECT_EQ(escape.BufferAtPoll(), (std::vector<int>{0, 103, 203}));
  EXPECT_EQ(data.t_MemN, 3 + 250 + 2);
}

TEST(EchoEscape, StopLeavesOnlyTheRestoreLines) {
  for (int press_at : {1, 2, 3}) {
    TJGdata data;
    data.Zusun = true;
    Store250Points(data);
    data.S_Init();
    EscapeAtPoll escape(data, press_at);
    data.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(static_cast<int>(escape.BufferAtPoll().size()), press_at);
    // The lines written so far, "bz" included, are thrown away. The restore comes after that,
    // otherwise the host would be left on group 1, layer 2.
    EXPECT_EQ(OutputLines(data), (Lines{"lg0", "ly0"})) << press_at;
  }
}

TEST(EchoEscape, StopWithNothingToRestoreAnswersHq) {
  TJGdata data;
  // These points lie on the host's own group and layer, so after the stop the restore calls find
  // nothing to change.
  for (int i = 0; i < 150; ++i) Store(data, TJwwEntPnt{.att = Att(0, 0, 1), .px = static_cast<double>(i), .py = 0});
  data.S_Init();
  EscapeAtPoll escape(data, 2);
  data.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
  EXPECT_EQ(escape.BufferAtPoll(), (std::vector<int>{0, 103}));
  EXPECT_EQ(data.t_MemN, 0);
  // An empty buffer is answered with "hq" and a line end, so the host still gets a reply.
  EXPECT_EQ(data.AnswerBytes(), "hq\r\n");
}

// 120 circles, then curves 1 and 3 (two lines each, no curve 2): two polls in the first
// pass, one per curve number 1 to 3 in the second.
void StoreCirclesAndCurves(TJGdata& d) {
  for (int i = 0; i < 120; ++i) StoreCircle(d, i);
  StoreCurveLine(d, 1, 0);
  StoreCurveLine(d, 3, 10);
  StoreCurveLine(d, 1, 1);
  StoreCurveLine(d, 3, 11);
}

TEST(EchoEscape, PolylineEchoPollsOncePerCurveNumber) {
  TJGdata data;
  StoreCirclesAndCurves(data);
  data.S_Init();
  EscapeAtPoll escape(data, 0);
  data.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
  // The first circle writes lg0, ly0, lc1, lt1 and its line, each further one its line;
  // each curve writes pl, two lines and #.
  EXPECT_EQ(escape.BufferAtPoll(), (std::vector<int>{0, 104, 124, 128, 128}));
  EXPECT_EQ(data.t_MemN, 132);
  for (int press_at = 1; press_at <= 5; ++press_at) {
    TJGdata stopped;
    StoreCirclesAndCurves(stopped);
    stopped.S_Init();
    EscapeAtPoll stop(stopped, press_at);
    stopped.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(static_cast<int>(stop.BufferAtPoll().size()), press_at);
    // Stopped before anything was written, the restore lines are still first-time lines.
    EXPECT_EQ(OutputLines(stopped), (press_at == 1 ? Lines{"lg0", "ly0"} : Lines{})) << press_at;
  }
}

// The polyline echo as first stated: for every curve number, scan the whole list, and
// for every line of the curve, scan on for the next one. Built on the public one-entity
// operations, for lines, circles, points and blocks.
void LiteralEchoWithPolylines(TJGdata& d) {
  if (d.Zusun) d.SendMem(u"bz");
  int cn = 0;
  int highest = 0;
  bool stopped = false;
  // Gives 0 for everything that is not a line, which the scans below treat like a single line: it
  // never matches a curve number from 1 up.
  auto curve_of = [&d](int p) { return d.EntNo[p].yn == kEntLine ? d.EntLine[d.EntNo[p].no].CrvNo : 0; };
  for (int p = 0; p < d.EntN; ++p) {
    // The poll comes before the entity at that position, the same place as in the tested version,
    // since the random test compares buffer lengths at each poll.
    if (p % 100 == 0 && EscapeKeyDown()) {
      stopped = true;
      break;
    }
    const TJwwEntNo& e = d.EntNo[p];
    // Curve lines are only counted here; the highest number sets how far the second pass runs.
    if (e.yn == kEntLine && curve_of(p) > 0) {
      highest = std::max(highest, curve_of(p));
    } else if (e.yn == kEntLine) {
      d.S_EntLine(e.no, p, cn, -1, -1, -1, -1, -1);
    } else if (e.yn == kEntCircle) {
      d.S_EntCircle(e.no, -1, -1, -1, -1, -1);
    } else if (e.yn == kEntPoint) {
      d.S_EntTen(e.no, -1, -1, -1, -1);
    }
  }
  if (!stopped) {
    for (int c = 1; c <= highest; ++c) {
      if (EscapeKeyDown()) {
        stopped = true;
        break;
      }
      cn = 0;
      for (int p = 0; p < d.EntN; ++p) {
        if (curve_of(p) != c) continue;
        int q = p + 1;
        while (q < d.EntN && curve_of(q) != c) ++q;
        // The call looks at the position after the one it is given, so q - 1 makes it look at q,
        // the curve's next line, and leave the block open. Without a next line, EntN + 1 lies past
        // the end and closes the block.
        d.S_EntLine(d.EntNo[p].no, q < d.EntN ? q - 1 : d.EntN + 1, cn, -1, -1, -1, -1, -1);
      }
    }
  }
  // Must come before the two restore calls, since stopping empties the buffer and would take their
  // lines with it.
  if (stopped) d.StopJwwGaibu();
  d.S_LGrp(d.CurLGrp);
  d.S_Lay(d.CurLay);
}

// Random selections: curve lines of 12 numbers interleaved with everything else, some
// lines degenerate, attributes changing; Escape at a random poll or never.
void StoreRandomSelection(TJGdata& d, std::mt19937& random) {
  // Up to 400 entities give up to four polls in the first pass and up to twelve more for curves.
  // Numbers -1 and 0 produce single lines among the framed ones.
  std::uniform_int_distribution<int> kind(0, 9), small(0, 3), curve(-1, 12), count(0, 400);
  const int n = count(random);
  for (int i = 0; i < n; ++i) {
    const TJwwEntAttr att = Att(small(random), small(random), 1 + small(random), 1, 0, small(random));
    const double x = static_cast<double>(small(random));
    switch (kind(random)) {
      case 0: Store(d, TJwwEntCircle{.att = att, .cx = x, .cy = 1, .cr = 1}); break;
      case 1: Store(d, TJwwEntPnt{.att = att, .px = x, .py = 2}); break;
      case 2: Store(d, TJwwEntBlk{.att = att, .px = x, .py = 3, .nam = u"b"}); break;
      // Takes seven of the ten kind values, so lines dominate and curves get several members each.
      default: Store(d, TJwwEntLine{.att = att, .CrvNo = curve(random), .x1 = x, .y1 = 0, .x2 = static_cast<double>(small(random)), .y2 = 0}); break;
    }
  }
  d.Zusun = small(random) == 0;
  // The host's values come from the same small range as the entities', so the restore at the end
  // sometimes writes lines and sometimes does not.
  d.CurLGrp = small(random);
  d.CurLay = small(random);
}

TEST(EchoAllPolylines, SameAsTheLiteralScanOnRandomSelections) {
  std::mt19937 random(20240611);
  for (int round = 0; round < 200; ++round) {
    TJGdata fast;
    TJGdata literal;
    // Copied before the generator is used, so both objects receive the same selection while the
    // main generator moves on only once.
    std::mt19937 same_selection = random;
    StoreRandomSelection(fast, random);
    StoreRandomSelection(literal, same_selection);
    // 0 means no key press, and so does a number higher than the polls that take place, which
    // leaves complete runs among the stopped ones.
    const int press_at = std::uniform_int_distribution<int>(0, 12)(random);
    fast.S_Init();
    literal.S_Init();
    std::vector<int> fast_polls;
    std::vector<int> literal_polls;
    {
      // Each run has a block of its own, so the first key source is gone before the second is set
      // up.
      EscapeAtPoll escape(fast, press_at);
      fast.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
      fast_polls = escape.BufferAtPoll();
    }
    {
      EscapeAtPoll escape(literal, press_at);
      LiteralEchoWithPolylines(literal);
      literal_polls = escape.BufferAtPoll();
    }
    ASSERT_EQ(OutputLines(fast), OutputLines(literal)) << "round " << round;
    // Equal output is not enough: the polls must also fall at the same points, seen by their
    // number and the buffer length at each.
    ASSERT_EQ(fast_polls, literal_polls) << "round " << round;
  }
}

// 60,000 lines in 30,000 curves of two lines each, the second halves listed after all
// the first ones: the literal scan would look at every position once per curve.
TEST(EchoAllPolylines, ManyCurvesStayLinear) {
  TJGdata data;
  constexpr int kCurves = 30000;
  for (int pass = 0; pass < 2; ++pass) {
    // The second line of curve c starts at -c, which tells the two halves apart in the output.
    for (int c = 1; c <= kCurves; ++c) StoreCurveLine(data, c, pass == 0 ? c : -c);
  }
  data.S_Init();
  int polls = 0;
  ScopedEscapeKeySource never([&polls] { ++polls; return false; });
  data.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
  // 60,000 positions give 600 polls, one per hundred, and each curve number adds one: 30,600.
  EXPECT_EQ(polls, 600 + kCurves);
  // Four attribute lines once, then "pl", two lines and "#" per curve: 120,004. Group 0 and layer
  // 0 are in force already, so the restore adds none.
  ASSERT_EQ(data.t_MemN, 4 + 4 * kCurves);
  EXPECT_EQ(OutputLines(data, data.t_MemN - 4), (Lines{"pl", "30000 0 30001 0", "-30000 0 -29999 0", "#"}));
}

}  // namespace
