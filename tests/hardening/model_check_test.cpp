// The check of the JSON dump must accept every dump and catch a dump that is no valid UTF-8
// or no single JSON object; otherwise the exchange harness proves nothing about the dump.
#include "model_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/jg_data.h"
#include "exchange/model_dump.h"

namespace {

std::vector<std::string> ProblemsOf(const std::string& json) {
  std::vector<std::string> problems;
  CheckJsonDump(json, problems);
  return problems;
}

}  // namespace

TEST(ModelCheck, AcceptsTheDumpOfTextsInEveryPlane) {
  TJGdata data;
  // A Japanese text with a character beyond the BMP, a lone surrogate (escaped) and a
  // quote; a layer-group name.
  data.LoadText(u"ch 0 0 1 0 \"\u58C1\U0001F600\xD800\"x\nlgn1 \u4E00");
  const std::string dump = DumpModelJson(data);
  EXPECT_NE(dump.find("\xF0\x9F\x98\x80"), std::string::npos);
  EXPECT_EQ(ProblemsOf(dump), std::vector<std::string>());
}

TEST(ModelCheck, CatchesUtf8ThatIsNotWellFormed) {
  const char* const bad[] = {
      "\x80",              // a continuation byte alone
      "\xC3",              // a sequence cut short
      "\xE5\xA3",          // likewise, in three bytes
      "\xC0\xAF",          // an overlong "/"
      "\xE0\x80\xAF",      // likewise, in three bytes
      "\xF0\x80\x80\xAF",  // likewise, in four bytes
      "\xED\xA0\x80",      // a surrogate
      "\xF4\x90\x80\x80",  // above U+10FFFF
      "\xF8\x88\x80\x80",  // a lead byte that is never used
      "\xE5\x41\xA3",      // an ASCII byte inside a sequence
  };
  for (const char* bytes : bad) {
    const std::vector<std::string> problems = ProblemsOf(std::string("{\"a\":\"") + bytes + "\"}");
    ASSERT_EQ(problems.size(), 1u) << bytes;
    EXPECT_EQ(problems[0], "the dump is not valid UTF-8") << bytes;
  }
  for (const char* good : {"\xC2\x80", "\xEF\xBF\xBD", "\xF4\x8F\xBF\xBF", "\xE5\xA3\x81"}) {
    EXPECT_EQ(ProblemsOf(std::string("{\"a\":\"") + good + "\"}"), std::vector<std::string>()) << good;
  }
}

TEST(ModelCheck, CatchesWhatIsNotOneJsonObject) {
  for (const char* json : {"", "[]", "{\"a\":1}{}", "{\"a\":1,}", "{\"a\":NaN}", "{\"a\":\"\x01\"}", "{\"a\":1.}",
                           "{\"a\":\"\\x\"}", "{a:1}"}) {
    EXPECT_EQ(ProblemsOf(json), std::vector<std::string>{"the dump is not one well-formed JSON object"}) << json;
  }
}
