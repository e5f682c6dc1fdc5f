/*
 * Calls the entity commands with literal geometry and compares the answer lines, covering the
 * normal form of each line, the geometry that is dropped, the values that are replaced and numbers
 * that are not finite. Table rows run on their own TJGdata, so the polyline buffer and the answer
 * never leak from one row to the next. The last test also feeds the answer bytes to a second
 * object and checks the texts that come back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "exchange/jg_data.h"
#include "output_lines.h"

namespace {

using Write = std::function<void(TJGdata&)>;

struct WriteCase {
  const char* what;
  Write write;
  Lines lines;
};

void ExpectEachFresh(const std::vector<WriteCase>& cases) {
  for (const WriteCase& c : cases) {
    // There is no S_Init here: the commands are tried on the object just as it is constructed.
    TJGdata data;
    EXPECT_EQ(LinesWrittenBy(data, c.write), c.lines) << c.what;
  }
}

// The boundary rows below assume that this equals the tolerance of the commands; if the two
// differ, the rows at exactly kEps test something else.
constexpr double kEps = 1e-10;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Texts open with a quote that is never closed. The marker's scale 0 is written as 1, and the
// blank dimension text is replaced by the length, 50 for the sides 30 and 40. Reals carry at most
// 15 significant digits, so 1/3 ends after fifteen threes.
TEST(EntityCommands, WriteTheirLines) {
  ExpectEachFresh({
      {"line", [](TJGdata& d) { d.S_Line(0, 0, 100, 50); }, {"0 0 100 50"}},
      {"point", [](TJGdata& d) { d.S_Ten(10, 20); }, {"pt 10 20"}},
      {"marker", [](TJGdata& d) { d.S_Mark(10, 20, 0, 45, 10); }, {"pt 10 20 1 45 10"}},
      {"circle", [](TJGdata& d) { d.S_Circle(0, 0, 5); }, {"ci 0 0 5"}},
      {"arc", [](TJGdata& d) { d.S_Arc(0, 0, 5, 0, 90, 1, 0); }, {"ci 0 0 5 0 90 1 0"}},
      {"text ch", [](TJGdata& d) { d.S_Text(0, 10, 20, 10, 0, u"ABC"); }, {"ch 10 20 10 0 \"ABC"}},
      {"text cs", [](TJGdata& d) { d.S_Text(2, 10, 20, 0, 10, u"12.5"); }, {"cs 10 20 0 10 \"12.5"}},
      {"dimension", [](TJGdata& d) { d.S_Dim(0, 0, 100, 0, 45, 2, 10, 0, u"100"); }, {"msg", "0 0 100 0", "cs 45 2 10 0 \"100"}},
      {"dimension, blank text", [](TJGdata& d) { d.S_Dim(0, 0, 30, 40, 15, 20, 1, 0, u" "); }, {"msg", "0 0 30 40", "cs 15 20 1 0 \"50"}},
      {"solid, 2 points", [](TJGdata& d) { d.S_Solid2(0, 0, 10, 0); }, {"sl 0 0 10 0"}},
      {"solid, 3 points", [](TJGdata& d) { d.S_Solid3(0, 0, 10, 0, 10, 10); }, {"sl 0 0 10 0 10 10"}},
      {"solid, 4 points", [](TJGdata& d) { d.S_Solid4(0, 0, 10, 0, 10, 10, 0, 10); }, {"sl 0 0 10 0 10 10 0 10"}},
      {"circular solid", [](TJGdata& d) { d.S_SolidC(0, 0, 5, 1, 0, 0, 360, 0); }, {"sc 0 0 5 1 0 0 360 0"}},
      {"elliptic solid", [](TJGdata& d) { d.S_SolidD(1, 2, 5, 0.5, 30, 10, 90, 100); }, {"se 1 2 5 0.5 30 10 90 100"}},
      {"ring solid so", [](TJGdata& d) { d.S_SolidO(0, 0, 5, 1, 0, 0, 360, 2); }, {"so 0 0 5 1 0 0 360 2"}},
      {"ring solid sg", [](TJGdata& d) { d.S_SolidG(0, 0, 5, 1, 0, 0, 360, 2); }, {"sg 0 0 5 1 0 0 360 2"}},
      {"polyline", [](TJGdata& d) { d.S_PLineStart(); d.S_PLineEnd(); }, {"pl", "#"}},
      {"reals as the file writes them", [](TJGdata& d) { d.S_Line(-0.125, 1e-5, 123456789012345, 1.0 / 3); },
       {"-0.125 1E-5 123456789012345 0.333333333333333"}},
  });
}

TEST(EntityCommands, TextKeywordByCode) {
  const char* const keywords[] = {"ch", "cv", "cs", "cr", "co", "cp", "ct", "ck", "cz", "c2"};
  // The loop goes one step beyond the table at both ends, so that codes -1 and 10 show the fall
  // back to "ch", the keyword of code 0.
  for (int no = -1; no <= 10; ++no) {
    TJGdata data;
    data.S_Text(no, 1, 2, 1, 0, u"a");
    const std::string keyword = no >= 0 && no <= 9 ? keywords[no] : "ch";
    EXPECT_EQ(OutputLines(data), Lines{keyword + " 1 2 1 0 \"a"}) << "code " << no;
  }
}

// The edges differ by command. A line of exactly kEps is kept, but a radius of kEps is dropped.
// Flatness is judged by magnitude, so -0.5 stays and -kEps goes, while a negative radius is always
// too small. A text direction is tested by component: (kEps, -kEps) is dropped although its length
// is about 1.4 * kEps. The ideographic space and the tab count as blanks. A circular solid accepts
// code 5, which an elliptic one refuses.
TEST(EntityCommands, DropDegenerateGeometry) {
  ExpectEachFresh({
      {"line below tolerance", [](TJGdata& d) { d.S_Line(0, 0, 0.5 * kEps, 0.5 * kEps); }, {}},
      {"line of exactly the tolerance", [](TJGdata& d) { d.S_Line(0, 0, kEps, 0); }, {"0 0 1E-10 0"}},
      {"circle, negative radius", [](TJGdata& d) { d.S_Circle(0, 0, -5); }, {}},
      {"circle, radius of the tolerance", [](TJGdata& d) { d.S_Circle(0, 0, kEps); }, {}},
      {"arc, negative radius", [](TJGdata& d) { d.S_Arc(0, 0, -5, 0, 90, 1, 0); }, {}},
      {"arc, flat", [](TJGdata& d) { d.S_Arc(0, 0, 5, 0, 90, -kEps, 0); }, {}},
      {"arc, negative flatness", [](TJGdata& d) { d.S_Arc(0, 0, 5, 0, 90, -0.5, 0); }, {"ci 0 0 5 0 90 -0.5 0"}},
      {"text without direction", [](TJGdata& d) { d.S_Text(0, 1, 1, 0, 0, u"ABC"); }, {}},
      {"text, direction of the tolerance", [](TJGdata& d) { d.S_Text(0, 1, 1, kEps, -kEps, u"ABC"); }, {}},
      {"text, vertical direction", [](TJGdata& d) { d.S_Text(0, 1, 1, 0, -1, u"A"); }, {"ch 1 1 0 -1 \"A"}},
      {"text of blanks", [](TJGdata& d) { d.S_Text(0, 1, 1, 1, 0, u" \u3000\t "); }, {}},
      {"text keeps its blanks and quotes", [](TJGdata& d) { d.S_Text(0, 1, 1, 1, 0, u"  a \"b\" "); }, {"ch 1 1 1 0 \"  a \"b\" "}},
      {"dimension of no length", [](TJGdata& d) { d.S_Dim(5, 5, 5, 5, 0, 0, 1, 0, u"10"); }, {}},
      {"dimension without direction", [](TJGdata& d) { d.S_Dim(0, 0, 5, 0, 0, 0, 0, kEps, u"10"); }, {}},
      {"solid2, one point", [](TJGdata& d) { d.S_Solid2(1, 1, 1, 1); }, {}},
      {"solid3, 1 = 2", [](TJGdata& d) { d.S_Solid3(0, 0, 0, 0, 1, 1); }, {}},
      {"solid3, 2 = 3", [](TJGdata& d) { d.S_Solid3(0, 0, 1, 1, 1, 1); }, {}},
      {"solid3, 3 = 1", [](TJGdata& d) { d.S_Solid3(0, 0, 1, 1, 0, 0); }, {}},
      {"circular solid code 1", [](TJGdata& d) { d.S_SolidC(0, 0, 5, 1, 0, 0, 360, 1); }, {}},
      {"circular solid code -1", [](TJGdata& d) { d.S_SolidC(0, 0, 5, 1, 0, 0, 360, -1); }, {"sc 0 0 5 1 0 0 360 -1"}},
      {"circular solid code 5", [](TJGdata& d) { d.S_SolidC(0, 0, 5, 1, 0, 0, 360, 5); }, {"sc 0 0 5 1 0 0 360 5"}},
      {"circular solid, flat", [](TJGdata& d) { d.S_SolidC(0, 0, 5, 0, 0, 0, 360, 0); }, {}},
      {"elliptic solid code 5", [](TJGdata& d) { d.S_SolidD(0, 0, 5, 1, 0, 0, 360, 5); }, {}},
      {"elliptic solid, no radius", [](TJGdata& d) { d.S_SolidD(0, 0, 0, 1, 0, 0, 360, 0); }, {}},
      {"ring, inner = outer", [](TJGdata& d) { d.S_SolidO(0, 0, 5, 1, 0, 0, 360, 5); }, {}},
      {"ring, inner = outer - 2 eps", [](TJGdata& d) { d.S_SolidO(0, 0, 5, 1, 0, 0, 360, 5 - 2 * kEps); }, {"so 0 0 5 1 0 0 360 4.9999999998"}},
      {"ring, no inner radius", [](TJGdata& d) { d.S_SolidG(0, 0, 5, 1, 0, 0, 360, kEps); }, {}},
      {"ring, flat", [](TJGdata& d) { d.S_SolidG(0, 0, 5, kEps, 0, 0, 360, 2); }, {}},
  });
}

// Codes -7 to 11 pass, and others become -3. The scale is compared by magnitude, so -2 keeps its
// sign while -kEps turns into 1.
TEST(EntityCommands, MarkerCodeAndScaleFallBack) {
  ExpectEachFresh({
      {"code 12", [](TJGdata& d) { d.S_Mark(1, 2, 3, 0, 12); }, {"pt 1 2 3 0 -3"}},
      {"code -8", [](TJGdata& d) { d.S_Mark(1, 2, 3, 0, -8); }, {"pt 1 2 3 0 -3"}},
      {"code -7 kept", [](TJGdata& d) { d.S_Mark(1, 2, 3, 0, -7); }, {"pt 1 2 3 0 -7"}},
      {"code 11 kept", [](TJGdata& d) { d.S_Mark(1, 2, 3, 0, 11); }, {"pt 1 2 3 0 11"}},
      {"scale of the tolerance", [](TJGdata& d) { d.S_Mark(1, 2, -kEps, 0, 1); }, {"pt 1 2 1 0 1"}},
      {"scale -2 kept", [](TJGdata& d) { d.S_Mark(1, 2, -2, 0, 1); }, {"pt 1 2 -2 0 1"}},
  });
}

// When two neighbouring corners coincide, one is left out and a triangle remains: P2 = P1 leaves
// P1, P3 and P4. When opposite corners coincide (P1 and P3, or P2 and P4) the outline folds onto
// itself and nothing is written. The last two rows have too few distinct points left for a
// triangle.
TEST(EntityCommands, QuadrilateralSolidWithCornersInOnePlace) {
  ExpectEachFresh({
      {"P2 = P1", [](TJGdata& d) { d.S_Solid4(0, 0, 0, 0, 10, 0, 10, 10); }, {"sl 0 0 10 0 10 10"}},
      {"P3 = P1", [](TJGdata& d) { d.S_Solid4(0, 0, 10, 0, 0, 0, 10, 10); }, {}},
      {"P4 = P1", [](TJGdata& d) { d.S_Solid4(0, 0, 10, 0, 10, 10, 0, 0); }, {"sl 0 0 10 0 10 10"}},
      {"P3 = P2", [](TJGdata& d) { d.S_Solid4(0, 0, 10, 0, 10, 0, 10, 10); }, {"sl 0 0 10 0 10 10"}},
      {"P4 = P2", [](TJGdata& d) { d.S_Solid4(0, 0, 10, 0, 10, 10, 10, 0); }, {}},
      {"P4 = P3", [](TJGdata& d) { d.S_Solid4(0, 0, 10, 0, 10, 10, 10, 10); }, {"sl 0 0 10 0 10 10"}},
      {"P2 = P1 and P4 = P3", [](TJGdata& d) { d.S_Solid4(0, 0, 0, 0, 10, 10, 10, 10); }, {}},
      {"P2 = P1 and P3 = P1", [](TJGdata& d) { d.S_Solid4(0, 0, 0, 0, 0, 0, 10, 10); }, {}},
  });
}

// S_PLine writes the buffer without emptying it, so a second call repeats the polyline. The choice
// between a plain line and the pl and # frame follows the number of buffered segments, not of
// written ones: two segments with one degenerate still give a frame around a single line. Segments
// that are not finite count in the same way and are left out on writing.
TEST(EntityCommands, PolylineBufferIsKeptUntilReset) {
  ExpectEachFresh({
      {"two segments", [](TJGdata& d) { d.S_PLineReset(); d.S_PLineSet(0, 0, 10, 0); d.S_PLineSet(10, 0, 10, 10); d.S_PLine(); },
       {"pl", "0 0 10 0", "10 0 10 10", "#"}},
      {"one segment is a plain line", [](TJGdata& d) { d.S_PLineSet(0, 0, 10, 0); d.S_PLine(); }, {"0 0 10 0"}},
      {"a degenerate segment inside", [](TJGdata& d) { d.S_PLineSet(0, 0, 10, 0); d.S_PLineSet(10, 0, 10, 0); d.S_PLine(); },
       {"pl", "0 0 10 0", "#"}},
      {"twice without reset", [](TJGdata& d) { d.S_PLineSet(0, 0, 1, 0); d.S_PLineSet(1, 0, 1, 1); d.S_PLine(); d.S_PLine(); },
       {"pl", "0 0 1 0", "1 0 1 1", "#", "pl", "0 0 1 0", "1 0 1 1", "#"}},
      {"reset empties it", [](TJGdata& d) { d.S_PLineSet(0, 0, 1, 0); d.S_PLineReset(); d.S_PLine(); }, {}},
      {"empty", [](TJGdata& d) { d.S_PLine(); }, {}},
      {"a segment that is not finite", [](TJGdata& d) { d.S_PLineSet(0, 0, kNaN, 0); d.S_PLineSet(1, 0, 1, kInf); d.S_PLineSet(1, 0, 1, 1); d.S_PLine(); },
       {"pl", "1 0 1 1", "#"}},
  });
  TJGdata data;
  for (int i = 0; i < 3; ++i) data.S_PLineSet(i, 0, i + 1, 0);
  // The counter and the list's own length must agree, both after filling and after the reset.
  EXPECT_EQ(data.t_PLineN, 3);
  EXPECT_EQ(data.t_PLine.Length(), 3);
  data.S_PLineReset();
  EXPECT_EQ(data.t_PLineN, 0);
  EXPECT_EQ(data.t_PLine.Length(), 0);
}

// A dimension without text shows its length rounded to a multiple of 1e-10: sqrt(2) is
// 1.4142135623730951, which the 15 digits of the file alone would show as 1.4142135623731.
TEST(EntityCommands, DimensionLengthRoundedToTheTolerance) {
  // In steps of 1e-10 the diagonal is 14142135623.73, which rounds to 14142135624. The length
  // 2.5e-10 is 2.5 steps and rounds up to 3, while the line itself keeps its unrounded
  // coordinates. For 2e300 a plain sum of squares would already overflow, yet the length is
  // expected. From -1.7e308 to 1.7e308 the length exceeds a double, so the dimension is dropped,
  // unless it has its own text and needs no length.
  ExpectEachFresh({
      {"diagonal", [](TJGdata& d) { d.S_Dim(0, 0, 1, 1, 0, 0, 1, 0, u""); }, {"msg", "0 0 1 1", "cs 0 0 1 0 \"1.4142135624"}},
      {"half a step rounds up", [](TJGdata& d) { d.S_Dim(0, 0, 2.5e-10, 0, 0, 0, 1, 0, u""); }, {"msg", "0 0 2.5E-10 0", "cs 0 0 1 0 \"3E-10"}},
      {"huge length, no integer could hold its steps", [](TJGdata& d) { d.S_Dim(-1e300, 0, 1e300, 0, 0, 0, 1, 0, u"\u3000"); },
       {"msg", "-1E300 0 1E300 0", "cs 0 0 1 0 \"2E300"}},
      {"length beyond a double", [](TJGdata& d) { d.S_Dim(-1.7e308, 0, 1.7e308, 0, 0, 0, 1, 0, u""); }, {}},
      {"such a line with a text of its own", [](TJGdata& d) { d.S_Dim(-1.7e308, 0, 1.7e308, 0, 0, 0, 1, 0, u"far"); },
       {"msg", "-1.7E308 0 1.7E308 0", "cs 0 0 1 0 \"far"}},
  });
}

// Each command with every argument in turn made infinite or NaN writes nothing; with the
// finite arguments it writes one line or more, so the check can fail.
struct NonFiniteCase {
  const char* command;
  // These must describe geometry that the command accepts; a degenerate set would write nothing
  // for the wrong reason.
  std::vector<double> arguments;
  // Codes and texts are fixed inside the call, since they are not reals. S_Dim appears twice
  // because an empty text makes it print the length and a given one does not.
  std::function<void(TJGdata&, const std::vector<double>&)> call;
};

TEST(EntityCommands, NeverWriteNumbersThatAreNotFinite) {
  using A = const std::vector<double>&;
  const NonFiniteCase cases[] = {
      {"S_Line", {0, 0, 1, 1}, [](TJGdata& d, A a) { d.S_Line(a[0], a[1], a[2], a[3]); }},
      {"S_Ten", {1, 2}, [](TJGdata& d, A a) { d.S_Ten(a[0], a[1]); }},
      {"S_Mark", {1, 2, 3, 4}, [](TJGdata& d, A a) { d.S_Mark(a[0], a[1], a[2], a[3], 1); }},
      {"S_Circle", {1, 2, 3}, [](TJGdata& d, A a) { d.S_Circle(a[0], a[1], a[2]); }},
      {"S_Arc", {1, 2, 3, 4, 5, 6, 7}, [](TJGdata& d, A a) { d.S_Arc(a[0], a[1], a[2], a[3], a[4], a[5], a[6]); }},
      {"S_Text", {1, 2, 3, 4}, [](TJGdata& d, A a) { d.S_Text(0, a[0], a[1], a[2], a[3], u"t"); }},
      {"S_Dim", {0, 0, 5, 5, 1, 2, 3, 4}, [](TJGdata& d, A a) { d.S_Dim(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], u""); }},
      {"S_Dim with text", {0, 0, 5, 5, 1, 2, 3, 4},
       [](TJGdata& d, A a) { d.S_Dim(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], u"t"); }},
      {"S_Solid2", {0, 0, 1, 1}, [](TJGdata& d, A a) { d.S_Solid2(a[0], a[1], a[2], a[3]); }},
      {"S_Solid3", {0, 0, 1, 0, 1, 1}, [](TJGdata& d, A a) { d.S_Solid3(a[0], a[1], a[2], a[3], a[4], a[5]); }},
      {"S_Solid4", {0, 0, 1, 0, 1, 1, 0, 1},
       [](TJGdata& d, A a) { d.S_Solid4(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]); }},
      {"S_SolidC", {0, 0, 5, 1, 0, 0, 360}, [](TJGdata& d, A a) { d.S_SolidC(a[0], a[1], a[2], a[3], a[4], a[5], a[6], 0); }},
      {"S_SolidD", {0, 0, 5, 1, 0, 0, 360}, [](TJGdata& d, A a) { d.S_SolidD(a[0], a[1], a[2], a[3], a[4], a[5], a[6], 0); }},
      {"S_SolidO", {0, 0, 5, 1, 0, 0, 360, 2},
       [](TJGdata& d, A a) { d.S_SolidO(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]); }},
      {"S_SolidG", {0, 0, 5, 1, 0, 0, 360, 2},
       [](TJGdata& d, A a) { d.S_SolidG(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]); }},
  };
  for (const NonFiniteCase& c : cases) {
    TJGdata finite;
    c.call(finite, c.arguments);
    // ASSERT stops the whole test here, as the checks that follow would pass without meaning if
    // the finite call wrote nothing.
    ASSERT_GT(finite.t_MemN, 0) << c.command;
    for (std::size_t i = 0; i < c.arguments.size(); ++i) {
      for (double bad : {kInf, -kInf, kNaN}) {
        // A new copy for every bad value keeps the other arguments finite, so each argument is
        // tested alone: S_Line makes 4 * 3 = 12 calls.
        std::vector<double> arguments = c.arguments;
        arguments[i] = bad;
        TJGdata data;
        c.call(data, arguments);
        // Nothing at all may appear; for S_Dim that includes the "msg" line that goes before the
        // numbers.
        EXPECT_EQ(OutputLines(data), Lines{}) << c.command << " argument " << i << " " << bad;
      }
    }
  }
}

}  // namespace

// A text with a line end or NUL in it must not cut the answer: control characters are left
// out of every text written (the host drops them when reading anyway); the answer keeps one
// line per command and the texts read back as written otherwise.
TEST(EntityCommands, ControlCharactersNeverCutTheAnswer) {
  // The NUL is added as a character of its own, because building the string from a literal stops
  // at the first NUL and would lose the "d" behind it.
  const std::u16string text = std::u16string(u"a\r\nb\tc") + u'\0' + u"d\x1F";
  TJGdata data;
  data.S_Init();
  data.S_Text(0, 1, 2, 1, 0, text);
  data.S_Dim(0, 0, 10, 0, 5, 1, 1, 0, text);
  data.S_Font(text);
  data.S_Comment(text);
  EXPECT_EQ(OutputLines(data), (Lines{"ch 1 2 1 0 \"abcd", "msg", "0 0 10 0", "cs 5 1 1 0 \"abcd", "cn\"$abcd", "h#abcd"}));
  const std::string bytes = data.AnswerBytes();
  // Six lines are expected, three of them from the dimension, with one line end each; a line end
  // let through from a text would raise the count.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 6);
  EXPECT_EQ(bytes.find('\0'), std::string::npos);
  TJGdata read;
  read.LoadBytes(bytes);
  // One text, not two: the cs line after "msg" is read as part of the dimension, so it must not
  // show up in this list.
  ASSERT_EQ(read.EntTextN, 1);
  EXPECT_EQ(read.EntText[0].st, u"abcd");
  ASSERT_EQ(read.EntDimN, 1);
  EXPECT_EQ(read.EntDim[0].txt.st, u"abcd");
  // The cn"$ line sets the reader's current font, so the cleaned name comes back here.
  EXPECT_EQ(read.CurFont, u"abcd");
}
