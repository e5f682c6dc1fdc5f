// The temporary files of saves: their names, and removing those a run ended half way left.
#include <charconv>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_steps.h"
#include "platform/files.h"

namespace {

constexpr std::u16string_view kTemporaryEnding = u".tmp";

// Decimal digits without a leading zero, as a number is written: "1234", never "01234" or "".
std::optional<unsigned long> PlainDecimal(std::u16string_view digits, unsigned long largest) {
  if (digits.empty() || digits.size() > 10 || digits.front() == u'0') return std::nullopt;
  char narrow[10];
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (digits[i] < u'0' || digits[i] > u'9') return std::nullopt;
    narrow[i] = static_cast<char>(digits[i]);
  }
  unsigned long long number = 0;
  const std::from_chars_result read = std::from_chars(narrow, narrow + digits.size(), number);
  if (read.ec != std::errc{} || number > largest) return std::nullopt;
  return static_cast<unsigned long>(number);
}

// The process id in the ending of a temporary file's name ("1234.1.tmp"); nothing when the
// ending is not exactly what TemporaryPathFor writes, as a file of someone else's may be named.
std::optional<unsigned long> ProcessIdOf(std::u16string_view ending) {
  if (!ending.ends_with(kTemporaryEnding)) return std::nullopt;
  ending.remove_suffix(kTemporaryEnding.size());
  const std::size_t dot = ending.find(u'.');
  if (dot == std::u16string_view::npos) return std::nullopt;
  const std::optional<unsigned long> n = PlainDecimal(ending.substr(dot + 1), kTemporaryNames);
  if (!n) return std::nullopt;
  return PlainDecimal(ending.substr(0, dot), LargestProcessId());
}

}  // namespace

std::u16string TemporaryPathFor(const std::u16string& path, int n) {
  std::u16string temporary = path + u".";
  for (const char digit : std::to_string(ThisProcessId())) temporary += static_cast<char16_t>(digit);
  temporary += u".";
  for (const char digit : std::to_string(n)) temporary += static_cast<char16_t>(digit);
  temporary += kTemporaryEnding;
  return temporary;
}

void RemoveStaleTemporaryFiles(const std::u16string& path) {
  if (path.empty()) return;
  try {
    // A save makes its temporary files beside the file the links lead to (POSIX), so that is
    // where a killed one left them; another user's link in a shared folder is not followed.
    const SaveTarget target = ResolveSaveTarget(path);
    if (target.kind != TargetKind::kFile) return;
    const std::u16string& file = target.path;
    // Without the file itself, a file of ours beside it may be the only copy of the old one:
    // an earlier version of this program saved through ReplaceFileW, which moves the old
    // file to a backup name before the new one takes its place, and a run killed between
    // the two left the old bytes under a name of this form.
    if (!PathIsFile(file)) return;
    const unsigned long this_process = ThisProcessId();
    for (const std::u16string& ending : TemporaryNameEndings(file)) {
      const std::optional<unsigned long> id = ProcessIdOf(ending);
      // A file of this process's id is one a process before it left: this one's saves
      // have not begun when it is called.
      if (!id || (*id != this_process && ProcessIsRunning(*id))) continue;
      // Tried once: a file another program keeps open may be a save still running.
      Delete(file + u"." + ending);
    }
  } catch (const std::bad_alloc&) {
    // Left for the next start.
  }
}
