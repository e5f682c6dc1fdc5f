// What a read finds at its path: only a file is read. A FIFO (whose opening waits for a
// writer, for ever, when it is opened as a file is), a device that never ends (/dev/zero; on
// Windows NUL) and a folder are refused at once as no file. A bound on the size refuses a
// larger file before reading it, and one that grows beyond it while it is read.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>

#include "platform/files.h"
#include "support/test_files.h"
#include "support/unprivileged_user.h"
#include "util/utf.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

namespace fs = std::filesystem;

// The failure of a whole read of path, within a few seconds: a read that waits longer (on a
// pipe nobody writes to) ends the test program with the failure told, as it would hang.
ReadFailure ReadWithin(const std::u16string& path) {
  auto reading = std::async(std::launch::async, [path] {
    std::string bytes;
    return ReadFileBytes(path, bytes);
  });
  if (reading.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
    std::fprintf(stderr, "FAIL: reading %s still waits after 20 s\n", Utf16ToUtf8(path).c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }
  return reading.get();
}

void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

}  // namespace

TEST(ReadTargets, WhatIsNoFileIsRefusedAtOnce) {
  const std::u16string links = Utf8ToUtf16(RUVODIM_TEST_LINKS_DIR "/");
  for (const std::u16string& path : {links + u"fifo", links + u"to_zero", links + u"to_folder", links + u"fifo_folder"}) {
    EXPECT_EQ(ReadWithin(path), ReadFailure::kNotAFile) << Utf16ToUtf8(path);
    const FileReader reader(path);
    EXPECT_FALSE(reader.ok()) << Utf16ToUtf8(path);
    EXPECT_EQ(reader.failure(), ReadFailure::kNotAFile) << Utf16ToUtf8(path);
  }
#ifdef _WIN32
  // The system's devices, by their names; under Wine the console's do not even open.
  for (const char16_t* device : {u"NUL", u"CON", u"CONIN$", u"COM1"}) {
    EXPECT_EQ(ReadWithin(device), ReadFailure::kNotAFile) << Utf16ToUtf8(device);
  }
#endif
  // A link to a file is read as the file.
  EXPECT_EQ(ReadWithin(links + u"to_file"), ReadFailure::kNone);
}

TEST(ReadTargets, AFileLargerThanTheBoundIsNotRead) {
  const ScratchFolder folder("ruvodim_read_bound");
  const fs::path path = folder / "ten_bytes.txt";
  Put(path, "0123456789");
  std::string bytes = "left over";
  EXPECT_EQ(ReadFileBytes(path.u16string(), bytes, 10), ReadFailure::kNone);
  EXPECT_EQ(bytes, "0123456789");
  EXPECT_EQ(ReadFileBytes(path.u16string(), bytes, 9), ReadFailure::kTooLarge);
  EXPECT_EQ(bytes, "");
  FileReader refused(path.u16string(), 9);
  EXPECT_FALSE(refused.ok());
  EXPECT_EQ(refused.failure(), ReadFailure::kTooLarge);

  // A file that grows while it is read stops at the bound.
  FileReader growing(path.u16string(), 15);
  ASSERT_TRUE(growing.ok());
  std::ofstream(path, std::ios::binary | std::ios::app) << "0123456789";
  char buffer[4];
  long long got = 0;
  long long total = 0;
  while ((got = growing.Read(buffer, sizeof buffer)) > 0) total += got;
  EXPECT_EQ(got, -1);
  EXPECT_EQ(growing.failure(), ReadFailure::kTooLarge);
  EXPECT_LE(total, 15);
}

#ifndef _WIN32
// POSIX refuses a read for the rights alone, never because another program uses the file:
// the reason says permission only.
TEST(ReadTargets, ARefusalByTheRightsIsNoAccess) {
  const ScratchFolder folder("ruvodim_read_rights");
  const fs::path path = folder / "locked.txt";
  Put(path, "hk 30\r\n");
  ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0), 0);
  const int code = AsUnprivilegedUser([&] {
    std::string bytes;
    return static_cast<int>(ReadFileBytes(path.u16string(), bytes));
  });
  ::chmod(path.c_str(), 0600);
  if (code == 77) GTEST_SKIP() << "no unprivileged user (nobody) to run as";
  EXPECT_EQ(code, static_cast<int>(ReadFailure::kNoAccess));
}
#endif
