// The launcher batch files as the host reads them: code page 932 with CR LF line ends. A
// file saved as UTF-8 or with bare LF shows garbled prompts in the host, or none at all.
#include <gtest/gtest.h>

#include <string>

#include "platform/code_page.h"
#include "support/test_files.h"
#include "util/utf.h"

namespace {

constexpr const char* kLaunchers[] = {"ruvodim_range.bat", "ruvodim_points.bat"};

std::string LauncherBytes(const char* name) { return ReadBytes(std::string(RUVODIM_PACKAGE_DIR "/") + name); }

TEST(LauncherFiles, EveryLineEndsWithCrLf) {
  for (const char* name : kLaunchers) {
    const std::string bytes = LauncherBytes(name);
    ASSERT_FALSE(bytes.empty()) << name;
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << name << ": the last line has no CR LF";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\r') {
        EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << name << ": a CR alone at byte " << i;
      }
      if (bytes[i] == '\n') {
        EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << name << ": an LF alone at byte " << i;
      }
    }
  }
}

// Every byte sequence is a character of code page 932 (it decodes without a substitute and
// encodes back to the same bytes), and the memo line reads as the Japanese title: a file
// stored as UTF-8 decodes to other characters.
TEST(LauncherFiles, DecodeAsCodePage932WithAJapaneseMemo) {
  for (const char* name : kLaunchers) {
    const std::string bytes = LauncherBytes(name);
    const std::u16string text = DecodeAnsi(bytes);
    EXPECT_EQ(text.find(u'\uFFFD'), std::u16string::npos) << name;
    EXPECT_EQ(EncodeAnsi(text), bytes) << name;
    const std::u16string memo = text.substr(0, text.find(u"\r\n"));
    EXPECT_EQ(memo.rfind(u"@REM Ruvo－並列寸法線の作図（", 0), 0u) << name << ": " << Utf16ToUtf8(memo);
  }
}

}  // namespace
