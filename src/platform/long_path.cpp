/*
 * Classifies a full path by its first characters alone, asking the system nothing, and puts the
 * matching prefix before it. The check for an existing prefix comes first, since such a path also
 * looks like a share.
 */
#include "platform/long_path.h"

namespace {

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

bool IsDriveLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

std::u16string WithBackslashes(std::u16string_view path) {
  std::u16string turned(path);
  for (char16_t& c : turned) {
    if (c == u'/') c = u'\\';
  }
  return turned;
}

}  // namespace

bool IsExtendedLength(std::u16string_view path) {
  return path.size() >= 4 && path[0] == u'\\' && path[1] == u'\\' && (path[2] == u'?' || path[2] == u'.') &&
         path[3] == u'\\';
}

std::u16string ExtendedLengthForm(std::u16string_view full_path) {
  if (IsExtendedLength(full_path)) return std::u16string(full_path);
  const bool on_drive = full_path.size() >= 3 && IsDriveLetter(full_path[0]) && full_path[1] == u':' &&
                        IsSeparator(full_path[2]);
  if (on_drive) return u"\\\\?\\" + WithBackslashes(full_path);
  const bool on_share = full_path.size() >= 3 && IsSeparator(full_path[0]) && IsSeparator(full_path[1]) &&
                        !IsSeparator(full_path[2]);
  // The two leading separators are dropped because the prefix ends in its own: "//server/share/a"
  // gives "\\?\UNC\server\share\a".
  if (on_share) return u"\\\\?\\UNC\\" + WithBackslashes(full_path.substr(2));
  return std::u16string(full_path);
}
