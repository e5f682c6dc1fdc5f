// SaveResult in test messages: what a save left and why, by name.
#pragma once

#include <ostream>

#include "platform/files.h"

inline const char* NameOf(SaveOutcome outcome) {
  switch (outcome) {
    case SaveOutcome::kReplaced: return "replaced";
    case SaveOutcome::kWrittenInPlace: return "written in place";
    case SaveOutcome::kWrittenThrough: return "written through";
    case SaveOutcome::kOldKept: return "old kept";
    case SaveOutcome::kFallbackWritten: return "fallback written";
    case SaveOutcome::kRemoved: return "removed";
    case SaveOutcome::kEmptied: return "emptied";
    case SaveOutcome::kPartlyWritten: return "partly written";
  }
  return "?";
}

inline const char* NameOf(SaveFailure failure) {
  switch (failure) {
    case SaveFailure::kNone: return "no failure";
    case SaveFailure::kFolderNotWritable: return "folder not writable";
    case SaveFailure::kNoFolder: return "no folder";
    case SaveFailure::kFileInUse: return "file in use";
    case SaveFailure::kFileReadOnly: return "file read-only";
    case SaveFailure::kOldUnreadable: return "old file unreadable";
    case SaveFailure::kNotAFile: return "not a file";
    case SaveFailure::kDanglingLink: return "dangling link";
    case SaveFailure::kLinkNotFollowed: return "link not followed";
    case SaveFailure::kNoReader: return "no reader";
    case SaveFailure::kHardLinked: return "hard linked";
    case SaveFailure::kOther: return "other failure";
  }
  return "?";
}

// Found by GoogleTest for EXPECT_EQ on results.
inline void PrintTo(const SaveResult& result, std::ostream* out) {
  *out << "{" << NameOf(result.outcome) << ", " << NameOf(result.failure) << "}";
}

// The two ways the program saves: the answer to the host and the dialog's settings.
inline constexpr SaveRules kAnswerRules{.replace_read_only = true, .fallback = "hq\r\n"};
inline constexpr SaveRules kSettingsRules{};
