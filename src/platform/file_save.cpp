// Saving a file: through a temporary file first, in place when the folder allows no new
// file, and what is left when neither way works. The steps are each system's
// (file_steps.h); the order, the waiting and the outcome are decided here, the same on every
// system.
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
    case FileError::kNone:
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

TemporaryWay SaveThroughTemporary(Save& save, const ProduceBytes& produce) {
  const std::u16string temporary = TemporaryPathFor(save.path());
  WritableFile file;
  if (!save.Step(FileStep::kCreate, [&] { return file.Create(temporary); })) return TemporaryWay::kNotCreated;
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
// first, so that a failed write can put them back.
SaveResult SaveInPlace(Save& save, const ProduceBytes& produce, const SaveRules& rules) {
  const std::u16string& path = save.path();
  const bool existed = PathIsFile(path);
  std::string old_bytes;
  const bool old_read = existed && ReadWholeFile(path, old_bytes, save.budget());
  WritableFile file;
  if (!save.Step(FileStep::kOpenInPlace, [&] { return file.OpenInPlace(path); })) {
    return save.Refused(SaveOutcome::kOldKept);
  }
  if (Rewrite(file, produce, save.Faulty(FileStep::kWriteInPlace))) return {SaveOutcome::kWrittenInPlace};
  // Half written: nothing of it may stay.
  if (existed) {
    if (old_read && Rewrite(file, Whole(old_bytes), save.Faulty(FileStep::kRestore))) {
      return NotWritten(SaveOutcome::kOldKept);
    }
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

SaveResult SaveEitherWay(Save& save, const ProduceBytes& produce, const SaveRules& rules) {
  switch (SaveThroughTemporary(save, produce)) {
    case TemporaryWay::kReplaced:
      return {SaveOutcome::kReplaced};
    case TemporaryWay::kNotWritten:
      return NotWritten(SaveOutcome::kOldKept);
    case TemporaryWay::kNotCreated:
    case TemporaryWay::kRenameRefused:
      break;
  }
  return SaveInPlace(save, produce, rules);
}

SaveResult SaveMindingReadOnly(const std::u16string& path, const ProduceBytes& produce, const SaveRules& rules) {
  Save save(path);
  if (path.empty()) return NotWritten(SaveOutcome::kOldKept);
  const bool read_only = IsReadOnly(path);
  if (read_only && !rules.replace_read_only) return {SaveOutcome::kOldKept, SaveFailure::kFileReadOnly};
  if (read_only) SetReadOnly(path, false);
  const SaveResult result = SaveEitherWay(save, produce, rules);
  // A file that stays as it was keeps its mark too.
  if (read_only && result.outcome == SaveOutcome::kOldKept) SetReadOnly(path, true);
  return result;
}

}  // namespace

bool ReplaceFileContents(const std::u16string& path, std::string_view bytes) {
  try {
    Save save(path);
    return !path.empty() && !IsReadOnly(path) &&
           SaveThroughTemporary(save, Whole(bytes)) == TemporaryWay::kReplaced;
  } catch (...) {
    // Only memory for a path can run out here, before the file is touched.
    return false;
  }
}

SaveResult SaveFile(const std::u16string& path, const ProduceBytes& produce, const SaveRules& rules) {
  try {
    return SaveMindingReadOnly(path, produce, rules);
  } catch (...) {
    // Only memory for a path can run out here (a producer's throw is caught where it is
    // run); it may have happened between two steps, so what the file holds is not known.
    return NotWritten(SaveOutcome::kPartlyWritten);
  }
}

SaveResult SaveFile(const std::u16string& path, std::string_view bytes, const SaveRules& rules) {
  return SaveFile(path, Whole(bytes), rules);
}
