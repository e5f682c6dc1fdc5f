// The checker of a sound answer must accept every command we write and catch each way an
// answer can go wrong; otherwise the fuzzing and the hardening tests prove nothing.
#include "support/answer_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_files.h"
#include "util/utf.h"

namespace {

}  // namespace

TEST(AnswerCheck, AcceptsEveryCommandWeWrite) {
  // This is one answer read in order, so position matters: msg near the end needs the single line
  // and the cs text that follow it. Some entries sit on a limit: lw30000 and cc8 pass here,
  // lw30001 and cc9 fail in the next test.
  const std::vector<std::u16string> lines = {
      u"lg0", u"lyF", u"lc3", u"lc-2", u"lc10 16711680", u"lt31", u"lw30000", u"cn10", u"cn0 2.5 2.5 0.5 1",
      u"cc8", u"cn\"$<ＭＳ ゴシック>", u"cn\"$", u"pn4", u"z1", u"z5", u"h#a note", u"hn -100 -50 100 50", u"bz",
      u"pl", u"0 0 10 0", u"10 0 10 10", u"#", u"1E-5 -2.5E-7 1E15 123456789012345", u"pt 10 20",
      u"pt 10 20 1 45 -3", u"ci 0 0 5", u"ci 0 0 5 0 90 1 0", u"ch 10 20 10 0 \"ABC",
      u"c2 0 0 0 1 \" two \"quoted\" words", u"cs 1 2 1 0 \"", u"sl 0 0 10 0", u"sl 0 0 10 0 10 10",
      u"sl 0 0 10 0 10 10 0 10", u"sc 0 0 5 1 0 0 360 0", u"se 0 0 5 1 0 0 360 100", u"so 0 0 5 1 0 0 360 2",
      u"sg 0 0 5 1 0 0 360 2", u"msg", u"0 0 100 0", u"cs 45 2 10 0 \"100"};
  EXPECT_EQ(JoinedProblems(CheckAnswerLines(lines)), "");
  // hq needs an answer of its own, since among other lines it counts as a problem.
  EXPECT_EQ(JoinedProblems(CheckAnswerLines({u"hq"})), "");
}

TEST(AnswerCheck, CatchesEveryKindOfBadLine) {
  struct Case {
    const char* what;
    std::vector<std::u16string> lines;
  };
  // Many rows are one step away from a sound line. 16777216 is 2 to the 24th, one more than 24
  // bits hold. "h#a b c d" has four tokens, so it would be read as a line, while "h#a note" with
  // two is a comment. In the last row the first two corners are equal, which leaves three
  // different ones, a triangle.
  const Case cases[] = {
      {"no line at all", {}},
      {"a word the host does not know", {u"lg0", u"hello"}},
      {"an infinite number", {u"0 0 INF 1"}},
      {"not a number", {u"pt NAN 1"}},
      {"an empty number between two blanks", {u"0  0 1 1"}},
      {"a blank at the end", {u"0 0 1 1 "}},
      {"a number the host reads differently", {u"0 0 1.50 1"}},
      {"two digits of layer group", {u"lg10"}},
      {"a lower-case layer digit", {u"lya"}},
      {"a width beyond 30000", {u"lw30001"}},
      {"a text type without its number", {u"cnx"}},
      {"a free text size without its numbers", {u"cn0"}},
      {"a base point beyond 8", {u"cc9"}},
      {"an RGB value beyond 24 bits", {u"lc10 16777216"}},
      {"a point with three numbers", {u"pt 1 2 3"}},
      {"a circle with a fourth number", {u"ci 0 0 5 1"}},
      {"a text without its fourth number", {u"ch 0 0 1 \"x"}},
      {"a quote without a blank before it", {u"ch 0 0 1 0\"x"}},
      {"a tab inside a text", {u"ch 0 0 1 0 \"a\tb"}},
      {"hq among other lines", {u"lg0", u"hq"}},
      {"an empty line", {u"lg0", u""}},
      {"msg at the end", {u"msg"}},
      {"msg followed by a text", {u"msg", u"ch 0 0 1 0 \"x"}},
      {"a dimension with two lines", {u"msg", u"0 0 1 0", u"0 0 2 0", u"cs 0 0 1 0 \"1"}},
      {"a dimension text of another keyword", {u"msg", u"0 0 1 0", u"ch 0 0 1 0 \"1"}},
      {"a comment that the parser reads as a line", {u"h#a b c d"}},
      {"a triangle whose corners read back as equal", {u"sl 1000000 0 1000000 0 5 5"}},
      {"a quadrilateral that reads back as a triangle", {u"sl 0 0 0 0 10 0 10 10"}},
  };
  // Asks for some problem, not for a particular one, so a new row should be sound in everything
  // but the fault it names.
  for (const Case& c : cases) EXPECT_FALSE(CheckAnswerLines(c.lines).empty()) << c.what;
}

TEST(AnswerCheck, CatchesBrokenBytes) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The row with a NUL passes its length, 10, because a string built from the bare literal would
  // end at the NUL and lose the bytes after it.
  const Case cases[] = {
      {"nothing", ""},
      {"no line end after the last line", "lg0\r\nly0"},
      {"a lone LF", "lg0\nly0\r\n"},
      {"a lone CR", "lg0\rly0\r\n"},
      {"a CR inside a text", "ch 0 0 1 0 \"a\rb\r\n"},
      {"a NUL", std::string("lg0\r\nly\0\r\n", 10)},
      {"a UTF-16 mark on an ANSI answer", "\xFF\xFElg0\r\n"},
      {"a bad line in UTF-8", "\xEF\xBB\xBFlg0\r\npt 1\r\n"},
  };
  for (const Case& c : cases) EXPECT_FALSE(CheckAnswerBytes(c.bytes).empty()) << c.what;
  // Sound bytes must pass as well, or a checker that refused everything would satisfy the loop
  // above. The second answer has a UTF-8 mark and a three-byte character.
  EXPECT_EQ(JoinedProblems(CheckAnswerBytes("hq\r\n")), "");
  EXPECT_EQ(JoinedProblems(CheckAnswerBytes("\xEF\xBB\xBF" "lg0\r\nch 0 0 1 0 \"\xE5\xA3\x81\r\n")), "");
}

// Every answer checked by hand is sound by these rules too.
TEST(AnswerCheck, AcceptsTheGoldenAnswers) {
  const std::filesystem::path folder = std::filesystem::path(RUVODIM_TEST_DATA_DIR) / "dimension" / "answers";
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    EXPECT_EQ(JoinedProblems(CheckAnswerBytes(ReadBytes(entry.path()))), "") << entry.path().filename().string();
    ++checked;
  }
  // Without a lower bound, an empty folder would pass with nothing checked. More answers may be
  // added freely; removing some can require a lower number here.
  EXPECT_GE(checked, 18);
}
