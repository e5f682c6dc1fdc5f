// ruvodim-cli: the headless command line. Arguments are UTF-16 inside, UTF-8 on the console.
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/commands.h"
#include "platform/dll_search.h"
#include "util/utf.h"

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
  RestrictDllSearchToSystem();
  CliArgs args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i], argv[i] + std::wstring_view(argv[i]).size());
  return CliMain(args);
}
#else
int main(int argc, char** argv) {
  CliArgs args;
  for (int i = 1; i < argc; ++i) args.push_back(Utf8ToUtf16(argv[i]));
  return CliMain(args);
}
#endif
