/*
 * Builds an exchange file or a set of dialog values out of one seed. For a file, a single random
 * generator passes through the header writer and then the body writer of the chosen shape, while
 * the lines gather as UTF-16 text that is encoded only at the end. Each draw advances that
 * generator, so adding, removing or moving one changes what a seed yields from there on. A seed
 * repeats its result within one build, but not surely across standard libraries, which may
 * implement the distributions differently. The dialog values come from a generator of their own,
 * so changes to the file's draws leave them alone.
 */
#include "generated_input.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>

#include "platform/code_page.h"
#include "util/number_text.h"
#include "util/utf.h"

namespace {

// The source of the random choices; pass it by reference, since a copy would repeat the same
// draws.
class Maker {
 public:
  explicit Maker(std::uint32_t seed) : random_(seed) {}

  // Both ends are included, so an index into n items needs Int(0, n - 1).
  int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  // Chance(15) is true for draws 1 to 15 of 1 to 100; 0 is never true and 100 always is.
  bool Chance(int percent) { return Int(1, 100) <= percent; }
  double Real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
  // A value of random sign whose magnitude is 10 to a power from low to high.
  double Magnitude(int low_power, int high_power) {
    // The power is drawn evenly, not the value, so small magnitudes come up as often as large
    // ones: a power of -3 gives 0.001 and one of 3 gives 1000. The result is never zero in the
    // ranges used here.
    const double value = std::pow(10.0, Real(low_power, high_power));
    return Chance(50) ? value : -value;
  }
  // The reference points into the array passed in. Callers pass temporaries, so the item must be
  // used or copied within the same full expression.
  template <class T, std::size_t N>
  const T& Pick(const std::array<T, N>& items) {
    return items[static_cast<std::size_t>(Int(0, static_cast<int>(N) - 1))];
  }

 private:
  std::mt19937 random_;
};

std::u16string Num(double value) { return FloatToText(value); }

// All 17 significant digits: more than our answers carry, as another program may write.
std::u16string Exact(double value) {
  // The longest "%.17g" text of a finite double has 24 characters (sign, 17 digits, point,
  // exponent such as e-308), so 32 leaves room for the end mark.
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return Utf8ToUtf16(text);
}

class FileText {
 public:
  void Line(std::u16string_view line) {
    text_ += line;
    text_ += u"\r\n";
  }
  // A space goes before a number only when the line already holds something: head "ci" gives "ci 1
  // 2 3", while an empty head gives "1 2 3" with no leading blank.
  template <class... Reals>
  void Numbers(std::u16string_view head, Reals... values) {
    std::u16string line(head);
    ((line += (line.empty() ? u"" : u" ") + Num(values)), ...);
    Line(line);
  }
  const std::u16string& text() const { return text_; }

 private:
  std::u16string text_;
};

void WriteHeader(Maker& m, FileText& f, double axis_angle, double scale) {
  f.Numbers(u"hk", axis_angle);
  std::u16string scales = u"hs";
  // The first scale is the one the caller picked; the other fifteen are drawn one by one.
  for (int g = 0; g < 16; ++g) scales += u" " + Num(g == 0 ? scale : m.Pick(std::array{1.0, 2.0, 50.0, 100.0}));
  f.Line(scales);
  f.Line(u"hcw 2 2.5 3 4 5 6 7 10 14 20");
  f.Line(u"hch 2 2.5 3 4 5 6 7 10 14 20");
  f.Line(u"hcd 0 0 0.5 0.5 0.5 0.5 1 1 1 1");
  f.Line(u"hcc 1 2 3 4 5 6 7 8 9 2");
  f.Numbers(u"hp1", m.Real(-100, 100), m.Real(-500, -100));
  // The last number is 1 to 7. A draw of 0 makes it 1, so the loop writes nothing and hp1 stands
  // alone; a draw of 6 adds hp2 to hp7.
  for (int k = 2, last = 1 + m.Int(0, 6); k <= last; ++k) f.Numbers(u"hp" + IntToText(k), m.Real(-1000, 1000), m.Real(-100, 100));
  f.Line(u"lg0");
  f.Line(u"ly" + IntToText(m.Int(0, 9)));
  f.Line(u"lc" + IntToText(m.Int(1, 9)));
  f.Line(u"lt1");
  if (m.Chance(70)) f.Line(u"lw" + IntToText(m.Int(0, 30)));
  // Now and then a text type the host does not have.
  const int text_type = m.Chance(15) ? m.Pick(std::array{11, 30, -1}) : m.Int(0, 10);
  f.Line(u"cn" + IntToText(text_type) + (m.Chance(50) ? u" 2.5 2.5 0.5 3" : u""));
  f.Line(u"\"cn$ＭＳ ゴシック");
}

// Walls are vertical lines standing on y = 0, at one of 21 x values from 0 to 18200. Up to 40 are
// drawn, so several often share an x, and beyond 21 some must.
void WriteFloorPlan(Maker& m, FileText& f) {
  const int walls = m.Int(3, 40);
  for (int i = 0; i < walls; ++i) {
    const double x = 910.0 * m.Int(0, 20);
    f.Numbers(u"", x, 0.0, x, 3640.0 * m.Int(1, 4));
  }
  for (int i = 0, count = m.Int(0, 5); i < count; ++i) f.Numbers(u"ci", m.Real(0, 10000), m.Real(0, 10000), m.Real(1, 500));
  for (int i = 0, count = m.Int(0, 5); i < count; ++i) {
    // The long form of ci, with seven numbers instead of three; the sixth may be negative.
    f.Numbers(u"ci", m.Real(0, 10000), m.Real(0, 10000), m.Real(1, 500), m.Real(0, 360), m.Real(0, 360),
              m.Pick(std::array{1.0, 0.5, -1.0}), m.Real(0, 90));
  }
  // The points use the same 910 grid in x as the walls but any y, so a point can share its x with
  // a wall.
  for (int i = 0, count = m.Int(0, 5); i < count; ++i) f.Numbers(u"pt", 910.0 * m.Int(0, 20), m.Real(0, 1000));
}

void WriteScattered(Maker& m, FileText& f) {
  for (int i = 0, count = m.Int(2, 60); i < count; ++i) {
    const int kind = m.Int(0, 3);
    // Drawn afresh for each entity. The lower power is at most 0 and the upper at least 1, so the
    // range is never empty; at its widest, -8 to 12, one entity can hold both 1e-8 and 1e12.
    const int low = m.Int(-8, 0), high = m.Int(1, 12);
    if (kind == 0) f.Numbers(u"", m.Magnitude(low, high), m.Magnitude(low, high), m.Magnitude(low, high), m.Magnitude(low, high));
    if (kind == 1) f.Numbers(u"pt", m.Magnitude(low, high), m.Magnitude(low, high));
    if (kind == 2) f.Numbers(u"pt", m.Magnitude(low, high), m.Magnitude(low, high), 1.0, m.Real(0, 360), 3.0);
    if (kind == 3) {
      // Only the third number is made positive; the centre and the sixth number keep their random
      // sign.
      f.Numbers(u"ci", m.Magnitude(low, high), m.Magnitude(low, high), std::abs(m.Magnitude(low, high)), m.Real(-360, 360),
                m.Real(-360, 360), m.Magnitude(-3, 1), m.Real(-360, 360));
    }
  }
}

void WriteEverything(Maker& m, FileText& f) {
  constexpr std::array<std::u16string_view, 10> kTextKeywords = {u"ch", u"cv", u"cs", u"cr", u"co",
                                                                 u"cp", u"ct", u"ck", u"cz", u"c2"};
  // About half the files are written in code page 932, so a text added here must exist in it.
  // These cover inner quotes, blanks at both ends, and half-width kana, which take one byte there
  // instead of two.
  constexpr std::array<std::u16string_view, 6> kTexts = {u"壁芯", u"a \"quoted\" text", u"  blanks  ", u"ｶﾀｶﾅ①",
                                                         u"100", u"x"};
  for (int i = 0, count = m.Int(5, 80); i < count; ++i) {
    const double x = m.Real(-1e4, 1e4), y = m.Real(-1e4, 1e4);
    // The upper bound counts the default branch as kind 13; a new case needs a higher bound or it
    // is never drawn.
    switch (m.Int(0, 13)) {
      case 0: f.Line(u"lg" + std::u16string(1, u"0123456789ABCDEF"[m.Int(0, 15)])); break;
      case 1: f.Line(u"lc" + IntToText(m.Int(0, 12)) + (m.Chance(30) ? u" " + IntToText(m.Int(0, 16777215)) : u"")); break;
      case 2: f.Line(m.Pick(std::array<std::u16string_view, 5>{u"z1", u"z2", u"z3", u"z4", u"z5"})); break;
      case 3: f.Line(u"hhp" + IntToText(m.Int(1, 9))); break;
      case 4:
        f.Line(u"pl");
        // Segment k runs from (x + k, y) to (x + k + 1, y + k). Segments 0 and 1 meet at (x + 1,
        // y), but segment 1 ends at (x + 2, y + 1) while segment 2 starts at (x + 2, y).
        for (int k = 0, count = m.Int(1, 5); k < count; ++k) f.Numbers(u"", x + k, y, x + k + 1, y + k);
        f.Line(u"#");
        break;
      case 5:
        f.Line(u"msg");
        f.Numbers(u"", x, y, x + m.Real(1, 1000), y);
        f.Line(u"cs " + Num(x) + u" " + Num(y) + u" 1 0 \"" + std::u16string(m.Pick(kTexts)));
        break;
      case 6:
        // No closing quote is written: the text is the rest of the line, with its own quotes and
        // trailing blanks.
        f.Line(std::u16string(m.Pick(kTextKeywords)) + u" " + Num(x) + u" " + Num(y) + u" " + Num(m.Real(-1, 1)) + u" " +
               Num(m.Real(-1, 1)) + u" \"" + std::u16string(m.Pick(kTexts)));
        break;
      case 7: {
        // Solids whose corners are apart by less than what 15 digits show, or not at all.
        const double far_x = m.Chance(50) ? m.Real(1e5, 1e7) : -m.Real(1e5, 1e7);
        // Adding 1e-16 to 1 gives exactly 1 in a double, so that factor yields equal corners just
        // as 0.0 does. At 1e6, 1e-15 moves the corner by about 1e-9, which 15 digits hide, and
        // 1e-9 moves it by 0.001, which they show.
        const double near = far_x * (1 + m.Pick(std::array{0.0, 1e-16, 1e-15, 1e-14, 1e-9}));
        const std::u16string corners = Exact(far_x) + u" " + Num(y) + u" " + Exact(near) + u" " + Num(y) + u" " +
                                       Num(far_x + 5) + u" " + Num(y + 5);
        f.Line(u"sl " + corners + u" " + (m.Chance(50) ? Exact(near) : Num(far_x + 9)) + u" " + Num(y + 9));
        f.Line(u"sl " + corners);
        break;
      }
      case 8: f.Numbers(u"sc", x, y, m.Real(1, 50), 1.0, 0.0, 0.0, 360.0, m.Pick(std::array{-1.0, 0.0, 5.0, 100.0, 3.0})); break;
      // The last number lies well below, just below or exactly at the 5 given as the third.
      case 9: f.Numbers(u"so", x, y, 5.0, 1.0, 0.0, 0.0, 360.0, m.Pick(std::array{1.0, 4.99999999999, 5.0})); break;
      case 10: f.Numbers(u"pt", x, y, m.Real(-2, 2), m.Real(0, 360), static_cast<double>(m.Int(-9, 12))); break;
      case 11: f.Line(u"BL " + Num(x) + u" " + Num(y) + u" door"); break;
      case 12: f.Line(u"cn0 " + Num(m.Real(1, 5)) + u" " + Num(m.Real(1, 5)) + u" 0.5 " + IntToText(m.Int(1, 9))); break;
      default: f.Numbers(u"", x, y, x + m.Real(-100, 100), y + m.Real(-100, 100)); break;
    }
  }
}

}  // namespace

std::string GeneratedExchangeFile(std::uint32_t seed, HostFileShape shape) {
  Maker m(seed);
  FileText f;
  const double scale = m.Pick(std::array{1.0, 20.0, 50.0, 100.0});
  // Only the rotated shape draws an angle, so for one seed the other three shapes share an
  // identical header. Doubles near 1e20 lie 16384 apart, far more than a full turn.
  const double axis_angle = shape == HostFileShape::kRotated
                                ? m.Pick(std::array{30.0, 45.0, -270.0, 123.456, 1e6, 1e20})
                                : 0.0;
  WriteHeader(m, f, axis_angle, scale);
  // The rotated shape writes plain floor-plan coordinates; only the angle in the header sets it
  // apart.
  switch (shape) {
    case HostFileShape::kFloorPlan:
    case HostFileShape::kRotated: WriteFloorPlan(m, f); break;
    case HostFileShape::kScattered: WriteScattered(m, f); break;
    case HostFileShape::kEverything: WriteEverything(m, f); break;
  }
  // The last draw, so the choice of encoding does not disturb the content.
  if (m.Chance(50)) return "\xEF\xBB\xBF" + Utf16ToUtf8(f.text());
  return EncodeAnsi(f.text());
}

ConfirmedDialog GeneratedDialog(std::uint32_t seed) {
  // Keeps the dialog's draws apart from those of the file with the same seed: seed 1 becomes 7920.
  // The product may wrap, but the factor is odd, so different seeds still give different
  // generators.
  Maker m(seed * 7919u + 1u);
  ConfirmedDialog dialog;
  DialogValues& v = dialog.values;
  v.ComboBox1 = m.Int(0, kEndMarkerItems - 1);
  v.ComboBox2 = m.Int(0, kEndMarkerItems - 1);
  v.ComboBox3 = m.Int(0, kTextTypeItems - 1);
  v.ComboBox4 = m.Int(0, kPrecisionItems - 1);
  v.ComboBox5 = m.Int(0, kRoundingItems - 1);
  // Each text offered here and below must pass the check behind OK in any combination with the
  // others, since GeneratedAnswers asserts that for every seed it uses.
  v.Edit1 = m.Pick(std::array<std::u16string, 5>{u"1", u"0.5", u"2.5", u"1e-3", u"100"});
  v.Edit2 = m.Pick(std::array<std::u16string, 6>{u"", u"W=", u"\u3000", u"前", u" (", u"\"x\""});
  v.Edit3 = m.Pick(std::array<std::u16string, 4>{u"", u"ｍｍ", u")", u"後 "});
  v.Edit4 = m.Pick(std::array<std::u16string, 4>{u"0.5", u"0", u"-3", u"1e6"});
  // Going through pointers gives each of the four fields its own draw.
  for (std::u16string* distance : {&v.Edit5, &v.Edit6, &v.Edit9, &v.Edit10}) {
    *distance = m.Pick(std::array<std::u16string, 5>{u"0", u"2", u"5", u"0.001", u"1e5"});
  }
  v.Edit7 = m.Pick(std::array<std::u16string, 3>{u"3", u"0.1", u"1000"});
  v.Edit8 = m.Pick(std::array<std::u16string, 4>{u"15", u"0.5", u"90", u"179.9"});
  v.RadioGroup1 = m.Int(0, kZeroDisplayItems - 1);
  v.RadioGroup2 = m.Int(0, kUnitItems - 1);
  v.RadioGroup3 = m.Int(0, kNarrowGapItems - 1);
  for (bool* check : {&v.CheckBox1, &v.CheckBox2, &v.CheckBox3, &v.CheckBox4}) *check = m.Chance(50);
  for (bool* check : {&v.CheckBox5, &v.CheckBox6, &v.CheckBox7, &v.CheckBox8, &v.CheckBox9}) *check = m.Chance(70);
  dialog.source = m.Chance(20) ? PointSource::kIndicatedPoints : PointSource::kSelection;
  return dialog;
}
