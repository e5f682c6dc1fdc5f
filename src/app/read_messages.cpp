#include "app/read_messages.h"

#include <string_view>

#include "app/save_messages.h"

namespace {

// Why a file could not be read, as the drafter can act on it; the file's path follows.
// too_large names the bound of this kind of file.
std::u16string_view Reason(ReadFailure failure, std::u16string_view too_large) {
  switch (failure) {
    case ReadFailure::kNotThere:
      return u"ファイルがありません。";
    case ReadFailure::kInUse:
      return kFileInUseReason;
    case ReadFailure::kNoAccess:
      return u"読み取りの権限がありません。";
    case ReadFailure::kNoAccessOrHeld:
      return u"読み取りの権限がないか、ほかのプログラムがこのファイルを使用中です。";
    case ReadFailure::kNotAFile:
      return u"ファイルではありません（パイプ、デバイス、フォルダなど）。";
    case ReadFailure::kLinkNotFollowed:
      return u"ほかのユーザーが置いたリンクのため、たどりませんでした。";
    case ReadFailure::kTooLarge:
      return too_large;
    case ReadFailure::kOutOfMemory:
      return u"メモリが足りないため、読み込めませんでした。";
    case ReadFailure::kNone:
    case ReadFailure::kOther:
      break;
  }
  return u"ファイルを読み取れませんでした（読み取りのエラー）。";
}

// Why the host's file is not where the program looks for it. The program, or a launcher,
// started by a double click has no selection at all: the host writes the file only when it
// runs the launcher itself. The shipped launchers say "#cd", so the host writes beside them,
// and they call the program beside themselves. Where the host writes the file during block
// editing is not known for certain (the dialog's own note says the program may have to be
// in the host's folder there).
constexpr std::u16string_view kMissingExchangeCauses =
    u"\n\n考えられる原因：\n"
    u"・ruvodim.exe かバッチファイルをダブルクリックで起動しました（Jw_cad の［その他］－［外部変形］で"
    u"バッチファイルを選ぶと、Jw_cad が JWC_TEMP.TXT を書いてから起動します）。\n"
    u"・ブロック編集の中から実行しました（このとき Jw_cad は JWC_TEMP.TXT を Jw_cad のフォルダに書く"
    u"場合があります。readme.txt の「制限」を参照して下さい）。";

}  // namespace

std::u16string ExchangeNotReadMessage(const std::u16string& path, ReadFailure failure) {
  if (failure == ReadFailure::kNotThere) {
    std::u16string message = u"Jw_cad の外部変形から起動して下さい。\nJWC_TEMP.TXT がありません。作図は行われません。\n\n";
    message += path;
    message += kMissingExchangeCauses;
    return message;
  }
  return MessageWithReason(u"JWC_TEMP.TXT を読めませんでした。作図は行われません。",
                           Reason(failure, u"ファイルが大きすぎます（1 GiB を超えています）。"), path);
}

std::u16string SettingsNotReadMessage(const std::u16string& path, ReadFailure failure) {
  return MessageWithReason(u"設定ファイルを読めませんでした。既定の設定で開きます。今回の設定は保存されません。",
                           Reason(failure, u"設定ファイルとしては大きすぎます（1 MiB を超えています）。"), path);
}
