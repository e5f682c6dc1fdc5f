// Saving a file: through a temporary file first, in place when the folder allows no new
// file, and what is left when neither way works.
#include <string>
#include <string_view>

#include "platform/file_fault.h"
#include "platform/file_steps.h"
#include "platform/files.h"

namespace {

ProduceBytes Whole(std::string_view bytes) {
  return [bytes](const PutBytes& put) { return put(bytes); };
}

// Nothing was saved and no stale file may stay: removes the file, or empties it when it
// may not be removed but may be written.
SaveResult RemoveOrEmpty(const std::u16string& path, FileStep faults) {
  if (!PathIsFile(path) || RemoveFile(path, faults)) return SaveResult::kRemoved;
  InPlaceFile file(path, faults);
  return file.ok() && file.Empty() ? SaveResult::kEmptied : SaveResult::kLeftAsItWas;
}

SaveResult GiveUp(const std::u16string& path, IfNotSaved if_not_saved, FileStep faults) {
  return if_not_saved == IfNotSaved::kKeepOld ? SaveResult::kOldKept : RemoveOrEmpty(path, faults);
}

// The temporary file could not be used: path itself is written. The old bytes are read
// first when they are to be kept, so a failed write can put them back.
SaveResult SaveInPlace(const std::u16string& path, const ProduceBytes& produce, IfNotSaved if_not_saved,
                       FileStep faults) {
  const bool existed = PathIsFile(path);
  std::string old_bytes;
  const bool keep_old = if_not_saved == IfNotSaved::kKeepOld;
  const bool old_read = keep_old && existed && ReadWholeFile(path, old_bytes);
  InPlaceFile file(path, faults);
  if (!file.ok()) return GiveUp(path, if_not_saved, faults);
  if (file.Rewrite(produce, Fails(faults, FileStep::kWriteInPlace))) return SaveResult::kWrittenInPlace;
  if (old_read && file.Rewrite(Whole(old_bytes), Fails(faults, FileStep::kRestore))) return SaveResult::kOldKept;
  // Half-written: nothing of it may stay.
  const bool emptied = file.Empty();
  file.Close();
  if (RemoveFile(path, faults)) {
    return keep_old && !existed ? SaveResult::kOldKept : SaveResult::kRemoved;
  }
  return emptied ? SaveResult::kEmptied : SaveResult::kLeftAsItWas;
}

}  // namespace

bool WritePieces(const ProduceBytes& produce, const PutBytes& write, bool fault) {
  if (!fault) return produce(write);
  produce([&write](std::string_view piece) {
    write(piece.substr(0, piece.size() / 2));
    return false;
  });
  return false;
}

bool RemoveFile(const std::u16string& path, FileStep faults) {
  return !Fails(faults, FileStep::kRemove) && DeleteFileAt(path);
}

bool ReplaceFileContents(const std::u16string& path, std::string_view bytes) {
  const FileStep faults = SaveFault();
  return !path.empty() && SaveThroughTemporary(path, Whole(bytes), faults) == TemporaryWay::kReplaced;
}

SaveResult SaveFile(const std::u16string& path, const ProduceBytes& produce, IfNotSaved if_not_saved) {
  const FileStep faults = SaveFault();
  if (path.empty()) return if_not_saved == IfNotSaved::kKeepOld ? SaveResult::kOldKept : SaveResult::kRemoved;
  switch (SaveThroughTemporary(path, produce, faults)) {
    case TemporaryWay::kReplaced:
      return SaveResult::kReplaced;
    case TemporaryWay::kNotWritten:
      return GiveUp(path, if_not_saved, faults);
    case TemporaryWay::kNotCreated:
    case TemporaryWay::kRenameRefused:
      break;
  }
  return SaveInPlace(path, produce, if_not_saved, faults);
}

SaveResult SaveFile(const std::u16string& path, std::string_view bytes, IfNotSaved if_not_saved) {
  return SaveFile(path, Whole(bytes), if_not_saved);
}
