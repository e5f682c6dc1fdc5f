// settings-start FILE [save]: what the dialog does with its settings file, without the
// dialog: at its start it removes what killed saves left beside FILE
// (RemoveStaleTemporaryFiles) and reads it (OpenSettingsFile); with save, it then saves the
// settings it read with the window one pixel further right (SaveSettingsFile), as a
// confirmed close does. Prints "read Fmx=N" (or "not there", or "not read") and, with save,
// "saved" (or "not saved"), each on its own line as it happens. A file that is there but
// cannot be read is not saved over, as in the dialog; a missing one is saved anew.
// Exit 0 when all went well, 1 when the file could not be read (without save: not there
// included), 3 when it could not be saved, 2 on arguments it does not understand.
#include <cstdio>
#include <string>

#include "app/settings_file.h"
#include "platform/files.h"
#include "util/utf.h"

namespace {

void Say(const std::string& line) {
  std::puts(line.c_str());
  std::fflush(stdout);
}

int SettingsStart(const std::u16string& path, bool save) {
  RemoveStaleTemporaryFiles(path);
  DialogSettings settings;
  const ReadFailure failure = OpenSettingsFile(path, settings);
  if (failure == ReadFailure::kNone) {
    Say("read Fmx=" + std::to_string(settings.Fmx));
  } else {
    Say(failure == ReadFailure::kNotThere ? "not there" : "not read");
    // Settings that could not be read are never saved over.
    if (!save || failure != ReadFailure::kNotThere) return 1;
  }
  if (!save) return 0;
  ++settings.Fmx;
  const bool saved = Saved(SaveSettingsFile(path, settings));
  Say(saved ? "saved" : "not saved");
  return saved ? 0 : 3;
}

int Usage() {
  std::fputs("usage: settings-start FILE [save]\n", stderr);
  return 2;
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
  const bool save = argc == 3 && std::wstring(argv[2]) == L"save";
  if (argc != 2 && !save) return Usage();
  return SettingsStart(std::u16string(argv[1], argv[1] + std::wstring(argv[1]).size()), save);
}
#else
int main(int argc, char** argv) {
  const bool save = argc == 3 && std::string(argv[2]) == "save";
  if (argc != 2 && !save) return Usage();
  return SettingsStart(Utf8ToUtf16(argv[1]), save);
}
#endif
