// Which form takes a line: the fields of the exchange data that one line changes, after an
// optional preamble. A keyword whose token count does not fit falls through to the later
// forms, often to nothing, sometimes to the four-token line.
#include <gtest/gtest.h>

#include <string>

#include "dump_fields.h"
#include "exchange/jg_data.h"
#include "util/utf.h"

namespace {

// The preamble sets up the state, the line is what is tested, and changed is the comma-joined list
// of field names that ChangedFields must return. The lists are compared as text, so the order of
// the names counts. The views and the pointer refer to string literals, which outlive the table.
struct RowCase {
  std::u16string_view preamble;
  std::u16string_view line;
  const char* changed;
};

// A drawn entity changes EntN and EntNo whatever its kind, and two fields of its own kind. Where
// it also changes state that the preamble set, that field comes first in the list, as w_Attr does
// after z1.
constexpr const char* kLine = "EntN,EntNo,EntLineN,EntLine";
constexpr const char* kCircle = "EntN,EntNo,EntCircN,EntCirc";
constexpr const char* kArc = "EntN,EntNo,EntArcN,EntArc";
constexpr const char* kText = "EntN,EntNo,EntTextN,EntText";
constexpr const char* kPoint = "EntN,EntNo,EntPntN,EntPnt";
constexpr const char* kMarker = "EntN,EntNo,EntMarkN,EntMark";
constexpr const char* kBlock = "EntN,EntNo,EntBlkN,EntBlk";
constexpr const char* kNothing = "";

// Loads both texts into one object and compares the dumps taken before and after the second load.
// That load must carry on from the state of the first, or # could not change w_DimFl after msg.
// What the preamble changes is already in the first dump and so is not reported.
std::string ChangedBy(std::u16string_view preamble, std::u16string_view line) {
  TJGdata data;
  data.LoadText(preamble);
  const std::string before = DumpModelJson(data);
  data.LoadText(line);
  return ChangedFields(before, DumpModelJson(data));
}

// The data after the preamble and the line, read from the bytes of a UTF-8 file as the
// loader reads the host's file (an ASCII line from its bytes), or from the decoded text.
std::string DumpAfter(std::u16string_view preamble, std::u16string_view line, bool from_bytes) {
  TJGdata data;
  // An empty preamble makes the text begin with a blank line, which by the first row of the table
  // changes nothing.
  const std::u16string lines = std::u16string(preamble) + u"\r\n" + std::u16string(line);
  if (from_bytes) {
    data.LoadBytes("\xEF\xBB\xBF" + Utf16ToUtf8(lines));
  } else {
    data.LoadText(lines);
    // Decoded text carries no byte order mark, so the flag is set by hand to bring this object to
    // the state that the marked bytes lead to.
    data.MojiCode = true;
  }
  return DumpModelJson(data);
}

}  // namespace

TEST(Recognition, EachLineGoesToTheFirstFormThatFits) {
  // The keyword counts as a token. hs with 15 numbers has 16 tokens, one too few, and changes
  // nothing, while hs 1 2 3 has four and becomes a line. Keyword forms come before that fallback,
  // so ci 0 0 5, also four tokens, is a circle. Case matters: bl 1 2 door is a line, BL 1 2 door a
  // block. A blank after 1 2 3 4 adds an empty fifth token, and no form takes it. After msg, a cs
  // text becomes a dimension, but a ch text stays a text.
  const RowCase cases[] = {
      {u"", u"", kNothing},
      {u"", u"   ", kNothing},
      {u"", u"\"", kNothing},
      {u"", u"file=C:\\a b.jww", "ZumenFile"},
      {u"", u"xfile=y", "ZumenFile"},
      {u"", u"hk 30", "Jikukaku"},
      {u"", u"hk 30 extra", "Jikukaku"},
      {u"", u"hk", kNothing},
      {u"", u"hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16", "LGrpScale"},
      {u"", u"hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15", kNothing},
      {u"", u"hs 1 2 3", kLine},
      {u"", u"hzs 420 297", "ZumenXsize,ZumenYsize"},
      {u"", u"hzs 420", kNothing},
      {u"", u"hcw 1 2 3 4 5 6 7 8 9 10", "Mojisyu"},
      {u"", u"hch 1 2 3 4 5 6 7 8 9 10", "Mojisyu"},
      {u"", u"hcd 1 2 3 4 5 6 7 8 9 10", "Mojisyu"},
      {u"", u"hcc 1 2 3 4 5 6 7 8 9 10", "Mojisyu"},
      {u"", u"hcw 1 2 3 4 5 6 7 8 9", kNothing},
      {u"", u"hcc 1 2 3 4 5 6 7 8 9", kNothing},
      {u"", u"bz", "Zusun"},
      {u"", u"bz 1 2 3", "Zusun"},
      {u"", u"hn 1 2 3 4", "AreaX1,AreaY1,AreaX2,AreaY2"},
      {u"", u"hn 1 2 3", kLine},
      {u"", u"hrgb 1 2 3 4 5 6 7 8", "RGB"},
      {u"", u"hrgb 1 2 3 4 5 6 7", kNothing},
      {u"", u"lgn A", "LGrpName"},
      {u"", u"lyn A", "LayName"},
      {u"", u"lg1", "w_FlgLGrp,w_LGrp,CurLGrp"},
      {u"", u"lg1 5", "w_FlgLGrp,w_LGrp,CurLGrp,LGrpStat"},
      {u"", u"ly2 3", "w_FlgLay,w_Lay,CurLay,LayStat"},
      {u"", u"lc3", "w_FlgCol,w_Col,CurCol"},
      {u"", u"lc10 5", "w_FlgCol,w_Col,w_SlCol,CurCol"},
      {u"", u"lt2", "w_FlgLtp,w_Ltp,CurLtp"},
      {u"", u"lw1", "w_FlgWid,w_Wid,CurWid,WidF"},
      {u"", u"cn$Arial", "w_Font,CurFont"},
      {u"", u"cn2", "w_FlgMjs,w_Mjs,CurMjs"},
      {u"", u"cn0 4 5 6 7", "w_FlgMjs,w_Mjs,w_MjsW,w_MjsH,w_MjsD,w_MjsC,CurMjs,CurMjsW,CurMjsH,CurMjsD,CurMjsC"},
      {u"", u"cc3", "w_Mbs"},
      {u"", u"z1", "w_Attr"},
      {u"", u"z5 1 2 3", "w_Attr"},
      {u"", u"z6", kNothing},
      {u"", u"Z1 0 0 1", kLine},
      {u"", u"pn5", "w_PtCol"},
      {u"", u"pl", "w_CrvNo,w_CrvFl"},
      {u"", u"pl 1 2 3", "w_CrvNo,w_CrvFl"},
      {u"", u"msg", "w_DimFl"},
      {u"pl", u"msg", "w_CrvFl,w_DimFl"},
      {u"msg", u"#", "w_DimFl"},
      {u"pl", u"#", "w_CrvFl"},
      {u"", u"hp1 10 20", "IPoints,IPointN"},
      {u"", u"hp1 10", kNothing},
      {u"", u"hp1 10 20 30", "IPoints,IPointN"},
      {u"", u"hhp3", "w_IPNo"},
      {u"", u"hhp3 0 0 1", "w_IPNo"},
      {u"", u"ci 0 0 5", kCircle},
      {u"", u"ci 0 0 5 0", kNothing},
      {u"", u"ci 0 0 5 0 90 1", kNothing},
      {u"", u"ci 0 0 5 0 90 1 0", kArc},
      {u"", u"ci 0 0 5 0 90 1 0 9", kArc},
      {u"", u"ch 0 0 1 0 \"a b", kText},
      {u"", u"c2 0 0 1 0 x y", kText},
      {u"", u"ch 0 0 1 0", kNothing},
      {u"", u"cs 0 0 1", kLine},
      {u"", u"cx 0 0 1 0 a", kNothing},
      {u"", u"pt 1 2", kPoint},
      {u"", u"pt 1 2 1 0 3", kMarker},
      {u"", u"pt 1 2 3", kLine},
      {u"", u"pt 1 2 1 0", kNothing},
      {u"", u"BL 1 2 door", kBlock},
      {u"", u"BL 1 2", kNothing},
      {u"", u"bl 1 2 door", kLine},
      {u"", u"sl 0 0 1 1", "EntN,EntNo,EntSld2N,EntSld2"},
      {u"", u"sl 0 0 1 1 2", kNothing},
      {u"", u"sl 0 0 1 0 1 1", "EntN,EntNo,EntSld3N,EntSld3"},
      {u"", u"sl 0 0 1 0 1 1 0", kNothing},
      {u"", u"sl 0 0 1 0 1 1 0 1", "EntN,EntNo,EntSld4N,EntSld4"},
      {u"", u"sl 0 0", kNothing},
      {u"", u"sl 0 0 1", kLine},
      {u"", u"sc 0 0 5 1 0 0 90 1", "EntN,EntNo,EntSldCN,EntSldC"},
      {u"", u"se 0 0 5 1 0 0 90 1", "EntN,EntNo,EntSldEN,EntSldE"},
      {u"", u"so 0 0 5 1 0 0 90 2", "EntN,EntNo,EntSldON,EntSldO"},
      {u"", u"sg 0 0 5 1 0 0 90 2", "EntN,EntNo,EntSldGN,EntSldG"},
      {u"", u"sc 0 0 5 1 0 0 90", kNothing},
      {u"", u"sg 0 0 5", kLine},
      {u"", u"1 2 3 4", kLine},
      {u"", u"a b c 4", kLine},
      {u"", u"1 2 3 4 ", kNothing},
      {u"", u"1 2 3", kNothing},
      {u"", u"1 2 3 4 5", kNothing},
      {u"msg", u"0 0 5 0", "EntSunLine"},
      {u"z1", u"0 0 1 0", "w_Attr,EntN,EntNo,EntLineN,EntLine"},
      {u"z1", u"ci 0 0 5", "w_Attr,EntN,EntNo,EntCircN,EntCirc"},
      {u"pl", u"ci 0 0 5", "w_CrvFl,EntN,EntNo,EntCircN,EntCirc"},
      {u"pl", u"0 0 1 0", kLine},
      {u"pl", u"hk 30", "Jikukaku"},
      {u"msg", u"ci 0 0 5", "w_DimFl,EntN,EntNo,EntCircN,EntCirc"},
      {u"msg", u"cs 0 0 1 0 \"1", "w_DimFl,EntN,EntNo,EntDimN,EntDim"},
      {u"msg", u"ch 0 0 1 0 \"1", "w_DimFl,EntN,EntNo,EntTextN,EntText"},
  };
  for (const RowCase& c : cases) {
    EXPECT_EQ(ChangedBy(c.preamble, c.line), c.changed)
        << Utf16ToUtf8(c.preamble) << " / " << Utf16ToUtf8(c.line);
    // The check above sees which fields changed, not their values. This one compares whole dumps,
    // so a number that the two ways of reading turn into different values is caught even where the
    // same fields change.
    EXPECT_EQ(DumpAfter(c.preamble, c.line, true), DumpAfter(c.preamble, c.line, false))
        << "from bytes: " << Utf16ToUtf8(c.preamble) << " / " << Utf16ToUtf8(c.line);
  }
}
