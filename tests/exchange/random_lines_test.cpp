// Random lines made of the host's keywords, numbers and stray characters: whatever they
// hold, the entity order list names every stored entity once, in storing order.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "exchange/jg_data.h"
#include "exchange/model_dump.h"

namespace {

// The same seed gives the same lines on one standard library, but uniform_int_distribution may map
// the generator's values differently on another, so a failing seed may not fail everywhere.
std::u16string RandomLines(unsigned seed, int count) {
  // The size must match the list: a larger one would silently add empty words.
  static constexpr std::array<std::u16string_view, 52> kWords = {
      u"file=x", u"hk",   u"hs",   u"hzs",   u"hcw",  u"hch",  u"hcd",    u"hcc",    u"bz",   u"hn",   u"hrgb",
      u"lgn",    u"lyn",  u"lgF",  u"ly9",   u"lc10", u"lt",   u"lw2",    u"cn$A",   u"cn0",  u"cn11", u"cc9",
      u"z1",     u"z3",   u"pn4",  u"pl",    u"msg",  u"#",    u"hp1ln",  u"hp99-",  u"hhp3", u"ci",   u"cs",
      u"ch",     u"pt",   u"BL",   u"sl",    u"sc",   u"se",   u"so",     u"sg",     u"0",    u"1",    u"-2.5",
      u"1e308",  u"$FF",  u"\"a",  u"=b",    u"\t",   u"\uFF71", u"\U0001F600", u"99999999999",
  };
  std::mt19937 random(seed);
  std::uniform_int_distribution<std::size_t> word(0, kWords.size() - 1);
  std::uniform_int_distribution<int> length(1, 12);
  std::u16string lines;
  for (int i = 0; i < count; ++i) {
    const int tokens = length(random);
    for (int t = 0; t < tokens; ++t) {
      if (t > 0) lines += u' ';
      lines += kWords[word(random)];
    }
    lines += u"\r\n";
  }
  return lines;
}

// Position k holds the count of the kind that EntNo marks with yn k. Kinds start at 1, so position
// 0 stays 0.
std::array<int, 16> Counts(const TJGdata& d) {
  return {0,           d.EntLineN,  d.EntCircN,  d.EntArcN,   d.EntTextN,  d.EntPntN,
          d.EntMarkN,  d.EntDimN,   d.EntBlkN,   d.EntSld2N,  d.EntSld3N,  d.EntSld4N,
          d.EntSldCN,  d.EntSldEN,  d.EntSldON,  d.EntSldGN};
}

}  // namespace

TEST(RandomLines, TheOrderListNamesEachEntityOnceInStoringOrder) {
  for (unsigned seed = 1; seed <= 5; ++seed) {
    TJGdata data;
    data.LoadText(RandomLines(seed, 4000));
    const std::array<int, 16> counts = Counts(data);
    int total = 0;
    for (int count : counts) total += count;
    ASSERT_EQ(data.EntN, total) << seed;
    // Keeps the test from passing on text that stored next to nothing.
    ASSERT_GT(total, 100) << seed;
    std::array<int, 16> next{};
    for (int i = 0; i < data.EntN; ++i) {
      const TJwwEntNo& entry = data.EntNo[i];
      // yn is used as an index below, so a value out of range must stop the test here.
      ASSERT_GE(entry.yn, 1) << seed;
      ASSERT_LE(entry.yn, 15) << seed;
      const auto kind = static_cast<std::size_t>(entry.yn);
      // next holds the index each kind should show next: line, circle, line must read (1,0),
      // (2,0), (1,1). A skipped, repeated or swapped entry fails.
      EXPECT_EQ(entry.no, next[kind]++) << seed << " entry " << i;
    }
    EXPECT_EQ(next, counts) << seed;
  }
}

// After DataFree the fixed tables are gone; lines that would write into them store
// nothing there, and entities are stored as before.
TEST(RandomLines, ReadingAfterDataFreeStaysInBounds) {
  TJGdata data;
  data.DataFree();
  data.LoadText(u"lgA 3\nly2 7\nlgn name\nlyn name\nhp5 1 2\n0 0 1 1\nci 0 0 1\n" + RandomLines(9, 2000));
  EXPECT_TRUE(data.LGrpStat.empty());
  EXPECT_TRUE(data.LayStat.empty());
  EXPECT_TRUE(data.IPoints.empty());
  // A point that could not be stored is not counted either.
  EXPECT_EQ(data.IPointN, 0);
  EXPECT_EQ(data.EntLine[0].x2, 1);
  EXPECT_FALSE(DumpModelJson(data).empty());
}
