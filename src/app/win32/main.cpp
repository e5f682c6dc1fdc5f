// ruvodim.exe: the program the host starts. One settings dialog; on OK the dimensions are
// written into the exchange file beside the executable.
#include <windows.h>

#include <commctrl.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "app/form1.h"
#include "app/win32/dialog_window.h"
#include "platform/dll_search.h"
#include "platform/files.h"
#include "platform/win32_text.h"

namespace {

// The arguments after the program's name, as the C runtime split the command line (so the
// program needs no shell32 and none of the DLLs it brings in).
std::vector<std::u16string> CommandLineArguments() {
  std::vector<std::u16string> arguments;
  if (__wargv == nullptr) return arguments;
  for (int i = 1; i < __argc; ++i) arguments.push_back(FromWide(__wargv[i]));
  return arguments;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  RestrictDllSearchToSystem();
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
