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
#include "platform/files.h"

namespace {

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
    WriteStderr(kPreviewHelp.usage);
    return kExitUsage;
  }
  TJGdata selection;
  if (const ReadFailure failure = selection.ReadTempFile(arguments->exchange); failure != ReadFailure::kNone) {
    return CannotRead("preview", arguments->exchange, failure);
  }
  TJGdata answer;
  if (arguments->answer) {
    if (const ReadFailure failure = answer.ReadTempFile(*arguments->answer); failure != ReadFailure::kNone) {
      return CannotRead("preview", *arguments->answer, failure);
    }
  }
  return WritePictureFile(arguments->svg, selection, answer) ? kExitOk : kExitPictureNotWritten;
}
