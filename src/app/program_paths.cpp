/*
 * Derives the program's file paths from the executable's path by text alone, without asking the
 * file system.
 */
#include "app/program_paths.h"

namespace {

// Characters that end a folder or drive name in a path on either system.
constexpr std::u16string_view kPathDelimiters = u"\\/:";

// The index just past the last delimiter, or 0 without one: 7 for C:\app\x.exe.
std::size_t FileNameStart(std::u16string_view path) {
  const std::size_t last_delimiter = path.find_last_of(kPathDelimiters);
  return last_delimiter == std::u16string_view::npos ? 0 : last_delimiter + 1;
}

}  // namespace

std::u16string ProgramFolderOf(std::u16string_view executable_path) {
  return std::u16string(executable_path.substr(0, FileNameStart(executable_path)));
}

std::u16string SettingsPathFor(std::u16string_view executable_path) {
  const std::size_t dot = executable_path.find_last_of(u'.');
  // A dot in a folder name is no extension: in C:\v1.2\tool the dot is at 5 and the name starts at
  // 8, so ".dat" is appended.
  const bool has_extension = dot != std::u16string_view::npos && dot >= FileNameStart(executable_path);
  return std::u16string(has_extension ? executable_path.substr(0, dot) : executable_path) + u".dat";
}

std::u16string ExchangePathFor(std::u16string_view executable_path) {
  return ProgramFolderOf(executable_path) + u"JWC_TEMP.TXT";
}
