/*
 * Turns the result codes of reading and saving files into English phrases that callers set inside
 * their own messages, usually in parentheses after the path. The phrases therefore have no capital
 * or full stop. A failed save takes two of them, why it failed and what is now at the path, as in
 * "the file is read-only; it is left as it was".
 */
#include "app/cli/file_reasons.h"

// kind changes the text of kTooLarge only, where the limit named differs between a settings file
// and an exchange file.
std::string WhyNotRead(ReadFailure failure, ReadFileKind kind) {
  switch (failure) {
    case ReadFailure::kNotThere:
      return "no such file or folder";
    case ReadFailure::kInUse:
      return "it is in use by another program";
    case ReadFailure::kNoAccess:
      return "no permission to read it";
    case ReadFailure::kNoAccessOrHeld:
      return "no permission to read it, or it is in use by another program";
    case ReadFailure::kNotAFile:
      return "it is not a file (a pipe, a device or a folder)";
    case ReadFailure::kLinkNotFollowed:
      return "a link on the way is another user's, in a folder anyone may write to, so it was not followed";
    case ReadFailure::kTooLarge:
      return kind == ReadFileKind::kSettings ? "it is larger than 1 MiB, more than a settings file can be"
                                             : "it is larger than 1 GiB, more than an exchange file can be";
    case ReadFailure::kOutOfMemory:
      return "there is not enough memory to read it";
    // Listed rather than covered by a default, so that a compiler that checks switches over enums
    // can point out a new ReadFailure without a text. They share the general sentence below.
    case ReadFailure::kNone:
    case ReadFailure::kOther:
      break;
  }
  return "it could not be read";
}

std::string WhyNotSaved(SaveFailure failure) {
  switch (failure) {
    case SaveFailure::kFolderNotWritable:
      return "the folder is not writable";
    case SaveFailure::kNoFolder:
      return "the folder does not exist";
    case SaveFailure::kFileInUse:
      return "the file is in use by another program";
    case SaveFailure::kFileReadOnly:
      return "the file is read-only";
    case SaveFailure::kOldUnreadable:
      return "the old file could not be read first, so it was not written in place";
    case SaveFailure::kNotAFile:
      return "it is a folder, a socket or a device that is not written to, not a file";
    case SaveFailure::kDanglingLink:
      return "it is a link that leads to no file";
    case SaveFailure::kLinkNotFollowed:
      return "a link on the way is another user's, in a folder anyone may write to, so it was not followed";
    case SaveFailure::kNoReader:
      return "it is a pipe that no program reads";
    case SaveFailure::kHardLinked:
      return "the file has other names too (hard links), which replacing it would leave with the old bytes";
    case SaveFailure::kNone:
    case SaveFailure::kOther:
      break;
  }
  return "it could not be written";
}

// The outcome decides first, since it can tell that the file was changed or removed. Only when it
// does not settle the matter do the failure and then the path itself decide.
std::string WhatIsLeft(const std::u16string& path, SaveResult result) {
  switch (result.outcome) {
    case SaveOutcome::kFallbackWritten:
      return "it holds only the line hq, which the host takes for nothing done";
    case SaveOutcome::kEmptied:
      return "it could not be removed and was left empty";
    case SaveOutcome::kPartlyWritten:
      // A device or a pipe has no old bytes to go back to.
      if (!PathIsFile(path)) return "part of what was written may have reached it";
      return "it could be neither written back nor removed and may hold part of what was written";
    case SaveOutcome::kRemoved:
      return "no file is left there";
    // These outcomes have no phrase of their own and go on to the second switch.
    case SaveOutcome::kOldKept:
    case SaveOutcome::kReplaced:
    case SaveOutcome::kWrittenInPlace:
    case SaveOutcome::kWrittenThrough:
      break;
  }
  // With these failures the path may lead to no regular file, so the answer speaks of the writing
  // and not of a file: kOldKept with kNoReader gives "nothing was written".
  switch (result.failure) {
    case SaveFailure::kNoFolder:
    case SaveFailure::kNotAFile:
    case SaveFailure::kDanglingLink:
    case SaveFailure::kLinkNotFollowed:
    case SaveFailure::kNoReader:
      return "nothing was written";
    default:
      break;
  }
  // Looks at the path at the time of the call: after kOldKept with kFolderNotWritable, a file that
  // exists is reported as left as it was, and a missing one as no file.
  return PathIsFile(path) ? "it is left as it was" : "no file is left there";
}
