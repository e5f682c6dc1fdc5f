// Links anywhere on a path, not only as its last part (POSIX). In a sticky folder anyone may
// write to (as /tmp), another user's link was refused as the file's own name but followed
// as a folder on the way: "st/theirlink/precious.txt" overwrote the file it led to, and
// reads went there as well. Now the owner rule holds for every link on the way, for saves
// and reads; the caller's own links, and links elsewhere, lead where they point, "..", "."
// and links within links included.
#include <gtest/gtest.h>

#ifndef _WIN32

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "exchange/jg_data.h"
#include "platform/files.h"
#include "support/save_result.h"
#include "support/test_files.h"
#include "support/unprivileged_user.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kOld = "old contents\r\n";
constexpr std::string_view kNew = "new contents, longer than the old\r\n";

void Put(const fs::path& path, std::string_view bytes) { ASSERT_TRUE(ReplaceFileContents(path.u16string(), bytes)); }

std::string Read(const fs::path& path, ReadFailure& failure) {
  std::string bytes;
  failure = ReadFileBytes(path.u16string(), bytes);
  return bytes;
}

}  // namespace

TEST(LinksOnTheWay, FolderLinksLeadWhereTheyPoint) {
  const ScratchFolder folder("ruvodim_links_on_the_way");
  fs::create_directories(folder / "other" / "deep");
  fs::create_directory(folder / "dir");
  Put(folder / "dir" / "file.txt", kOld);
  fs::create_symlink("other/deep", folder / "to_deep");
  fs::create_symlink(folder / "dir", folder / "to_dir");
  fs::create_symlink("to_dir", folder / "to_to_dir");
  fs::create_symlink("../dir/file.txt", folder / "other" / "to_file");
  // ".." after a link goes up from where the link leads, as the system takes it.
  const fs::path paths[] = {
      folder / "to_deep" / ".." / ".." / "dir" / "file.txt",
      folder / "to_to_dir" / "." / "file.txt",
      folder / "to_dir" / ".." / "other" / "to_file",
      folder / "dir" / ".." / "to_dir" / "file.txt",
  };
  for (const fs::path& path : paths) {
    ReadFailure failure = ReadFailure::kOther;
    EXPECT_EQ(Read(path, failure), kOld) << path;
    EXPECT_EQ(failure, ReadFailure::kNone) << path;
  }
  // Saved through a folder link, the file in the folder it leads to gets the bytes.
  EXPECT_EQ(SaveFile((folder / "to_to_dir" / "file.txt").u16string(), kNew, kSettingsRules), SaveResult{SaveOutcome::kReplaced});
  EXPECT_EQ(ReadBytes(folder / "dir" / "file.txt"), kNew);
  EXPECT_TRUE(fs::is_symlink(folder / "to_to_dir"));
  EXPECT_EQ(FilesIn(folder / "dir"), std::set<std::string>{"file.txt"});
  // A link that leads nowhere, on the way or at the end.
  fs::create_symlink("no-such-folder", folder / "to_nothing");
  ReadFailure failure = ReadFailure::kNone;
  Read(folder / "to_nothing" / "file.txt", failure);
  EXPECT_EQ(failure, ReadFailure::kNotThere);
  EXPECT_EQ(SaveFile((folder / "to_nothing").u16string(), kNew, kSettingsRules),
            (SaveResult{SaveOutcome::kOldKept, SaveFailure::kDanglingLink}));
  EXPECT_TRUE(fs::is_symlink(folder / "to_nothing"));
}

// The case that overwrote another user's file: st is a sticky folder anyone may write to,
// theirlink a link of another user in it that leads to a folder holding precious.txt.
TEST(LinksOnTheWay, AnotherUsersLinkInAStickyFolderIsNeverFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "a link of another user can only be made as root";
  const ScratchFolder folder("ruvodim_links_sticky_way");
  const fs::path sticky = folder / "st";
  fs::create_directories(sticky);
  ASSERT_EQ(::chmod(sticky.c_str(), 01777), 0);
  fs::create_directory(folder / "theirs");
  const fs::path precious = folder / "theirs" / "precious.txt";
  Put(precious, kOld);
  fs::create_symlink(folder / "theirs", sticky / "theirlink");
  ASSERT_EQ(::lchown((sticky / "theirlink").c_str(), kNobody, kNobody), 0);
  // A link of this user, outside the sticky folder, that leads through the other's link.
  fs::create_symlink(sticky / "theirlink", folder / "mine_to_theirs");

  for (const fs::path& path : {sticky / "theirlink" / "precious.txt", folder / "mine_to_theirs" / "precious.txt"}) {
    EXPECT_EQ(SaveFile(path.u16string(), kNew, kAnswerRules),
              (SaveResult{SaveOutcome::kOldKept, SaveFailure::kLinkNotFollowed}))
        << path;
    EXPECT_EQ(ReplaceFile(path.u16string(), [](const PutBytes& put) { return put("a picture"); }),
              (SaveResult{SaveOutcome::kOldKept, SaveFailure::kLinkNotFollowed}))
        << path;
    ReadFailure failure = ReadFailure::kNone;
    EXPECT_EQ(Read(path, failure), "") << path;
    EXPECT_EQ(failure, ReadFailure::kLinkNotFollowed) << path;
    TJGdata jg;
    EXPECT_EQ(jg.ReadTempFile(path.u16string()), ReadFailure::kLinkNotFollowed) << path;
  }
  EXPECT_EQ(ReadBytes(precious), kOld);
  EXPECT_EQ(FilesIn(folder / "theirs"), std::set<std::string>{"precious.txt"});

  // This user's own link in the sticky folder is followed.
  fs::create_symlink(folder / "theirs", sticky / "mylink");
  EXPECT_EQ(SaveFile((sticky / "mylink" / "precious.txt").u16string(), kNew, kAnswerRules),
            SaveResult{SaveOutcome::kReplaced});
  EXPECT_EQ(ReadBytes(precious), kNew);
}

#endif
