// Files by UTF-16 path. Nothing here throws; every operation says whether it worked.
//
// On Windows a path may be given in the extended-length form ("\\?\C:\folder\file", only
// "\" between names); any other path whose full form comes near the 260-character limit is
// turned into that form for the system, so a long folder never stops a file or its
// temporary file from being made.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// True when a file exists at path (links followed); false for the empty path.
bool PathIsFile(const std::u16string& path);

// Why a file could not be read. Whether it is there at all is told by the opening's own
// error, never by a look at the path beforehand: a file that is there but cannot be read
// must never pass for one that is not there (the settings would be taken for none, and
// written over).
enum class ReadFailure {
  kNone,      // it was read
  kNotThere,  // no such file, or no such folder on the way to it
  kInUse,     // another program holds it, sharing it with no one, longer than a read waits
  kNoAccess,  // the rights forbid reading it
  kNoAccessOrHeld,  // Windows' access denied: the rights, or a hold that shows as access
                    // denied (the two give the same error, so one reason covers both)
  kNotAFile,     // a folder, a device or a pipe: never read (a pipe or a device may never
                 // end, and opening a pipe that nobody writes to waits for ever)
  kLinkNotFollowed,  // a link on the way is another user's, in a sticky folder anyone may
                     // write to (POSIX): it could lead the read anywhere that user wants
  kTooLarge,     // larger than the reader's bound (the bytes beyond it are never read)
  kOutOfMemory,  // the memory ran out while it was read
  kOther,        // it was opened but could not be read (a read error)
};

class RetryBudget;  // file_retry.h

// Reads a file from its start to its end, piece by piece. A file that another program holds
// for a moment (a virus scanner, a sync client) is waited for, about 1.5 s at most for the
// opening and the reads together, before it counts as unreadable. Only a file is opened:
// a folder, a device or a pipe is kNotAFile, told without waiting for anything.
class FileReader {
 public:
  static constexpr long long kAnySize = -1;
  // With most_bytes, a file larger than that is kTooLarge: at once when its size says so,
  // else (it grows while it is read) as soon as a read goes beyond it.
  explicit FileReader(const std::u16string& path, long long most_bytes = kAnySize);
  // Opened and read as steps of a save, within the waiting left to that save.
  FileReader(const std::u16string& path, RetryBudget& budget);
  ~FileReader();
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  // False when the file could not be opened (or, too large, was closed at once).
  bool ok() const;
  // Why the file could not be opened, or why a read failed; kNone while all went well.
  ReadFailure failure() const { return failure_; }
  // Reads up to capacity bytes into buffer: the number read, 0 at the end, -1 on an error
  // (failure() says which).
  long long Read(char* buffer, std::size_t capacity);
  // The size of the file when it was asked, in bytes; -1 when it cannot be told.
  long long Size() const;

 private:
  void Open(const std::u16string& path);
  // Read without the bound, and the closing: each system's own (files_posix.cpp,
  // files_win32.cpp).
  long long ReadFromSystem(char* buffer, std::size_t capacity);
  void Close();
  // Whether the next read may go ahead: false once a read fault (file_fault.h) strikes.
  bool ReadAllowed() {
    if (reads_left_ == 0) return false;
    if (reads_left_ > 0) --reads_left_;
    return true;
  }

  std::unique_ptr<RetryBudget> own_budget_;  // the waiting of a read on its own
  RetryBudget* budget_;                      // the waiting the opening and the reads share
  void* handle_ = nullptr;
  int reads_left_ = -1;  // reads that succeed before a read fault strikes; -1 without one
  long long most_bytes_ = kAnySize;
  long long bytes_read_ = 0;
  ReadFailure failure_ = ReadFailure::kNone;
};

// Reads the whole file into bytes (a file larger than most_bytes is kTooLarge); on any
// failure bytes is empty and the result says why.
ReadFailure ReadFileBytes(const std::u16string& path, std::string& bytes, long long most_bytes = FileReader::kAnySize);
// ReadFileBytes, when only success counts.
bool ReadWholeFile(const std::u16string& path, std::string& bytes);

// Receives the bytes of a file piece by piece, in order; false when a piece could not be
// written.
using PutBytes = std::function<bool(std::string_view piece)>;
// Produces the bytes of a file: hands them to put in order and returns false as soon as put
// does. A save may run it more than once (once for each way it tries), and every run must
// give the same bytes. A producer that throws (std::bad_alloc while it builds a piece) has
// failed, as one that returns false: the save catches it.
using ProduceBytes = std::function<bool(const PutBytes& put)>;

// How a save treats the file it replaces.
struct SaveRules {
  // A read-only file: kept as a deliberate lock, not written (false); or a mark nobody meant,
  // cleared so that the file is replaced (true). Read-only is the read-only attribute on
  // Windows and a mode without any write permission bit on POSIX, whoever runs the program.
  bool replace_read_only = false;
  // Written instead when nothing else can be: an in-place write had begun, failed, and the
  // old bytes could not be written back. Empty: the file is removed then (emptied where it
  // may not be removed).
  std::string_view fallback;
};

// What a save left at its path.
enum class SaveOutcome {
  kReplaced,         // saved: the new file took the place of the old one in one step
  kWrittenInPlace,   // saved: the folder took no new file, so the old one was emptied and written
  kWrittenThrough,   // saved: path is a device or a pipe, which got the bytes as they came
  kOldKept,          // not saved; the file is as it was before the save, or absent as it was
                     // (for a device or a pipe: nothing was written to it)
  kFallbackWritten,  // not saved; the old bytes were lost and the rules' fallback bytes written
  kRemoved,          // not saved; the old bytes were lost and no file is left at path
  kEmptied,          // not saved; the old bytes were lost and the file could only be emptied
  kPartlyWritten,    // not saved; the file could be neither written back, emptied nor removed
                     // (or the save ran out of memory between steps: what it holds is unknown;
                     // or a device or a pipe failed after it had got part of the bytes)
};

// Why a save did not save: what the user can be told.
enum class SaveFailure {
  kNone,               // it saved
  kFolderNotWritable,  // the rights refuse what the save needs: a new file there, writing the file
  kNoFolder,           // the folder it is to go into does not exist
  kFileInUse,          // another program held the file longer than the save waits
  kFileReadOnly,       // the file is read-only and the rules keep it so
  kOldUnreadable,      // only a write in place was left, and the old bytes could not be read
                       // first to keep a way back, so the file was not touched
  kNotAFile,           // path is a folder, a block device, a socket, or a device that does not
                       // open for writing or only reads (a console's input): never written
  kDanglingLink,       // path is a link that leads to no file (or round in a circle)
  kLinkNotFollowed,    // path is a link of another user in a folder anyone may write to
  kNoReader,           // path is a pipe that no program reads
  kHardLinked,         // the file has other names too (hard links): a new file in its place
                       // would part them, the other names keeping the old bytes
  kOther,              // writing failed (a full disk, a producer that failed) or no path
};

struct SaveResult {
  SaveOutcome outcome;
  SaveFailure failure = SaveFailure::kNone;

  friend bool operator==(const SaveResult&, const SaveResult&) = default;
};

// Whether the new bytes are in place, whole.
constexpr bool Saved(SaveResult result) {
  return result.outcome == SaveOutcome::kReplaced || result.outcome == SaveOutcome::kWrittenInPlace ||
         result.outcome == SaveOutcome::kWrittenThrough;
}

// What is found at the path a save is given, before anything is written:
//  - a link is followed to the file it finally leads to, and that file is saved in its own
//    folder, so the link stays a link; a link that leads to nothing is refused, and so is,
//    anywhere on the path (a folder on the way too), a link in a folder anyone may write to
//    (sticky, as /tmp) unless this user owns it, as the system's own protection of links has
//    it for the last part (POSIX; reads keep the same rule);
//  - a character device or a pipe (on Windows: NUL, CON, a named pipe) is never read nor
//    replaced: it is opened as it is and the bytes are written into it once; a pipe that no
//    program reads is refused at once, without waiting for one (POSIX);
//  - a folder, a block device or a socket is refused.
// Only a file, or no file yet, is saved by the ways below.

// Writes the bytes into a new temporary file in the folder of path, flushes it to the disk
// and then puts it in the place of path in one step (a device or a pipe is written
// through). On any failure, and for a read-only or hard-linked file, the temporary file is
// removed, path is left as it was, and the result says why.
SaveResult ReplaceFile(const std::u16string& path, const ProduceBytes& produce);
// ReplaceFile, when only success counts.
bool ReplaceFileContents(const std::u16string& path, std::string_view bytes);

// Saves a file so that path ends up holding the new bytes whole, or else what it held:
//  0. A read-only file is kept (SaveFailure::kFileReadOnly), unless the rules have the mark
//     cleared; then it is set again should the old file stay. A file that has other names
//     too (hard links) is kept (SaveFailure::kHardLinked): which of them is meant to get
//     the new bytes, one name or all, only the user knows.
//  1. A temporary file beside path ("<path>.<process id>.<n>.tmp", made anew so that no
//     file or link someone else put there is ever written through) is written, flushed,
//     given the look of path (its attributes and creation time on Windows; on POSIX its
//     mode, and its owner and group where this process may set them) and put in its place by one rename (MoveFileExW on Windows, rename on POSIX),
//     so that at every instant path holds the old file or the new one, whole.
//  2. When the temporary file cannot be created or put in place (a folder where one may
//     change files but not create them, a target that may not be replaced), the old bytes
//     are read and path itself is opened without truncating it and, once open, emptied and
//     written. Only with the old bytes in hand: a file that is there but cannot be read is
//     left as it is (SaveFailure::kOldUnreadable), as there would be no way back. This is
//     the one way that is not one step: a run killed while it writes leaves part of the
//     new bytes.
//  3. When neither way saves the bytes, the old file stays: untouched, or written back from
//     its bytes should the in-place write have begun. Only when that fails too are the
//     rules' fallback bytes written, and when even that fails (or there are none), the
//     file is removed, or emptied where it may not be removed. A failed write or flush of
//     the temporary file means the disk itself failed, so no in-place write follows it:
//     that would only risk the old file for a write as likely to fail.
// Every opening, creating, renaming, reading and removing is tried again while another
// program holds the file (file_retry.h), within about 1.5 s for the whole save. Never
// throws; no temporary file stays behind unless another program keeps it open.
SaveResult SaveFile(const std::u16string& path, const ProduceBytes& produce, const SaveRules& rules);
SaveResult SaveFile(const std::u16string& path, std::string_view bytes, const SaveRules& rules);

// Removes what saves of path left behind when their run ended half way (killed, or the
// machine turned off), beside the file path's links lead to (where a save makes them; a
// link a save would refuse is not followed): the files "<path>.<process id>.<n>.tmp" whose process no longer
// runs, or is this one, whose saves have not begun when it is called at the start. Only
// names of that form exactly are touched: a process id from 1 in decimal without a leading
// zero, within the system's range, and n from 1 to 8. Nothing is removed while no file is
// at path: then one of them may be the only copy of the old file (left by an earlier
// version, whose saves on Windows moved the old file to such a name first). A file that
// another program keeps open is left alone; nothing is waited for. Never throws.
void RemoveStaleTemporaryFiles(const std::u16string& path);

// Whether a and b name one file: the same file on the disk, whatever names or links lead
// to it (its identity), or, while there is none, the same full path once links are
// followed and "." and ".." taken away (on Windows in any case of letters). Empty paths
// name no file. Never throws.
bool SameFile(const std::u16string& a, const std::u16string& b);

// Deletes the file at path, waiting as a read does while another program holds it; false
// when that fails or path is empty.
bool DeleteFileAt(const std::u16string& path);

// name in the folder: joined with the system's own separator ("\\" on Windows, where the
// system's calls and the files they make beside a path go by it, and an extended-length
// folder takes no other), unless folder already ends in one.
std::u16string PathInFolder(const std::u16string& folder, std::u16string_view name);

// Full path of the running executable.
std::u16string ExecutablePath();
