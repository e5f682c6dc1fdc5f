// The temporary files of saves: their names.
#include <string>
#include <string_view>

#include "platform/file_steps.h"

namespace {

constexpr std::u16string_view kTemporaryEnding = u".tmp";

}  // namespace

std::u16string TemporaryPathFor(const std::u16string& path) {
  std::u16string temporary = path + u".";
  for (const char digit : std::to_string(ThisProcessId())) temporary += static_cast<char16_t>(digit);
  temporary += kTemporaryEnding;
  return temporary;
}
