// Temporary files that a run killed while saving left behind ("<target>.<process id>.<n>.tmp";
// one was seen at 60 MB beside JWC_TEMP.TXT): the next start removes those whose process
// has ended, and leaves those of a process that still runs, which may be saving now, and
// every name the program never writes, which may be another program's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/files.h"
#include "support/other_process.h"
#include "support/test_files.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

namespace fs = std::filesystem;

void Put(const fs::path& path) { std::ofstream(path, std::ios::binary) << "part of a save"; }

unsigned long ThisProcess() {
#ifdef _WIN32
  return GetCurrentProcessId();
#else
  return static_cast<unsigned long>(::getpid());
#endif
}

}  // namespace

TEST(StaleTemporaryFiles, ThoseOfEndedRunsGoAndThoseOfRunningOnesStay) {
  OtherProcess running;
  OtherProcess ended;
  ASSERT_NE(running.Id(), 0u);
  ASSERT_NE(ended.Id(), 0u);
  ended.End();
  const std::string running_id = std::to_string(running.Id());
  const std::string ended_id = std::to_string(ended.Id());
  const std::string this_id = std::to_string(ThisProcess());

  const ScratchFolder folder("ruvodim_stale_temporary_files");
  const std::set<std::string> staying = {
      "JWC_TEMP.TXT",
      "JWC_TEMP.TXT." + running_id + ".1.tmp",  // a save of a run going on
      "JWC_TEMP.TXT.backup.tmp",                // not names of ours
      "JWC_TEMP.TXT." + ended_id + ".1.txt",
      "JWC_TEMP.TXT.." + ended_id + ".1.tmp",
      "JWC_TEMP.TXT." + ended_id + ".tmp",
      "JWC_TEMP.TXT." + ended_id + "..1.tmp",
      "JWC_TEMP.TXT." + ended_id + ".0.tmp",
      "JWC_TEMP.TXT." + ended_id + ".9.tmp",
      "JWC_TEMP.TXT." + ended_id + ".01.tmp",
      "JWC_TEMP.TXT." + ended_id + ".1.1.tmp",
      "JWC_TEMP.TXT.0" + ended_id + ".1.tmp",
      "JWC_TEMP.TXT.0099999.tmp",
      "JWC_TEMP.TXT.0.1.tmp",
      "JWC_TEMP.TXT.99999999999.1.tmp",  // beyond any process id
      "JWC_TEMP.TXT.-" + ended_id + ".1.tmp",
      "OTHER.TXT." + ended_id + ".1.tmp",
      "ruvodim.dat." + ended_id + ".1.tmp",  // another file's, removed with that file
      "ruvodim.dat",
  };
  const std::set<std::string> stale = {
      "JWC_TEMP.TXT." + ended_id + ".1.tmp",
      "JWC_TEMP.TXT." + ended_id + ".8.tmp",
      "JWC_TEMP.TXT." + this_id + ".2.tmp",  // a run before this one that had the same id
  };
  for (const std::string& name : staying) Put(folder / name.c_str());
  for (const std::string& name : stale) Put(folder / name.c_str());

  RemoveStaleTemporaryFiles((folder / "JWC_TEMP.TXT").u16string());
  EXPECT_EQ(FilesIn(folder.path()), staying);

  std::set<std::string> after_settings = staying;
  after_settings.erase("ruvodim.dat." + ended_id + ".1.tmp");
  RemoveStaleTemporaryFiles((folder / "ruvodim.dat").u16string());
  EXPECT_EQ(FilesIn(folder.path()), after_settings);

  // A folder that cannot be read, or no path at all, is nothing to clean.
  RemoveStaleTemporaryFiles((folder / "no-such-folder" / "JWC_TEMP.TXT").u16string());
  RemoveStaleTemporaryFiles(u"");
  EXPECT_EQ(FilesIn(folder.path()), after_settings);
}

#ifdef _WIN32
// On Windows a file that a save still writes is open without sharing, so it cannot be
// removed, whatever its name says: it stays, and nothing waits for it.
TEST(StaleTemporaryFiles, AFileStillOpenWithoutSharingStays) {
  OtherProcess ended;
  ended.End();
  const ScratchFolder folder("ruvodim_stale_temporary_open");
  const fs::path temporary = folder / ("JWC_TEMP.TXT." + std::to_string(ended.Id()) + ".1.tmp").c_str();
  Put(folder / "JWC_TEMP.TXT");
  Put(temporary);
  HANDLE open = CreateFileW(temporary.wstring().c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  ASSERT_NE(open, INVALID_HANDLE_VALUE);
  RemoveStaleTemporaryFiles((folder / "JWC_TEMP.TXT").u16string());
  EXPECT_TRUE(fs::exists(temporary));
  CloseHandle(open);
  RemoveStaleTemporaryFiles((folder / "JWC_TEMP.TXT").u16string());
  EXPECT_FALSE(fs::exists(temporary));
}
#endif

// An earlier version saved through ReplaceFileW, which moves the old file to a backup name
// of this form before the new file takes its place: a run killed between the two left no
// file, the old bytes under one name and the new ones under another. Neither is removed
// while the file itself is missing; once a save has put a file there again, they go.
TEST(StaleTemporaryFiles, NoneGoesWhileTheFileItselfIsMissing) {
  OtherProcess killed;
  ASSERT_NE(killed.Id(), 0u);
  killed.End();
  const std::string stem = "ruvodim.dat." + std::to_string(killed.Id());
  const ScratchFolder folder("ruvodim_stale_without_file");
  std::ofstream(folder / (stem + ".1.tmp").c_str(), std::ios::binary) << "the new settings";
  std::ofstream(folder / (stem + ".2.tmp").c_str(), std::ios::binary) << "the old settings";
  const std::u16string settings = (folder / "ruvodim.dat").u16string();

  RemoveStaleTemporaryFiles(settings);
  EXPECT_EQ(FilesIn(folder.path()), (std::set<std::string>{stem + ".1.tmp", stem + ".2.tmp"}));

  ASSERT_TRUE(Saved(SaveFile(settings, "settings saved again\r\n", SaveRules{})));
  RemoveStaleTemporaryFiles(settings);
  EXPECT_EQ(FilesIn(folder.path()), std::set<std::string>{"ruvodim.dat"});
}

#ifndef _WIN32
// A linked file is saved beside the file the link leads to, so that is where a killed save
// left its temporary file: the sweep looks there (and still only at names of ours).
TEST(StaleTemporaryFiles, BesideTheFileALinkLeadsTo) {
  OtherProcess killed;
  ASSERT_NE(killed.Id(), 0u);
  killed.End();
  const ScratchFolder folder("ruvodim_stale_beside_target");
  fs::create_directory(folder / "elsewhere");
  Put(folder / "elsewhere" / "host.txt");
  const std::string stale = "host.txt." + std::to_string(killed.Id()) + ".1.tmp";
  Put(folder / "elsewhere" / stale.c_str());
  Put(folder / "elsewhere" / "host.txt.backup.tmp");
  fs::create_symlink("elsewhere/host.txt", folder / "JWC_TEMP.TXT");

  RemoveStaleTemporaryFiles((folder / "JWC_TEMP.TXT").u16string());
  EXPECT_EQ(FilesIn(folder / "elsewhere"), (std::set<std::string>{"host.txt", "host.txt.backup.tmp"}));
  EXPECT_TRUE(fs::is_symlink(folder / "JWC_TEMP.TXT"));
}
#endif
