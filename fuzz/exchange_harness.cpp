// Any bytes as the host's exchange file.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/jg_data.h"
#include "exchange/model_dump.h"
#include "harnesses.h"
#include "model_check.h"
#include "platform/text_file.h"
#include "platform/text_lines.h"
#include "support/answer_check.h"
#include "support/fresh_data.h"
#include "util/lines.h"

namespace {

// The echo without overrides: layer group and layer 16, every other value -1.
constexpr int kKeepLayer = 16;
constexpr int kKeep = -1;

// An input up to this size is fed in small pieces from end to end; a longer one only in a
// window of kCutWindow bytes.
constexpr std::size_t kShortInput = 256;
constexpr std::size_t kCutWindow = 8;

void AddProblems(const char* where, const std::vector<std::string>& found, HarnessProblems& problems) {
  for (const std::string& problem : found) problems.push_back(std::string(where) + ": " + problem);
}

// How the bytes are cut into pieces, drawn from the input so that the fuzzer reaches every
// way: pieces of 1 to 7 bytes (by the last byte), from the start of a short input, and in a
// window that starts anywhere in a longer one (by the last two bytes), which is fed whole
// around it. Every cut is tried: a line end, a character or a byte-order mark cut in two or
// more places, near the start or after many lines.
struct Cuts {
  std::size_t piece = 1;
  std::size_t window_start = 0;
  std::size_t window_end = 0;
};

Cuts CutsFor(std::string_view bytes) {
  Cuts cuts;
  if (bytes.empty()) return cuts;
  const std::size_t last = static_cast<unsigned char>(bytes.back());
  cuts.piece = last % 7 + 1;
  if (bytes.size() <= kShortInput) {
    cuts.window_end = bytes.size();
    return cuts;
  }
  const std::size_t before_last = static_cast<unsigned char>(bytes[bytes.size() - 2]);
  cuts.window_start = (before_last * 256 + last) % (bytes.size() + 1);
  cuts.window_end = std::min(bytes.size(), cuts.window_start + kCutWindow);
  return cuts;
}

// Feeds the bytes as cut; like a file read, it never feeds an empty piece.
void FeedInPieces(std::string_view bytes, const Cuts& cuts, TextLineStream& lines) {
  if (cuts.window_start > 0) lines.Feed(bytes.substr(0, cuts.window_start));
  for (std::size_t at = cuts.window_start; at < cuts.window_end; at += cuts.piece) {
    lines.Feed(bytes.substr(at, std::min(cuts.piece, cuts.window_end - at)));
  }
  if (cuts.window_end < bytes.size()) lines.Feed(bytes.substr(cuts.window_end));
}

// The file read piece by piece, as OpenTempFile reads it, must give the data that LoadBytes
// gave, line for line the lines of the file decoded whole. So a line end or a character
// cut by a piece boundary changes nothing, and LoadBytes reads what decoding the whole file
// and parsing its lines as text gives (equal lines through the same parser make equal
// data).
void CheckOtherWaysOfReading(std::string_view bytes, const std::string& dump, HarnessProblems& problems) {
  const DecodedText decoded = DecodeTextBytes(bytes);
  std::vector<std::u16string_view> whole_lines;
  ForEachLine(decoded.text, [&whole_lines](std::u16string_view line) { whole_lines.push_back(line); });

  const Cuts cuts = CutsFor(bytes);
  const auto how = [&cuts] {
    return "read in pieces of " + std::to_string(cuts.piece) + " bytes from byte " +
           std::to_string(cuts.window_start) + " to " + std::to_string(cuts.window_end);
  };
  thread_local TJGdata pieces;
  const FreshDataScope fresh_pieces(pieces);
  std::size_t line_count = 0;
  bool lines_differ = false;
  const auto each_line = [&](std::u16string_view line) {
    lines_differ = lines_differ || line_count >= whole_lines.size() || line != whole_lines[line_count];
    ++line_count;
    pieces.LoadText(line);
  };
  // As a file is read: ASCII lines come as their bytes, the others decoded. The ASCII ones
  // are widened and parsed as text here, so the data LoadBytes parsed from the bytes are
  // compared with the data the same lines give as text.
  std::u16string widened;
  TextLineStream lines(
      [&](std::string_view ascii_line) {
        widened.assign(ascii_line.begin(), ascii_line.end());
        each_line(widened);
      },
      each_line);
  FeedInPieces(bytes, cuts, lines);
  lines.Finish();
  pieces.MojiCode = lines.encoding() == TextEncoding::kUtf8;

  if (lines.encoding() != decoded.encoding) problems.push_back(how() + ", the encoding differs from decoding whole");
  if (lines_differ || line_count != whole_lines.size()) {
    problems.push_back(how() + ", the lines differ from those of the file decoded whole");
  }
  if (DumpModelJson(pieces) != dump) problems.push_back(how() + ", the data differ from those LoadBytes gave");
}

}  // namespace

HarnessProblems FuzzExchangeFile(std::string_view bytes) {
  HarnessProblems problems;
  thread_local TJGdata data;
  const FreshDataScope fresh_data(data);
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
