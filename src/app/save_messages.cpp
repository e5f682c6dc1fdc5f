/*
 * Builds the message texts for files that could not be saved. The failure code selects a reason,
 * and MessageWithReason joins it to an opening sentence and the path. An unsaved answer gives a
 * text in every case, while the settings may give none.
 */
#include "app/save_messages.h"

namespace {

// Why a file could not be written, as the drafter can act on it; the file's path follows.
std::u16string_view Reason(SaveFailure failure) {
  // There is no default label, so a compiler that checks switches can point out an enumerator
  // added later. kNone and kOther leave the switch for the general text below.
  switch (failure) {
    case SaveFailure::kFolderNotWritable:
      return u"このフォルダには書き込めません（書き込みの権限がありません）。";
    case SaveFailure::kNoFolder:
      return u"保存先のフォルダがありません。";
    case SaveFailure::kFileInUse:
      return kFileInUseReason;
    case SaveFailure::kFileReadOnly:
      return u"このファイルは読み取り専用です。";
    case SaveFailure::kOldUnreadable:
      return u"元のファイルを読めなかったため、書き換えずにそのままにしてあります。";
    case SaveFailure::kNotAFile:
      return u"この名前のものはファイルではありません（フォルダなど）。";
    case SaveFailure::kDanglingLink:
      return u"このリンクの先にファイルがありません。";
    case SaveFailure::kLinkNotFollowed:
      return u"ほかのユーザーが置いたリンクのため、たどりませんでした。";
    case SaveFailure::kNoReader:
      return u"このパイプを読み取るプログラムがありません。";
    case SaveFailure::kHardLinked:
      return u"このファイルにはほかの名前（ハードリンク）もあり、置き換えるとそちらに古い内容が残るため、"
             u"書き換えませんでした。";
    case SaveFailure::kNone:
    case SaveFailure::kOther:
      break;
  }
  return u"ファイルに書き込めませんでした（ディスクの空きが足りないなど）。";
}

}  // namespace

std::u16string MessageWithReason(std::u16string_view what, std::u16string_view reason, const std::u16string& path) {
  std::u16string message(what);
  message += u"\n\n";
  message += reason;
  message += u"\n";
  message += path;
  return message;
}

// To be called only after a failed save: it does not test for success, and kNone would yield the
// general write-error text.
std::u16string AnswerNotSavedMessage(const std::u16string& path, SaveFailure failure) {
  return MessageWithReason(u"寸法線を書き込めませんでした。作図は行われません。", Reason(failure), path);
}

std::optional<std::u16string> SettingsNotSavedMessage(const std::u16string& path, SaveResult result) {
  // Success is tested first; of the failures, read-only alone stays silent.
  if (Saved(result) || result.failure == SaveFailure::kFileReadOnly) return std::nullopt;
  return MessageWithReason(u"設定を保存できませんでした。今回の設定は次回に残りません。", Reason(result.failure), path);
}
