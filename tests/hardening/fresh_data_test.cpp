// The harnesses and the answer check reuse one exchange data object input after input; a
// reset must leave nothing of the last input behind, or a finding would depend on the
// inputs before it.
#include "support/fresh_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "exchange/jg_data.h"
#include "exchange/model_dump.h"
#include "support/test_files.h"

TEST(FreshData, ResetLeavesTheDataAsANewObjectHoldsIt) {
  const std::string new_dump = DumpModelJson(TJGdata());
  TJGdata data;
  // Every kind of line the host writes (colour table, names, indicated points, entities),
  // then an echo and appended entities, so the written attributes and the answer are set.
  data.LoadBytes(ReadBytes(std::filesystem::path(RUVODIM_TEST_DATA_DIR) / "fuzz" / "exchange" /
                           "every_kind_of_line_the_host_writes.txt"));
  data.S_Init();
  data.S_EntAllp(16, 16, -1, -1, -1, -1, -1, -1);
  data.A_Text(3, 0, 0, 1, 0, u"x");
  data.S_PLineStart();
  data.S_PLineSet(0, 0, 1, 1);
  ASSERT_NE(DumpModelJson(data), new_dump);
  ASSERT_GT(data.t_MemN, 0);

  ResetAsNew(data);
  EXPECT_EQ(DumpModelJson(data), new_dump);
}
