// The answer buffer: every line reads back as it was put, whether it stayed in memory or
// went to the scratch file, after appends, overwrites, gaps and shortening; and what is
// left when no scratch file can be had or read.
#include "exchange/jw_text_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/file_fault.h"
#include "util/utf.h"

namespace {

using Reference = std::vector<std::u16string>;

std::u16string RandomLine(std::mt19937& random) {
  static constexpr char16_t kUnits[] = {u'a', u'0', u' ', u'.', u'-', u'\u5BF8', u'\uFF71', u'\xD800', u'\xDC00'};
  std::u16string line(random() % 48, u'a');
  for (char16_t& unit : line) unit = kUnits[random() % std::size(kUnits)];
  return line;
}

// Puts lines the way SendMem does and, now and then, one over an earlier line, one past
// the end (the lines between become empty), or a shorter length. The reference follows.
void PutRandomLines(JwTextList& list, Reference& reference, std::mt19937& random, int how_many) {
  for (int k = 0; k < how_many; ++k) {
    const std::u16string line = RandomLine(random);
    const auto choice = random() % 50;
    if (choice == 0 && !reference.empty()) {
      const std::size_t at = random() % reference.size();
      list.Put(static_cast<int>(at), line);
      reference.resize(at);
      reference.push_back(line);
    } else if (choice == 1) {
      const std::size_t at = reference.size() + random() % 3;
      list.Put(static_cast<int>(at), line);
      reference.resize(at);
      reference.push_back(line);
    } else if (choice == 2 && !reference.empty()) {
      const std::size_t length = random() % reference.size();
      list.SetLength(static_cast<int>(length));
      reference.resize(length);
    } else {
      list.Put(static_cast<int>(reference.size()), line);
      reference.push_back(line);
    }
  }
}

void ExpectLines(const JwTextList& list, const Reference& reference, const char* where) {
  ASSERT_EQ(list.Stored(), static_cast<int>(reference.size())) << where;
  std::uint64_t units = 0;
  for (std::size_t i = 0; i < reference.size(); ++i) {
    ASSERT_EQ(list[static_cast<int>(i)], reference[i]) << where << ", line " << i;
    units += reference[i].size();
  }
  EXPECT_EQ(list.UnitsOf(list.Stored()), units) << where;
  Reference handed_out;
  EXPECT_TRUE(list.ForEachLine(list.Stored(), [&handed_out](std::u16string_view line) {
    handed_out.emplace_back(line);
    return true;
  })) << where;
  EXPECT_EQ(handed_out, reference) << where;
}

}  // namespace

// In memory only, and with a bound of 1, 37 and 1000 units in memory, so lines go to the
// scratch file one by one, a few at a time or in large pieces.
TEST(JwTextList, LinesReadBackWhereverTheyAreKept) {
  for (std::size_t in_memory : {JwTextList::kUnitsInMemory, std::size_t{1}, std::size_t{37}, std::size_t{1000}}) {
    std::mt19937 random(static_cast<unsigned>(in_memory));
    JwTextList list(in_memory);
    Reference reference;
    for (int round = 0; round < 4; ++round) {
      PutRandomLines(list, reference, random, 1500);
      ExpectLines(list, reference, "after puts");
    }
    // A line longer than any piece the scratch file is read back in, and a few after it.
    for (const std::u16string& line : {std::u16string(1100000, u'x'), std::u16string(u"a"), std::u16string(u"b")}) {
      list.Put(static_cast<int>(reference.size()), line);
      reference.push_back(line);
    }
    ExpectLines(list, reference, "after a long line");
    list.Release();
    reference.clear();
    ExpectLines(list, reference, "released");
    PutRandomLines(list, reference, random, 800);
    ExpectLines(list, reference, "filled again");
  }
}

// A scratch file that cannot be created or written: the lines stay in memory, all of them.
TEST(JwTextList, WithoutAScratchFileEveryLineStaysInMemory) {
  for (FileStep step : {FileStep::kScratchCreate, FileStep::kScratchWrite}) {
    ScopedFileFault fault(step);
    std::mt19937 random(3);
    JwTextList list(64);
    Reference reference;
    PutRandomLines(list, reference, random, 3000);
    ExpectLines(list, reference, step == FileStep::kScratchCreate ? "not created" : "not written");
  }
}

// Lines in a scratch file that can no longer be read come back empty, and a walk over the
// lines stops before the first of them and says so.
TEST(JwTextList, ALineThatCannotBeReadBackIsReported) {
  ScopedFileFault fault(FileStep::kScratchRead);
  JwTextList list(8);
  list.Put(0, u"first line, to the scratch file");
  list.Put(1, u"second");
  list.Put(2, u"third");
  EXPECT_EQ(list[0], u"");
  EXPECT_EQ(list[2], u"third");
  int handed_out = 0;
  EXPECT_FALSE(list.ForEachLine(3, [&handed_out](std::u16string_view) {
    ++handed_out;
    return true;
  }));
  EXPECT_EQ(handed_out, 0);
}
