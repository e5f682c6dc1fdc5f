// Any bytes as the host's exchange file.
#include <string>
#include <string_view>

#include "exchange/jg_data.h"
#include "exchange/model_dump.h"
#include "harnesses.h"
#include "model_check.h"
#include "platform/text_file.h"
#include "platform/text_lines.h"
#include "support/answer_check.h"

namespace {

// The echo without overrides: layer group and layer 16, every other value -1.
constexpr int kKeepLayer = 16;
constexpr int kKeep = -1;

void AddProblems(const char* where, const std::vector<std::string>& found, HarnessProblems& problems) {
  for (const std::string& problem : found) problems.push_back(std::string(where) + ": " + problem);
}

// The file read piece by piece, as OpenTempFile reads it, and the file decoded whole must
// give the data that LoadBytes gives: a line end or a character cut by a piece boundary
// changes nothing.
void CheckOtherWaysOfReading(std::string_view bytes, const std::string& dump, HarnessProblems& problems) {
  const std::size_t piece = bytes.empty() ? 1 : static_cast<unsigned char>(bytes.back()) % 7 + 1;
  TJGdata pieces;
  TextLineStream lines([&pieces](std::u16string_view line) { pieces.LoadText(line); });
  for (std::size_t at = 0; at < bytes.size(); at += piece) lines.Feed(bytes.substr(at, piece));
  lines.Finish();
  pieces.MojiCode = lines.encoding() == TextEncoding::kUtf8;
  if (DumpModelJson(pieces) != dump) {
    problems.push_back("read in pieces of " + std::to_string(piece) + " bytes, the data differ");
  }

  TJGdata whole;
  const DecodedText decoded = DecodeTextBytes(bytes);
  whole.LoadText(decoded.text);
  whole.MojiCode = decoded.encoding == TextEncoding::kUtf8;
  if (DumpModelJson(whole) != dump) problems.push_back("decoded whole, the data differ");
}

}  // namespace

HarnessProblems FuzzExchangeFile(std::string_view bytes) {
  HarnessProblems problems;
  TJGdata data;
  data.LoadBytes(bytes);
  CheckLoadedData(data, problems);
  const std::string dump = DumpModelJson(data);
  CheckJsonDump(dump, problems);
  CheckOtherWaysOfReading(bytes, dump, problems);

  data.S_Init();
  data.S_EntAll(kKeepLayer, kKeepLayer, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep);
  AddProblems("echo", CheckAnswerBytes(data.AnswerBytes()), problems);

  data.StopJwwGaibu();
  data.S_Init();
  data.S_EntAllp(kKeepLayer, kKeepLayer, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep);
  AddProblems("echo with polylines", CheckAnswerBytes(data.AnswerBytes()), problems);
  return problems;
}
