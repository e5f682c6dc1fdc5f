/*
 * Sends bytes to the two standard streams through one helper, and turns a failed read into a
 * message on stderr and an exit code the commands can return directly.
 */
#include "app/cli/console.h"

#include <cstdio>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "app/cli/commands.h"
#include "app/cli/file_reasons.h"
#include "util/utf.h"

namespace {

void WriteBytes(std::FILE* stream, std::string_view bytes) {
#ifdef _WIN32
  // No CR inserted before LF: what we print is what the file holds.
  static const bool binary = [] {
    // Runs once, at the first write to either stream, and switches both before any byte goes out.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    return true;
  }();
  (void)binary;
#endif
  std::fwrite(bytes.data(), 1, bytes.size(), stream);
  // Flushed on every call, so output and error text sharing one terminal keep the order of the
  // calls.
  std::fflush(stream);
}

}  // namespace

void WriteStdout(std::string_view bytes) { WriteBytes(stdout, bytes); }
void WriteStderr(std::string_view bytes) { WriteBytes(stderr, bytes); }

int CannotRead(std::string_view command, const std::u16string& path, ReadFailure failure) {
  WriteStderr("ruvodim-cli " + std::string(command) + ": cannot read " + Utf16ToUtf8(path) + " (" + WhyNotRead(failure) +
              ")\n");
  return kExitUsage;
}
