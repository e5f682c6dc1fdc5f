// Any bytes as the host's exchange file.
#include <string>
#include <string_view>

#include "exchange/jg_data.h"
#include "exchange/model_dump.h"
#include "harnesses.h"
#include "model_check.h"
#include "support/answer_check.h"

namespace {

// The echo without overrides: layer group and layer 16, every other value -1.
constexpr int kKeepLayer = 16;
constexpr int kKeep = -1;

void AddProblems(const char* where, const std::vector<std::string>& found, HarnessProblems& problems) {
  for (const std::string& problem : found) problems.push_back(std::string(where) + ": " + problem);
}

}  // namespace

HarnessProblems FuzzExchangeFile(std::string_view bytes) {
  HarnessProblems problems;
  TJGdata data;
  data.LoadBytes(bytes);
  CheckLoadedData(data, problems);
  CheckJsonDump(DumpModelJson(data), problems);

  data.S_Init();
  data.S_EntAll(kKeepLayer, kKeepLayer, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep);
  AddProblems("echo", CheckAnswerBytes(data.AnswerBytes()), problems);

  data.StopJwwGaibu();
  data.S_Init();
  data.S_EntAllp(kKeepLayer, kKeepLayer, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep);
  AddProblems("echo with polylines", CheckAnswerBytes(data.AnswerBytes()), problems);
  return problems;
}
