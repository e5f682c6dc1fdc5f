// The exchange file as a whole: encodings, line ends, the answer and failed saves.
#include <gtest/gtest.h>

#include <string>

#include "exchange/jg_data.h"
#include "exchange/model_dump.h"
#include "platform/file_fault.h"
#include "platform/files.h"
#include "util/files.h"
#include "util/utf.h"

namespace {

std::u16string ScratchPath(const char* name) { return Utf8ToUtf16(testing::TempDir()) + Utf8ToUtf16(name); }

std::string Contents(const std::u16string& path) {
  std::string bytes;
  EXPECT_TRUE(ReadWholeFile(path, bytes));
  return bytes;
}

std::string Utf16Bytes(std::u16string_view text, bool big_endian) {
  std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += big_endian ? high : low;
    bytes += big_endian ? low : high;
  }
  return bytes;
}

// "hk 30", then a layer-group name 名前 (Shift_JIS 96 BC 91 4F).
constexpr std::u16string_view kText = u"hk 30\r\nlgn\u540D\u524D\r\n";
const std::string kShiftJis = "hk 30\r\nlgn\x96\xBC\x91\x4F\r\n";

}  // namespace

TEST(ExchangeFile, EveryEncodingReadsTheSameLines) {
  struct Case {
    const char* name;
    std::string bytes;
    bool moji_code;
  };
  const Case cases[] = {
      {"UTF-8 with mark", "\xEF\xBB\xBF" + Utf16ToUtf8(kText), true},
      {"UTF-16LE", Utf16Bytes(kText, false), false},
      {"UTF-16BE", Utf16Bytes(kText, true), false},
      {"code page 932", kShiftJis, false},
  };
  for (const Case& c : cases) {
    TJGdata data;
    data.LoadBytes(c.bytes);
    EXPECT_EQ(data.Jikukaku, 30) << c.name;
    EXPECT_EQ(Utf16ToUtf8(data.LGrpName[0]), "名前") << c.name;
    EXPECT_EQ(data.MojiCode, c.moji_code) << c.name;
  }
}

// The answer goes back in UTF-8 with its mark when the host wrote UTF-8, else in code
// page 932 without a mark.
TEST(ExchangeFile, TheAnswerKeepsTheHostsEncoding) {
  TJGdata utf8;
  utf8.LoadBytes("\xEF\xBB\xBFhk 30\r\n");
  utf8.SendMem(u"ch 0 0 1 0 \"\u5BF8\u6CD5");
  utf8.SendMem(u"0 0 1 1");
  EXPECT_EQ(utf8.AnswerBytes(), "\xEF\xBB\xBF" "ch 0 0 1 0 \"寸法\r\n0 0 1 1\r\n");

  for (const std::string& input : {kShiftJis, Utf16Bytes(kText, false), Utf16Bytes(kText, true)}) {
    TJGdata ansi;
    ansi.LoadBytes(input);
    ansi.SendMem(u"ch 0 0 1 0 \"\u5BF8\u6CD5");
    EXPECT_EQ(ansi.AnswerBytes(), "ch 0 0 1 0 \"\x90\xA1\x96\x40\r\n");
  }
}

TEST(ExchangeFile, LinesEndAtCrLfLfOrCr) {
  const std::string endings[] = {
      "hk 30\r\nhzs 1 2\r\nhn 1 2 3 4\r\nbz\r\n",
      "hk 30\nhzs 1 2\nhn 1 2 3 4\nbz\n",
      "hk 30\rhzs 1 2\rhn 1 2 3 4\rbz\r",
      "hk 30\r\nhzs 1 2\nhn 1 2 3 4\rbz",
      "\r\n\nhk 30\n\r\nhzs 1 2\r\rhn 1 2 3 4\n\nbz",
  };
  const std::string expected = [] {
    TJGdata data;
    data.LoadText(u"hk 30\nhzs 1 2\nhn 1 2 3 4\nbz\n");
    return DumpModelJson(data);
  }();
  for (const std::string& bytes : endings) {
    TJGdata data;
    data.LoadBytes(bytes);
    EXPECT_EQ(data.Jikukaku, 30);
    EXPECT_TRUE(data.Zusun);
    EXPECT_EQ(DumpModelJson(data), expected);
  }
}

// Without the line end between them, two lines would be one line of six tokens.
TEST(ExchangeFile, CrAloneSeparatesLines) {
  TJGdata data;
  data.LoadBytes("0 0 1 1\r2 2 3 3");
  EXPECT_EQ(data.EntLineN, 2);
}

TEST(ExchangeFile, NulEndsTheText) {
  TJGdata data;
  data.LoadBytes(std::string("hk 30\nbz\0\nhzs 1 2\n", 18));
  EXPECT_EQ(data.Jikukaku, 30);
  EXPECT_TRUE(data.Zusun);
  EXPECT_EQ(data.ZumenXsize, 1189);

  TJGdata utf16;
  utf16.LoadBytes(Utf16Bytes(std::u16string(u"hk 30\0hzs 1 2\n", 14), false));
  EXPECT_EQ(utf16.Jikukaku, 30);
  EXPECT_EQ(utf16.ZumenXsize, 1189);
}

TEST(ExchangeFile, AnEmptyBufferAnswersHq) {
  TJGdata ansi;
  EXPECT_EQ(ansi.AnswerBytes(), "hq\r\n");
  TJGdata utf8;
  utf8.LoadBytes("\xEF\xBB\xBF");
  EXPECT_TRUE(utf8.MojiCode);
  EXPECT_EQ(utf8.AnswerBytes(), "\xEF\xBB\xBFhq\r\n");

  TJGdata stopped;
  stopped.SendMem(u"0 0 1 1");
  stopped.SendMem(u"1 1 2 2");
  stopped.StopJwwGaibu();
  EXPECT_EQ(stopped.t_MemN, 0);
  EXPECT_EQ(stopped.AnswerBytes(), "hq\r\n");
}

TEST(ExchangeFile, OpenAndSaveGoThroughTheFile) {
  const std::u16string path = ScratchPath("ruvodim_exchange_\u5BF8.txt");
  ASSERT_TRUE(ReplaceFileContents(path, "\xEF\xBB\xBFhk 30\r\nlgn\xE5\x90\x8D\r\n"));
  TJGdata data;
  data.OpenTempFile(path);
  EXPECT_EQ(data.Jikukaku, 30);
  EXPECT_EQ(data.LGrpName[0], u"\u540D");
  EXPECT_TRUE(data.MojiCode);
  data.SaveTempFile(path);
  EXPECT_EQ(Contents(path), "\xEF\xBB\xBFhq\r\n");
  for (int i = 0; i < 2500; ++i) data.SendMem(u"0 0 1 1");
  EXPECT_EQ(data.t_Mem.Length(), 3000);
  data.SaveTempFile(path);
  const std::string answer = Contents(path);
  EXPECT_EQ(answer.size(), 3 + 2500 * std::string("0 0 1 1\r\n").size());
  EXPECT_EQ(data.t_MemN, 2500);  // saving keeps the buffer
  FileRemove(path);
}

// A missing file reads nothing: every field keeps its default, and the answer will be
// written without a mark.
TEST(ExchangeFile, AMissingFileLeavesEveryDefault) {
  const std::string fresh = DumpModelJson(TJGdata());
  TJGdata data;
  data.MojiCode = true;
  data.OpenTempFile(ScratchPath("ruvodim_no_such_file.txt"));
  EXPECT_EQ(DumpModelJson(data), fresh);
  data.OpenTempFile(u"");
  EXPECT_EQ(DumpModelJson(data), fresh);
}

// An answer that cannot be saved leaves the host's file as the host wrote it, so the host
// reports the run as not done and leaves the drawing alone; when a write in place had begun
// and the host's bytes could not be written back, the file holds "hq" (nothing done).
TEST(ExchangeFile, AFailedSaveLeavesTheHostsFile) {
  const std::u16string path = ScratchPath("ruvodim_failed_save.txt");
  const struct {
    FileStep faults;
    SaveOutcome left;
    const char* bytes;
  } cases[] = {
      {FileStep::kWrite, SaveOutcome::kOldKept, "hk 30\r\n"},
      {FileStep::kFlush, SaveOutcome::kOldKept, "hk 30\r\n"},
      {FileStep::kCreate | FileStep::kOpenInPlace, SaveOutcome::kOldKept, "hk 30\r\n"},
      {FileStep::kCreate | FileStep::kWriteInPlace, SaveOutcome::kOldKept, "hk 30\r\n"},
      {FileStep::kReplace | FileStep::kWriteInPlace, SaveOutcome::kOldKept, "hk 30\r\n"},
      {FileStep::kReplace | FileStep::kWriteInPlace | FileStep::kRestore, SaveOutcome::kFallbackWritten, "hq\r\n"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(ReplaceFileContents(path, "hk 30\r\n"));
    TJGdata data;
    data.SendMem(u"0 0 1 1");
    {
      ScopedFileFault fault(c.faults);
      EXPECT_EQ(data.SaveAnswerFile(path).outcome, c.left) << static_cast<unsigned>(c.faults);
    }
    EXPECT_EQ(Contents(path), c.bytes) << static_cast<unsigned>(c.faults);
    EXPECT_EQ(data.t_MemN, 1);
    FileRemove(path);
  }
}

// A folder where the host's file may be changed but no file created: the answer is written
// into the host's file.
TEST(ExchangeFile, NoNewFileMeansTheAnswerIsWrittenInPlace) {
  const std::u16string path = ScratchPath("ruvodim_in_place_save.txt");
  ASSERT_TRUE(ReplaceFileContents(path, "hk 30\r\n"));
  TJGdata data;
  data.SendMem(u"0 0 1 1");
  {
    ScopedFileFault fault(FileStep::kCreate);
    EXPECT_EQ(data.SaveAnswerFile(path).outcome, SaveOutcome::kWrittenInPlace);
  }
  EXPECT_EQ(Contents(path), data.AnswerBytes());
  FileRemove(path);
}
