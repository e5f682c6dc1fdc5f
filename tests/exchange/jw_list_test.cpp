// The lists of the exchange data: the length callers see, and storage that never moves,
// whether it is a reserved range, blocks, or a range followed by blocks.
#include "exchange/jw_list.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Entry {
  int number = 0;
  std::u16string name;  // not trivially destructible: the range must destroy it
};

// Appends count entries by the append rule, each numbered and named after its index,
// checking the length after every append.
void AppendNumbered(JwList<Entry>& list, int& count, int how_many) {
  for (int k = 0; k < how_many; ++k) {
    Entry& entry = AppendByRule(list, count);
    ASSERT_EQ(entry.number, 0);
    ASSERT_TRUE(entry.name.empty());
    entry.number = count - 1;
    entry.name = std::u16string(static_cast<std::size_t>(count % 7), u'x');
    ASSERT_EQ(list.Length(), (count + 999) / 1000 * 1000) << count;
  }
}

void ExpectNumbered(const JwList<Entry>& list, int count) {
  ASSERT_EQ(list.Stored(), count);
  for (int i = 0; i < count; ++i) {
    ASSERT_EQ(list[i].number, i);
    ASSERT_EQ(list[i].name.size(), static_cast<std::size_t>((i + 1) % 7)) << i;
  }
}

}  // namespace

// With no range, a range smaller than the list, a range larger than it, and a range the
// system refuses: the same entries, the same lengths, and no entry ever moves.
TEST(JwList, EveryStorageHoldsTheSameEntriesInPlace) {
  for (std::size_t reserved : {std::size_t{0}, std::size_t{1500}, std::size_t{100000}, SIZE_MAX / 4 / sizeof(Entry)}) {
    JwList<Entry> list;
    list.Reserve(reserved);
    int count = 0;
    AppendNumbered(list, count, 1200);
    std::vector<const Entry*> places;
    for (int i = 0; i < count; ++i) places.push_back(&list[i]);
    AppendNumbered(list, count, 8000);
    ExpectNumbered(list, count);
    for (int i = 0; i < 1200; ++i) ASSERT_EQ(&list[i], places[static_cast<std::size_t>(i)]) << reserved;
    EXPECT_EQ(list.Length(), 10000);
  }
}

// A shorter length drops the entries above it, across the end of the range too, and the
// list fills again from there with fresh defaults.
TEST(JwList, ShorteningDropsEntriesAndTheListRefills) {
  JwList<Entry> list;
  list.Reserve(1500);
  int count = 0;
  AppendNumbered(list, count, 2600);
  list.SetLength(1000);
  count = 1000;
  ExpectNumbered(list, 1000);
  EXPECT_EQ(list.Length(), 1000);
  AppendNumbered(list, count, 3000);
  ExpectNumbered(list, count);
  list.SetLength(0);
  EXPECT_EQ(list.Stored(), 0);
  count = 0;
  AppendNumbered(list, count, 10);
  ExpectNumbered(list, 10);
}

// Put on a stored entry resets it; Release empties the list, which can then be reserved
// and filled again.
TEST(JwList, PutResetsAndReleaseEmpties) {
  JwList<Entry> list;
  list.Reserve(4096);
  int count = 0;
  AppendNumbered(list, count, 3);
  EXPECT_EQ(list.Put(1).number, 0);
  EXPECT_EQ(list[2].number, 2);
  EXPECT_EQ(list.Put(5).number, 0);
  EXPECT_EQ(list.Stored(), 6);
  list.Release();
  EXPECT_EQ(list.Stored(), 0);
  EXPECT_EQ(list.Length(), 0);
  list.Reserve(2048);
  count = 0;
  AppendNumbered(list, count, 2100);
  ExpectNumbered(list, count);
}
