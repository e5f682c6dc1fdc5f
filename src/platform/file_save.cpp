// Saving a file: through a temporary file first, in place when the folder allows no new
// file, and what is left when neither way works. The steps are each system's
// (file_steps.h); the order, the waiting and the outcome are decided here, the same on every
// system.
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_fault.h"
#include "platform/file_retry.h"
#include "platform/file_steps.h"
#include "platform/files.h"

namespace {

enum class TemporaryWay {
  kReplaced,       // the new file is in place
  kNotCreated,     // no temporary file could be created; path is untouched
  kNotWritten,     // writing or flushing the temporary file failed; it is gone, path untouched
  kRenameRefused,  // the temporary file was written but may not take path's place; it is gone
};

ProduceBytes Whole(std::string_view bytes) {
  return [bytes](const PutBytes& put) { return put(bytes); };
}

SaveFailure FailureOf(FileError error) {
  switch (error) {
    case FileError::kInUse:
      return SaveFailure::kFileInUse;
    case FileError::kDenied:
    case FileError::kForbidden:
      return SaveFailure::kFolderNotWritable;
    case FileError::kReadOnly:
      return SaveFailure::kFileReadOnly;
    case FileError::kNoReader:
      return SaveFailure::kNoReader;
    case FileError::kNotAFile:
      return SaveFailure::kNotAFile;
    case FileError::kLinkRefused:
      return SaveFailure::kLinkNotFollowed;
    case FileError::kNotFound:
      return SaveFailure::kNoFolder;
    case FileError::kNone:
    case FileError::kExists:
    case FileError::kOther:
      break;
  }
  return SaveFailure::kOther;
}

// One save of one path: the faults a test gave it, the waiting left to it and the error of
// its last step.
class Save {
 public:
  explicit Save(const std::u16string& path) : path_(path), faults_(SaveFault()), budget_(kSaveWaitBudget) {}

  const std::u16string& path() const { return path_; }
  RetryBudget& budget() { return budget_; }
  bool Faulty(FileStep step) const { return Fails(faults_, step); }

  // One step that opens, creates, renames or removes: refused at once when a fault says
  // so, else tried until it passes or the waiting is over. True when it passed.
  template <class Attempt>
  bool Step(FileStep step, Attempt&& attempt) {
    last_error_ = Faulty(step) ? FileError::kForbidden : budget_.Try(step, attempt);
    return last_error_ == FileError::kNone;
  }

  // Not saved because the last step was refused: why, by its error.
  SaveResult Refused(SaveOutcome left) const { return {left, FailureOf(last_error_)}; }
  FileError last_error() const { return last_error_; }

 private:
  const std::u16string& path_;
  FileStep faults_;
  RetryBudget budget_;
  FileError last_error_ = FileError::kNone;
};

SaveResult NotWritten(SaveOutcome left) { return {left, SaveFailure::kOther}; }

// Writes the pieces of produce. With fault, half of the first piece is written and the
// write fails, as on a full disk. A producer that throws has failed like one that returns
// false: what it produced before must not pass for the whole file.
bool WritePieces(const ProduceBytes& produce, const PutBytes& write, bool fault) {
  try {
    if (!fault) return produce(write);
    produce([&write](std::string_view piece) {
      write(piece.substr(0, piece.size() / 2));
      return false;
    });
  } catch (...) {
  }
  return false;
}

// Empties the open file and writes the bytes of produce into it, flushed to the disk.
bool Rewrite(WritableFile& file, const ProduceBytes& produce, bool fault) {
  return file.Empty() && WritePieces(produce, [&file](std::string_view piece) { return file.Write(piece); }, fault) &&
         file.Flush();
}

// A temporary file that could not be used goes; one another program keeps open is waited
// for, and should it stay, the next start removes it (RemoveStaleTemporaryFiles).
void RemoveTemporary(Save& save, const std::u16string& temporary) {
  save.budget().Try(FileStep::kNone, [&temporary] { return Delete(temporary); });
}

// Makes a new temporary file beside the save's path under the first of its names that no
// file (nor link) has yet. False when none can be made.
bool CreateTemporary(Save& save, WritableFile& file, std::u16string& temporary) {
  for (int n = 1; n <= kTemporaryNames; ++n) {
    temporary = TemporaryPathFor(save.path(), n);
    if (save.Step(FileStep::kCreate, [&] { return file.CreateNew(temporary, save.path()); })) return true;
    if (save.last_error() != FileError::kExists) return false;
  }
  return false;
}

TemporaryWay SaveThroughTemporary(Save& save, const ProduceBytes& produce) {
  std::u16string temporary;
  WritableFile file;
  if (!CreateTemporary(save, file, temporary)) return TemporaryWay::kNotCreated;
  bool written = WritePieces(produce, [&file](std::string_view piece) { return file.Write(piece); },
                             save.Faulty(FileStep::kWrite));
  if (written) file.TakeLookOf(save.path());
  written = written && !save.Faulty(FileStep::kFlush) && file.Flush();
  written = file.Close() && written;
  if (!written) {
    RemoveTemporary(save, temporary);
    return TemporaryWay::kNotWritten;
  }
  if (!save.Step(FileStep::kReplace, [&] { return MoveOver(temporary, save.path()); })) {
    RemoveTemporary(save, temporary);
    return TemporaryWay::kRenameRefused;
  }
  return TemporaryWay::kReplaced;
}

// The temporary file could not be used: path itself is written. Its old bytes are read
// first, so that a failed write can put them back; a file that is there but cannot be read
// is not written at all, as nothing could put it back.
SaveResult SaveInPlace(Save& save, const ProduceBytes& produce, const SaveRules& rules) {
  const std::u16string& path = save.path();
  std::string old_bytes;
  const ReadFailure old_read = ReadFileBytes(path, old_bytes, save.budget());
  if (old_read == ReadFailure::kInUse) return {SaveOutcome::kOldKept, SaveFailure::kFileInUse};
  if (old_read == ReadFailure::kNotAFile) return {SaveOutcome::kOldKept, SaveFailure::kNotAFile};
  if (old_read == ReadFailure::kLinkNotFollowed) return {SaveOutcome::kOldKept, SaveFailure::kLinkNotFollowed};
  if (old_read != ReadFailure::kNone && old_read != ReadFailure::kNotThere) {
    return {SaveOutcome::kOldKept, SaveFailure::kOldUnreadable};
  }
  const bool existed = old_read == ReadFailure::kNone;
  WritableFile file;
  if (!save.Step(FileStep::kOpenInPlace, [&] { return file.OpenInPlace(path, existed); })) {
    return save.Refused(SaveOutcome::kOldKept);
  }
  if (Rewrite(file, produce, save.Faulty(FileStep::kWriteInPlace))) return {SaveOutcome::kWrittenInPlace};
  // Half written: nothing of it may stay.
  if (existed) {
    if (Rewrite(file, Whole(old_bytes), save.Faulty(FileStep::kRestore))) return NotWritten(SaveOutcome::kOldKept);
    if (!rules.fallback.empty() && Rewrite(file, Whole(rules.fallback), save.Faulty(FileStep::kWriteFallback))) {
      return NotWritten(SaveOutcome::kFallbackWritten);
    }
  }
  const bool emptied = file.Empty();
  file.Close();
  if (save.Step(FileStep::kRemove, [&] { return Delete(path); })) {
    return NotWritten(existed ? SaveOutcome::kRemoved : SaveOutcome::kOldKept);
  }
  return NotWritten(emptied ? SaveOutcome::kEmptied : SaveOutcome::kPartlyWritten);
}

// What the temporary way leaves when it decides the save: the new file in place, or a
// failed write (no second way then). Nothing when the file itself may still be written.
std::optional<SaveResult> DecidedBy(TemporaryWay way) {
  switch (way) {
    case TemporaryWay::kReplaced:
      return SaveResult{SaveOutcome::kReplaced};
    case TemporaryWay::kNotWritten:
      return NotWritten(SaveOutcome::kOldKept);
    case TemporaryWay::kNotCreated:
    case TemporaryWay::kRenameRefused:
      break;
  }
  return std::nullopt;
}

SaveResult SaveEitherWay(Save& save, const ProduceBytes& produce, const SaveRules& rules) {
  if (const std::optional<SaveResult> decided = DecidedBy(SaveThroughTemporary(save, produce))) return *decided;
  return SaveInPlace(save, produce, rules);
}

// A file of several names (hard links) is not replaced: the new file would take one name
// and leave the others with the old bytes, without a word. Nor is it written in place, which
// would give them all the new bytes and could leave part of them should the run be killed.
bool HasOtherNames(const std::u16string& path) { return LinkCount(path) > 1; }

SaveResult SaveMindingReadOnly(const std::u16string& path, const ProduceBytes& produce, const SaveRules& rules) {
  if (HasOtherNames(path)) return {SaveOutcome::kOldKept, SaveFailure::kHardLinked};
  Save save(path);
  const bool read_only = IsReadOnly(path);
  if (read_only && !rules.replace_read_only) return {SaveOutcome::kOldKept, SaveFailure::kFileReadOnly};
  if (read_only) SetReadOnly(path, false);
  const SaveResult result = SaveEitherWay(save, produce, rules);
  // A file that stays as it was keeps its mark too.
  if (read_only && result.outcome == SaveOutcome::kOldKept) SetReadOnly(path, true);
  return result;
}

// A device or a pipe: opened as it is and written once. It keeps no old bytes to go back
// to, so a write that fails half way is told as such.
SaveResult WriteThrough(const std::u16string& path, const ProduceBytes& produce) {
  RetryBudget budget(kSaveWaitBudget);
  WritableFile stream;
  const FileError opened = budget.Try(FileStep::kNone, [&] { return stream.OpenStream(path); });
  if (opened != FileError::kNone) return {SaveOutcome::kOldKept, FailureOf(opened)};
  const bool written = WritePieces(produce, [&stream](std::string_view piece) { return stream.Write(piece); }, false);
  if (stream.Close() && written) return {SaveOutcome::kWrittenThrough};
  return NotWritten(SaveOutcome::kPartlyWritten);
}

// What is at path decides how it is saved: a file (or none yet) by save_file, a device or
// a pipe written through, anything else refused as it is.
template <class SaveAFile>
SaveResult SaveByKind(const std::u16string& path, const ProduceBytes& produce, SaveAFile&& save_file) {
  if (path.empty()) return NotWritten(SaveOutcome::kOldKept);
  const SaveTarget target = ResolveSaveTarget(path);
  switch (target.kind) {
    case TargetKind::kFile:
      return save_file(target.path);
    case TargetKind::kStream:
      return WriteThrough(target.path, produce);
    case TargetKind::kNotAFile:
      return {SaveOutcome::kOldKept, SaveFailure::kNotAFile};
    case TargetKind::kDanglingLink:
      return {SaveOutcome::kOldKept, SaveFailure::kDanglingLink};
    case TargetKind::kLinkRefused:
      return {SaveOutcome::kOldKept, SaveFailure::kLinkNotFollowed};
  }
  return NotWritten(SaveOutcome::kOldKept);
}

SaveResult ReplaceOnly(const std::u16string& path, const ProduceBytes& produce) {
  if (HasOtherNames(path)) return {SaveOutcome::kOldKept, SaveFailure::kHardLinked};
  if (IsReadOnly(path)) return {SaveOutcome::kOldKept, SaveFailure::kFileReadOnly};
  Save save(path);
  if (const std::optional<SaveResult> decided = DecidedBy(SaveThroughTemporary(save, produce))) return *decided;
  return save.Refused(SaveOutcome::kOldKept);
}

}  // namespace

SaveResult ReplaceFile(const std::u16string& path, const ProduceBytes& produce) {
  try {
    return SaveByKind(path, produce, [&produce](const std::u16string& file) { return ReplaceOnly(file, produce); });
  } catch (...) {
    // Only memory for a path can run out here, before the file is touched.
    return NotWritten(SaveOutcome::kOldKept);
  }
}

bool ReplaceFileContents(const std::u16string& path, std::string_view bytes) {
  return Saved(ReplaceFile(path, Whole(bytes)));
}

SaveResult SaveFile(const std::u16string& path, const ProduceBytes& produce, const SaveRules& rules) {
  try {
    return SaveByKind(path, produce,
                      [&](const std::u16string& file) { return SaveMindingReadOnly(file, produce, rules); });
  } catch (...) {
    // Only memory for a path can run out here (a producer's throw is caught where it is
    // run); it may have happened between two steps, so what the file holds is not known.
    return NotWritten(SaveOutcome::kPartlyWritten);
  }
}

SaveResult SaveFile(const std::u16string& path, std::string_view bytes, const SaveRules& rules) {
  return SaveFile(path, Whole(bytes), rules);
}
