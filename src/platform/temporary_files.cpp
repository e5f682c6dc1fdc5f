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

// The process id in the ending of a temporary file's name ("1234.tmp"); nothing when the
// ending is not digits and ".tmp", as a file of someone else's may be named.
std::optional<unsigned long> ProcessIdOf(std::u16string_view ending) {
  if (!ending.ends_with(kTemporaryEnding)) return std::nullopt;
  const std::u16string_view digits = ending.substr(0, ending.size() - kTemporaryEnding.size());
  if (digits.empty() || digits.size() > 10) return std::nullopt;
  char narrow[10];
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (digits[i] < u'0' || digits[i] > u'9') return std::nullopt;
    narrow[i] = static_cast<char>(digits[i]);
  }
  unsigned long id = 0;
  const std::from_chars_result read = std::from_chars(narrow, narrow + digits.size(), id);
  if (read.ec != std::errc{}) return std::nullopt;
  return id;
}

}  // namespace

std::u16string TemporaryPathFor(const std::u16string& path) {
  std::u16string temporary = path + u".";
  for (const char digit : std::to_string(ThisProcessId())) temporary += static_cast<char16_t>(digit);
  temporary += kTemporaryEnding;
  return temporary;
}

void RemoveStaleTemporaryFiles(const std::u16string& path) {
  if (path.empty()) return;
  try {
    const unsigned long this_process = ThisProcessId();
    for (const std::u16string& ending : TemporaryNameEndings(path)) {
      const std::optional<unsigned long> id = ProcessIdOf(ending);
      if (!id || (*id != this_process && ProcessIsRunning(*id))) continue;
      // Tried once: a file another program keeps open may be a save still running.
      Delete(path + u"." + ending);
    }
  } catch (const std::bad_alloc&) {
    // Left for the next start.
  }
}
