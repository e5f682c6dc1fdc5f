// ruvodim-cli preview EXCHANGE_FILE [--answer ANSWER_FILE] --svg FILE: the picture of an
// exchange file as the host wrote it, with the answer to it when one is given. The dialog
// program overwrites JWC_TEMP.TXT with its answer, so the exchange file is usually a copy
// kept from before the run.
#include <optional>
#include <string>
#include <string_view>

#include "app/cli/commands.h"
#include "app/cli/console.h"
#include "app/cli/picture_file.h"
#include "exchange/jg_data.h"

namespace {

constexpr std::string_view kPreviewUsage = "usage: ruvodim-cli preview EXCHANGE_FILE [--answer ANSWER_FILE] --svg FILE\n";

struct PreviewArguments {
  std::u16string exchange;
  std::optional<std::u16string> answer;
  std::u16string svg;
};

// One exchange file, at most one answer and exactly one picture, in any order.
std::optional<PreviewArguments> ReadPreviewArguments(const CliArgs& args) {
  PreviewArguments read;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::u16string& arg = args[i];
    const bool has_value = i + 1 < args.size() && !args[i + 1].empty();
    if (arg == u"--answer" && has_value && !read.answer) {
      read.answer = args[++i];
    } else if (arg == u"--svg" && has_value && read.svg.empty()) {
      read.svg = args[++i];
    } else if (read.exchange.empty() && !arg.empty() && !arg.starts_with(u"--")) {
      read.exchange = arg;
    } else {
      return std::nullopt;
    }
  }
  if (read.exchange.empty() || read.svg.empty()) return std::nullopt;
  return read;
}

}  // namespace

int RunPreviewCommand(const CliArgs& args) {
  const std::optional<PreviewArguments> arguments = ReadPreviewArguments(args);
  if (!arguments) {
    WriteStderr(kPreviewUsage);
    return kExitUsage;
  }
  // Missing or unreadable files read nothing, as at the program's start.
  TJGdata selection;
  selection.OpenTempFile(arguments->exchange);
  TJGdata answer;
  if (arguments->answer) answer.OpenTempFile(*arguments->answer);
  return WritePictureFile(arguments->svg, selection, answer) ? kExitOk : kExitPictureNotWritten;
}
