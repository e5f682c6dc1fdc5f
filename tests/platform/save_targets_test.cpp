// What a save finds at its path decides what it does there. A link is followed to its file,
// which is replaced in its own folder, and stays a link; a device or a pipe is written
// through, never replaced by a file; a folder, a block device or a socket is refused; a
// link or file someone planted under a temporary name is never written through. Also the
// old file that cannot be read when only a write in place is left, and a file-size limit,
// for real, as an unprivileged user.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <thread>

#include "platform/files.h"
#include "support/save_result.h"
#include "support/unprivileged_user.h"
#include "support/test_files.h"
#include "util/utf.h"

#ifndef _WIN32
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kOld = "old contents\r\n";
constexpr std::string_view kNew = "new contents, longer than the old\r\n";

}  // namespace

using enum SaveOutcome;

#ifndef _WIN32

namespace {

void Put(const fs::path& path, std::string_view bytes) { ASSERT_TRUE(ReplaceFileContents(path.u16string(), bytes)); }

SaveResult Save(const fs::path& path, std::string_view bytes = kNew) {
  return SaveFile(path.u16string(), bytes, kSettingsRules);
}

// A save's result as one small number, for a child process's exit code.
int Code(SaveResult result) { return static_cast<int>(result.outcome) * 16 + static_cast<int>(result.failure); }

}  // namespace

TEST(SaveTargets, ALinkStaysALinkAndItsFileGetsTheBytes) {
  const ScratchFolder folder("ruvodim_save_links");
  fs::create_directory(folder / "elsewhere");
  const fs::path file = folder / "elsewhere" / "settings.dat";
  Put(file, kOld);
  fs::create_symlink("elsewhere/settings.dat", folder / "relative");
  fs::create_symlink(file, folder / "absolute");
  fs::create_symlink("relative", folder / "chain");
  for (const char* link : {"relative", "absolute", "chain"}) {
    Put(file, kOld);
    EXPECT_EQ(Save(folder / link), SaveResult{kReplaced}) << link;
    EXPECT_TRUE(fs::is_symlink(folder / link)) << link;
    EXPECT_EQ(ReadBytes(file), kNew) << link;
  }
  EXPECT_EQ(FilesIn(folder.path()), (std::set<std::string>{"absolute", "chain", "elsewhere", "relative"}));
  EXPECT_EQ(FilesIn(folder / "elsewhere"), std::set<std::string>{"settings.dat"});
  EXPECT_TRUE(ReplaceFileContents((folder / "chain").u16string(), "a picture"));
  EXPECT_TRUE(fs::is_symlink(folder / "chain"));
  EXPECT_EQ(ReadBytes(file), "a picture");
}

// A link that leads nowhere (or round in a circle) is refused: a save through it would
// make a file in a place nobody chose.
TEST(SaveTargets, ALinkThatLeadsToNoFileIsRefused) {
  const ScratchFolder folder("ruvodim_save_dangling");
  fs::create_symlink("gone/answer.txt", folder / "dangling");
  fs::create_symlink("circle_b", folder / "circle_a");
  fs::create_symlink("circle_a", folder / "circle_b");
  for (const char* link : {"dangling", "circle_a"}) {
    EXPECT_EQ(Save(folder / link), (SaveResult{kOldKept, SaveFailure::kDanglingLink})) << link;
    EXPECT_EQ(ReplaceFile((folder / link).u16string(), [](const PutBytes& put) { return put("x"); }),
              (SaveResult{kOldKept, SaveFailure::kDanglingLink}))
        << link;
  }
  EXPECT_EQ(FilesIn(folder.path()), (std::set<std::string>{"circle_a", "circle_b", "dangling"}));
}

// In a folder anyone may write to whose files only their owners may remove (as /tmp), a
// link another user put there is not followed: it could lead our file anywhere that user
// wants it written. The caller's own link is.
TEST(SaveTargets, AnotherUsersLinkInAStickyFolderIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "a link of another user can only be made as root";
  const ScratchFolder folder("ruvodim_save_sticky");
  const fs::path shared = folder / "shared";
  fs::create_directory(shared);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  const fs::path victim = folder / "victim.txt";
  Put(victim, kOld);
  fs::create_symlink(victim, shared / "planted");
  ASSERT_EQ(::lchown((shared / "planted").c_str(), kNobody, kNobody), 0);
  EXPECT_EQ(Save(shared / "planted"), (SaveResult{kOldKept, SaveFailure::kLinkNotFollowed}));
  EXPECT_EQ(ReadBytes(victim), kOld);
  EXPECT_TRUE(fs::is_symlink(shared / "planted"));

  fs::create_symlink(victim, shared / "mine");
  EXPECT_EQ(Save(shared / "mine"), SaveResult{kReplaced});
  EXPECT_EQ(ReadBytes(victim), kNew);
}

// A save that replaces a file keeps its owner and group where the process may set them (as
// root here, which saves files of other users), and its mode always, set-id bits included.
TEST(SaveTargets, TheReplacedFileKeepsItsOwnerGroupAndMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  const ScratchFolder folder("ruvodim_save_owner");
  const fs::path path = folder / "answer.txt";
  Put(path, kOld);
  ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(::chmod(path.c_str(), 02640), 0);
  EXPECT_EQ(Save(path), SaveResult{kReplaced});
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, kNobody);
  EXPECT_EQ(info.st_gid, kNobody);
  EXPECT_EQ(info.st_mode & 07777, 02640u);
  EXPECT_EQ(ReadBytes(path), kNew);
}

// Someone who knows the names a save gives its temporary files may put links there, to have
// the save write into the files they point to. The names are made anew or not used.
TEST(SaveTargets, LinksPlantedUnderTemporaryNamesAreNeverWrittenThrough) {
  const ScratchFolder folder("ruvodim_save_planted");
  const fs::path target = folder / "JWC_TEMP.TXT";
  const fs::path victim = folder / "victim.txt";
  Put(target, kOld);
  Put(victim, kOld);
  const std::string stem = "JWC_TEMP.TXT." + std::to_string(::getpid()) + ".";
  fs::create_symlink(victim, folder.path() / (stem + "1.tmp"));
  fs::create_symlink("no-such-file", folder.path() / (stem + "2.tmp"));
  Put(folder.path() / (stem + "3.tmp"), "someone else's");

  EXPECT_EQ(SaveFile(target.u16string(), kNew, kAnswerRules), SaveResult{kReplaced});
  EXPECT_EQ(ReadBytes(target), kNew);
  EXPECT_FALSE(fs::is_symlink(target));
  EXPECT_EQ(ReadBytes(victim), kOld);
  EXPECT_EQ(ReadBytes(folder.path() / (stem + "3.tmp")), "someone else's");
  EXPECT_FALSE(fs::exists(folder / "no-such-file"));
  EXPECT_EQ(FilesIn(folder.path()),
            (std::set<std::string>{"JWC_TEMP.TXT", "victim.txt", stem + "1.tmp", stem + "2.tmp", stem + "3.tmp"}));
}

// A pipe is written through, never replaced: a reader gets the bytes; without a reader the
// save fails at once (no waiting for one); a reader that goes away is a failed write, told,
// not a process ended by SIGPIPE.
TEST(SaveTargets, APipeIsWrittenThroughOrTheFailureTold) {
  const ScratchFolder folder("ruvodim_save_fifo");
  const fs::path fifo = folder / "answer.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

  EXPECT_EQ(Save(fifo), (SaveResult{kOldKept, SaveFailure::kNoReader}));

  // The reader opens the pipe first, so that the save finds it there; a second writer of
  // the test's keeps it from reading an end before the save has written.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const int keeps_open = ::open(fifo.c_str(), O_WRONLY);
  ASSERT_GE(keeps_open, 0);
  ::fcntl(reader, F_SETFL, 0);
  std::string got;
  std::thread reading([&] {
    char buffer[4096];
    while (got.size() < kNew.size()) {
      const ssize_t n = ::read(reader, buffer, sizeof buffer);
      if (n <= 0) break;
      got.append(buffer, static_cast<std::size_t>(n));
    }
  });
  EXPECT_EQ(Save(fifo), SaveResult{kWrittenThrough});
  reading.join();
  EXPECT_EQ(got, kNew);

  std::thread goes_away([reader] {
    char buffer[100];
    (void)::read(reader, buffer, sizeof buffer);
    ::close(reader);
  });
  const std::string large(4 << 20, 'x');  // far more than a pipe holds
  EXPECT_EQ(Save(fifo, large), (SaveResult{kPartlyWritten, SaveFailure::kOther}));
  goes_away.join();
  ::close(keeps_open);

  struct stat info {};
  ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_EQ(FilesIn(folder.path()), std::set<std::string>{"answer.fifo"});
}

// A character device (a null device of our own, made in a scratch folder, never the
// system's) takes the bytes and stays a device; a block device, a socket and a folder are
// refused as they are.
TEST(SaveTargets, DevicesAreWrittenThroughOrRefused) {
  const ScratchFolder folder("ruvodim_save_devices");
  const fs::path socket_path = folder / "socket";
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listening, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  socket_path.string().copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  fs::create_directory(folder / "folder");
  for (const char* refused : {"socket", "folder"}) {
    EXPECT_EQ(Save(folder / refused), (SaveResult{kOldKept, SaveFailure::kNotAFile})) << refused;
  }
  ::close(listening);
  EXPECT_TRUE(fs::is_socket(socket_path));

  const fs::path null_device = folder / "null";
  const fs::path block_device = folder / "block";
  if (::mknod(null_device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0 ||
      ::mknod(block_device.c_str(), S_IFBLK | 0600, ::makedev(7, 0)) != 0) {
    GTEST_SKIP() << "device nodes cannot be made here (it takes root, and a system that allows it)";
  }
  EXPECT_EQ(Save(null_device), SaveResult{kWrittenThrough});
  EXPECT_TRUE(ReplaceFileContents(null_device.u16string(), "a picture"));
  EXPECT_TRUE(fs::is_character_file(null_device));
  EXPECT_EQ(Save(block_device), (SaveResult{kOldKept, SaveFailure::kNotAFile}));
  EXPECT_TRUE(fs::is_block_file(block_device));
  EXPECT_EQ(FilesIn(folder.path()), (std::set<std::string>{"block", "folder", "null", "socket"}));
}

// In a folder where the user may change the file but not create one, only a write in place
// is left. It is made only with the old bytes in hand: a file that cannot be read is left
// as it is (once it was emptied and lost when the write failed); a readable one is written
// back when a file-size limit stops the new bytes half way.
TEST(SaveTargets, InPlaceOnlyWithTheOldBytesInHand) {
  const ScratchFolder folder("ruvodim_save_unreadable");
  const fs::path locked = folder / "locked";
  fs::create_directory(locked);
  const fs::path unreadable = locked / "unreadable.dat";
  const fs::path readable = locked / "readable.dat";
  Put(unreadable, kOld);
  Put(readable, kOld);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(unreadable.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown(readable.c_str(), kNobody, kNobody), 0);
  }
  ASSERT_EQ(::chmod(unreadable.c_str(), 0200), 0);  // may be written, not read
  ASSERT_EQ(::chmod(readable.c_str(), 0600), 0);
  ASSERT_EQ(::chmod(locked.c_str(), root ? 0755 : 0555), 0);

  const std::string larger_than_the_limit(4096, 'n');
  const int unreadable_code = AsUnprivilegedUser([&] { return Code(Save(unreadable, larger_than_the_limit)); });
  const int readable_code = AsUnprivilegedUser([&] {
    const rlimit limit{1024, 1024};
    ::signal(SIGXFSZ, SIG_IGN);  // an overlong write then fails instead of ending the process
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 77;
    return Code(Save(readable, larger_than_the_limit));
  });
  ::chmod(locked.c_str(), 0755);
  ::chmod(unreadable.c_str(), 0600);
  if (unreadable_code == 77 || readable_code == 77) GTEST_SKIP() << "no unprivileged user (nobody) to run as";
  EXPECT_EQ(unreadable_code, Code({kOldKept, SaveFailure::kOldUnreadable}));
  EXPECT_EQ(readable_code, Code({kOldKept, SaveFailure::kOther}));
  EXPECT_EQ(ReadBytes(unreadable), kOld);
  EXPECT_EQ(ReadBytes(readable), kOld);
  EXPECT_EQ(FilesIn(locked), (std::set<std::string>{"readable.dat", "unreadable.dat"}));
}

#else

// NUL takes the bytes as /dev/null does elsewhere, and stays the system's device; a folder
// is refused as it is.
TEST(SaveTargets, NulIsWrittenThroughAndAFolderRefused) {
  EXPECT_EQ(SaveFile(u"NUL", kNew, kAnswerRules), SaveResult{kWrittenThrough});
  EXPECT_TRUE(ReplaceFileContents(u"NUL", "a picture"));
  const ScratchFolder folder("ruvodim_save_folder");
  fs::create_directory(folder / "folder");
  EXPECT_EQ(SaveFile((folder / "folder").u16string(), kNew, kSettingsRules),
            (SaveResult{kOldKept, SaveFailure::kNotAFile}));
  EXPECT_EQ(FilesIn(folder.path()), std::set<std::string>{"folder"});
}

// The console's devices, also by their name in a folder, are devices, never files: under
// Wine without a console they do not open, and the save refuses them as not a file,
// writing nothing, not even a temporary file (whose name, "CON.<id>.1.tmp", the system
// takes for the device too).
TEST(SaveTargets, TheConsolesDevicesAreNoFiles) {
  const ScratchFolder folder("ruvodim_save_console");
  const std::u16string in_folder = (folder / "CON").u16string();
  for (const std::u16string& device : {std::u16string(u"CON"), std::u16string(u"CONIN$"), std::u16string(u"CONOUT$"),
                                       in_folder}) {
    EXPECT_EQ(SaveFile(device, kNew, kAnswerRules), (SaveResult{kOldKept, SaveFailure::kNotAFile})) << Utf16ToUtf8(device);
    EXPECT_EQ(ReplaceFile(device, [](const PutBytes& put) { return put("a picture"); }),
              (SaveResult{kOldKept, SaveFailure::kNotAFile}))
        << Utf16ToUtf8(device);
  }
  EXPECT_EQ(FilesIn(folder.path()), std::set<std::string>{});
}

#endif
