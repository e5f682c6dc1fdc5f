// The echo of a selection, read again, is the selection: for generated exchange files the
// answer of S_EntAll (or S_EntAllp) parsed by LoadText gives back every entity with its
// geometry and the attributes the echo writes for its kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/jg_data.h"
#include "util/number_text.h"
#include "util/utf.h"

namespace {

// Exchange files as the host writes them: a header of current attributes, then attribute
// lines, flags, indicated-point numbers and entities of every kind in random order,
// polylines and dimensions included. Nothing degenerate: every entity is one the echo
// writes back. Numbers have at most seven significant digits, so their text reads back
// to the same double. The fields of a line are drawn in order (a braced list is evaluated
// left to right), so every compiler generates the same files.
class ExchangeFileGenerator {
 public:
  explicit ExchangeFileGenerator(unsigned seed) : random_(seed) {}

  std::u16string Generate(int items) {
    text_.clear();
    if (Chance(3)) Put({u"bz"});
    Put({Glue(u"lg", Hex(0, 15))});
    Put({Glue(u"ly", Hex(0, 15))});
    Put({Glue(u"lc", Integer(1, 9))});
    Put({Glue(u"lt", Integer(1, 9))});
    Put({Glue(u"lw", Integer(0, 5))});
    Put({Glue(u"cn", Integer(1, 10))});
    for (int i = 0; i < items; ++i) PutItem();
    return text_;
  }

 private:
  int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(int one_in) { return Int(1, one_in) == 1; }
  std::u16string Integer(int low, int high) { return IntToText(Int(low, high)); }
  std::u16string Hex(int low, int high) { return std::u16string(1, u"0123456789ABCDEF"[Int(low, high)]); }

  // n / 100 for n in low * 100 .. high * 100, as the file writes it.
  std::u16string Real(int low, int high) { return FloatToText(Int(low * 100, high * 100) / 100.0); }
  std::u16string NonZero(int low, int high) {
    const int n = Int(low * 100, high * 100);
    return FloatToText((n == 0 ? 1 : n) / 100.0);
  }
  // count points as "x y" fields whose x differ by at least 2 from each other.
  std::vector<std::u16string> DistinctPoints(int count) {
    std::vector<std::u16string> fields;
    const int start = Int(-1000, 900);
    for (int k = 0; k < count; ++k) {
      fields.push_back(FloatToText(start + 3 * k + Int(0, 99) / 100.0));
      fields.push_back(Real(-1000, 1000));
    }
    return fields;
  }
  std::u16string Quoted() {
    static constexpr std::u16string_view kTexts[] = {u"A", u"寸法 100", u" leading", u"say \"hi\"", u"ｶﾅ", u"12.5"};
    return Glue(u"\"", kTexts[Int(0, 5)]);
  }
  static std::u16string Glue(std::u16string_view head, std::u16string_view tail) {
    std::u16string glued(head);
    glued += tail;
    return glued;
  }

  // One line: the fields with one blank between them.
  void Put(std::initializer_list<std::u16string> fields) { Put(std::vector<std::u16string>(fields)); }
  void Put(const std::vector<std::u16string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) text_ += u' ';
      text_ += fields[i];
    }
    text_ += u"\r\n";
  }

  void PutFlags() {
    while (Chance(3)) Put({Glue(u"z", Integer(1, 5))});
    if (Chance(6)) Put({Glue(u"hhp", Integer(1, 9))});
  }

  void PutAttribute() {
    switch (Int(0, 10)) {
      case 0: Put({Glue(u"lg", Hex(0, 15))}); break;
      case 1: Put({Glue(u"ly", Hex(0, 15))}); break;
      case 2: Put({Glue(u"lc", Integer(1, 9))}); break;
      case 3: Put({Glue(u"lc", Integer(101, 116))}); break;
      case 4: Put({u"lc10", Integer(0, 16777215)}); break;
      case 5: Put({Glue(u"lt", Integer(1, 40))}); break;
      case 6: Put({Glue(u"lw", Integer(0, 30000))}); break;
      case 7: Put({Glue(u"pn", Integer(1, 9))}); break;
      case 8:
        if (Chance(2)) {
          Put({Glue(u"cn", Integer(1, 10))});
        } else {
          Put({u"cn0", NonZero(1, 9), NonZero(1, 9), Real(0, 2), Integer(1, 9)});
        }
        break;
      case 9: Put({Glue(u"cc", Integer(0, 8))}); break;
      default: Put({Chance(2) ? u"cn$Arial" : u"cn\"$ＭＳ 明朝"}); break;
    }
  }

  void PutItem() {
    static constexpr std::u16string_view kTextKeywords[] = {u"ch", u"cv", u"cs", u"cr", u"co",
                                                            u"cp", u"ct", u"ck", u"cz", u"c2"};
    static constexpr int kCircularCodes[] = {-1, 0, 5, 100};
    switch (Int(0, 16)) {
      case 0: case 1: case 2: PutAttribute(); break;
      case 3: PutFlags(); Put(DistinctPoints(2)); break;
      case 4: PutFlags(); Put({u"ci", Real(-1000, 1000), Real(-1000, 1000), NonZero(1, 50)}); break;
      case 5:
        PutFlags();
        Put({u"ci", Real(-1000, 1000), Real(-1000, 1000), NonZero(1, 50), Real(0, 360), Real(0, 360), NonZero(-2, 2), Real(-90, 90)});
        break;
      case 6: PutFlags(); Put({u"pt", Real(-1000, 1000), Real(-1000, 1000)}); break;
      case 7: PutFlags(); Put({u"pt", Real(-1000, 1000), Real(-1000, 1000), NonZero(-3, 3), Real(0, 360), Integer(-7, 11)}); break;
      case 8: {
        PutFlags();
        std::vector<std::u16string> fields{u"sl"};
        for (const auto& field : DistinctPoints(Int(2, 4))) fields.push_back(field);
        Put(fields);
        break;
      }
      case 9:
        PutFlags();
        Put({u"sc", Real(-1000, 1000), Real(-1000, 1000), NonZero(1, 9), NonZero(-2, 2), Real(0, 90), Real(0, 360), Real(0, 360),
             IntToText(kCircularCodes[Int(0, 3)])});
        break;
      case 10:
        PutFlags();
        Put({u"se", Real(-1000, 1000), Real(-1000, 1000), u"5", NonZero(-2, 2), u"0", Real(0, 360), Real(0, 360), Chance(2) ? u"0" : u"100"});
        break;
      case 11:
        PutFlags();
        Put({Chance(2) ? u"so" : u"sg", Real(-1000, 1000), Real(-1000, 1000), u"5", NonZero(-2, 2), u"0", Real(0, 360), Real(0, 360),
             FloatToText(Int(1, 499) / 100.0)});
        break;
      case 12:
        PutFlags();
        Put({std::u16string(kTextKeywords[Int(0, 9)]), Real(-1000, 1000), Real(-1000, 1000), NonZero(-1, 1), Real(-1, 1), Quoted()});
        break;
      case 13:
        Put({u"msg"});
        Put(DistinctPoints(2));
        Put({u"cs", Real(-1000, 1000), Real(-1000, 1000), Real(-1, 1), NonZero(-1, 1), Quoted()});
        break;
      case 14: Put({u"BL", Real(-1000, 1000), Real(-1000, 1000), u"door"}); break;
      default: {
        Put({u"pl"});
        const int lines = Int(1, 4);
        for (int k = 0; k < lines; ++k) {
          PutFlags();
          Put(DistinctPoints(2));
        }
        Put({u"#"});
        break;
      }
    }
  }

  std::mt19937 random_;
  std::u16string text_;
};

std::u16string AnswerText(const TJGdata& data) {
  std::u16string text;
  for (int i = 0; i < data.t_MemN; ++i) {
    text += data.t_Mem[i];
    text += u'\n';
  }
  return text;
}

// Flags 8 and 16 exclude each other on the host's side: the echo writes 16 alone.
int EchoedFlags(int attr) { return (attr & 16) != 0 ? attr & ~8 : attr; }

// What of an attribute record the echo reproduces: layer group, layer and flags always,
// and colour, line type and width where the kind's echo writes them.
struct Echoed {
  bool colour, line_type, width;
};

constexpr Echoed kLineLike{true, true, true};
constexpr Echoed kColourAndWidth{true, false, true};
constexpr Echoed kColourOnly{true, false, false};
constexpr Echoed kLayerOnly{false, false, false};

// One entity as words, reals in hexadecimal so that any difference in a bit shows.
class Description {
 public:
  explicit Description(std::string_view kind) : text_(kind) {}

  Description& Int(std::string_view name, int value) {
    text_ += ' ';
    text_ += name;
    text_ += std::to_string(value);
    return *this;
  }
  Description& Reals(std::initializer_list<double> values) {
    for (double value : values) {
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, " %a", value);
      text_ += buffer;
    }
    return *this;
  }
  Description& Text(std::string_view name, std::u16string_view value) {
    text_ += ' ';
    text_ += name;
    text_ += '=';
    AppendUtf8(text_, value);
    return *this;
  }
  Description& Attributes(const TJwwEntAttr& att, Echoed echoed, bool with_flags = true) {
    Int("lg", att.LGrp).Int("ly", att.Lay).Int("hhp", att.IPNo);
    if (with_flags) Int("z", EchoedFlags(att.Attr));
    if (echoed.colour) Int("lc", att.Col);
    if (echoed.line_type) Int("lt", att.Ltp);
    if (echoed.width) Int("lw", att.Wid);
    return *this;
  }
  // The RGB value of a solid counts only with colour 10.
  Description& SolidColour(const TJwwEntAttr& att, int rgb) { return att.Col == 10 ? Int("rgb", rgb) : *this; }
  Description& TextFields(const TJwwEntText& t) {
    return Int("no", t.no).Int("cc", t.cc).Int("cn", t.cn).Reals({t.mw, t.mh, t.md, t.x1, t.y1, t.x2, t.y2})
        .Text("font", t.fo).Text("text", t.st);
  }
  std::string Done() const { return text_; }

 private:
  std::string text_;
};

// One entity as far as its echo reproduces it. IPNo is never echoed: the expected side
// describes it as 0. A dimension's flags are left out: the reader gives the flags written
// before "msg" to the dimension line, not to the dimension.
std::string Describe(const TJGdata& d, const TJwwEntNo& e, bool as_echoed) {
  auto att = [as_echoed](TJwwEntAttr a) {
    if (as_echoed) a.IPNo = 0;
    return a;
  };
  switch (e.yn) {
    case 1: {
      const TJwwEntLine& r = d.EntLine[e.no];
      return Description("line").Attributes(att(r.att), kLineLike).Reals({r.x1, r.y1, r.x2, r.y2}).Done();
    }
    case 2: {
      const TJwwEntCircle& r = d.EntCirc[e.no];
      return Description("circle").Attributes(att(r.att), kLineLike).Reals({r.cx, r.cy, r.cr}).Done();
    }
    case 3: {
      const TJwwEntArc& r = d.EntArc[e.no];
      return Description("arc").Attributes(att(r.att), kLineLike).Reals({r.cx, r.cy, r.cr, r.sa, r.ea, r.he, r.ka}).Done();
    }
    case 4: {
      const TJwwEntText& r = d.EntText[e.no];
      return Description("text").Attributes(att(r.att), kColourOnly).TextFields(r).Done();
    }
    case 5: {
      const TJwwEntPnt& r = d.EntPnt[e.no];
      return Description("point").Attributes(att(r.att), kColourAndWidth).Reals({r.px, r.py}).Done();
    }
    case 6: {
      const TJwwEntMark& r = d.EntMark[e.no];
      return Description("marker").Attributes(att(r.att), kColourAndWidth).Reals({r.px, r.py, r.bai, r.ang}).Int("cod", r.cod).Done();
    }
    case 7: {
      const TJwwEntDim& r = d.EntDim[e.no];
      return Description("dimension")
          .Attributes(att(r.att), kLayerOnly, false)
          .Attributes(att(r.lin.att), kLineLike, false)
          .Reals({r.lin.x1, r.lin.y1, r.lin.x2, r.lin.y2})
          .Attributes(att(r.txt.att), kColourOnly, false)
          .TextFields(r.txt)
          .Done();
    }
    case 9: {
      const TJwwEntSld2& r = d.EntSld2[e.no];
      return Description("solid2").Attributes(att(r.att), kColourAndWidth).SolidColour(r.att, r.Color).Reals({r.x1, r.y1, r.x2, r.y2}).Done();
    }
    case 10: {
      const TJwwEntSld3& r = d.EntSld3[e.no];
      return Description("solid3").Attributes(att(r.att), kColourOnly).SolidColour(r.att, r.Color)
          .Reals({r.x1, r.y1, r.x2, r.y2, r.x3, r.y3}).Done();
    }
    case 11: {
      const TJwwEntSld4& r = d.EntSld4[e.no];
      return Description("solid4").Attributes(att(r.att), kColourOnly).SolidColour(r.att, r.Color)
          .Reals({r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.x4, r.y4}).Done();
    }
    case 12:
    case 13: {
      const TJwwEntSldC& r = e.yn == 12 ? d.EntSldC[e.no] : d.EntSldE[e.no];
      return Description(e.yn == 12 ? "sc" : "se")
          .Attributes(att(r.att), e.yn == 12 ? kColourOnly : kColourAndWidth)
          .SolidColour(r.att, r.Color)
          .Reals({r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da})
          .Int("fl", r.fl)
          .Done();
    }
    case 14:
    case 15: {
      const TJwwEntSldD& r = e.yn == 14 ? d.EntSldO[e.no] : d.EntSldG[e.no];
      return Description(e.yn == 14 ? "so" : "sg").Attributes(att(r.att), kColourOnly).SolidColour(r.att, r.Color)
          .Reals({r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.ri}).Done();
    }
    default: return Description("kind").Int("", e.yn).Done();
  }
}

int CurveOf(const TJGdata& d, const TJwwEntNo& e) { return e.yn == 1 ? d.EntLine[e.no].CrvNo : 0; }

// The entities the echo writes, in the order it writes them, each with the curve number
// it should come back with. Blocks are never echoed.
struct Expected {
  std::vector<std::string> entities;
  std::vector<int> curves;
};

Expected ExpectedEcho(const TJGdata& d, bool polylines) {
  Expected expected;
  int highest = 0;
  for (int p = 0; p < d.EntN; ++p) {
    const TJwwEntNo& e = d.EntNo[p];
    if (e.yn == 8) continue;
    if (polylines && CurveOf(d, e) > 0) {
      highest = std::max(highest, CurveOf(d, e));
      continue;
    }
    expected.entities.push_back(Describe(d, e, true));
    expected.curves.push_back(0);
  }
  for (int c = 1; c <= highest; ++c) {
    for (int p = 0; p < d.EntN; ++p) {
      if (CurveOf(d, d.EntNo[p]) != c) continue;
      expected.entities.push_back(Describe(d, d.EntNo[p], true));
      expected.curves.push_back(c);
    }
  }
  return expected;
}

Expected ReadBack(const TJGdata& d) {
  Expected read;
  for (int p = 0; p < d.EntN; ++p) {
    read.entities.push_back(Describe(d, d.EntNo[p], false));
    read.curves.push_back(CurveOf(d, d.EntNo[p]));
  }
  return read;
}

void ExpectRoundTrip(bool polylines) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    TJGdata original;
    original.LoadText(ExchangeFileGenerator(seed).Generate(150));
    original.S_Init();
    if (polylines) {
      original.S_EntAllp(16, 16, -1, -1, -1, -1, -1, -1);
    } else {
      original.S_EntAll(16, 16, -1, -1, -1, -1, -1, -1);
    }
    TJGdata read_back;
    read_back.LoadText(AnswerText(original));

    const Expected expected = ExpectedEcho(original, polylines);
    const Expected read = ReadBack(read_back);
    ASSERT_GT(expected.entities.size(), 50u) << "seed " << seed;
    EXPECT_EQ(read_back.Zusun, original.Zusun) << "seed " << seed;
    ASSERT_EQ(read.entities, expected.entities) << "seed " << seed;
    ASSERT_EQ(read.curves, expected.curves) << "seed " << seed;
  }
}

TEST(EchoRoundTrip, EveryEntityComesBackAsItWasRead) { ExpectRoundTrip(false); }

TEST(EchoRoundTrip, CurvesComeBackAsOneCurveEach) { ExpectRoundTrip(true); }

}  // namespace
