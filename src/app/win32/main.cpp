// ruvodim.exe: the program the host starts. One settings dialog; on OK the dimensions are
// written into the exchange file beside the executable.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "app/form1.h"
#include "app/win32/dialog_window.h"
#include "platform/files.h"
#include "platform/win32_text.h"

namespace {

// The arguments after the program's name.
std::vector<std::u16string> CommandLineArguments() {
  std::vector<std::u16string> arguments;
  int count = 0;
  LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
  if (words == nullptr) return arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(FromWide(words[i]));
  LocalFree(words);
  return arguments;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  try {
    INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
    DialogWindow dialog(ExecutablePath(), PointSourceForArguments(CommandLineArguments()));
    dialog.Run(instance);
    return 0;
  } catch (...) {
    return 1;
  }
}
