// The exchange file JWC_TEMP.TXT: reading the host's lines, writing our answer.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exchange/jg_data.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/text_file.h"
#include "platform/text_lines.h"
#include "util/files.h"
#include "util/lines.h"
#include "util/utf.h"

namespace {

// Pieces of this size are read and decoded at a time; a file never sits in memory whole.
constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

}  // namespace

// The lines are parsed as they are read: ASCII lines from their bytes, the others decoded.
template <class ReadPiece>
bool TJGdata::LoadPieces(std::size_t file_bytes, ReadPiece&& read_piece) {
  loading_bytes_ = file_bytes;
  TextLineStream lines([this](std::string_view line) { ParseLine(line); },
                       [this](std::u16string_view line) { ParseLine(line); });
  bool read = true;
  for (;;) {
    std::string_view piece;
    if (!read_piece(piece)) {
      read = false;
      break;
    }
    if (piece.empty()) break;
    lines.Feed(piece);
  }
  if (read) {
    lines.Finish();
    MojiCode = lines.encoding() == TextEncoding::kUtf8;
  }
  loading_bytes_ = 0;
  return read;
}

bool TJGdata::OpenTempFile(const std::u16string& fn) {
  ReadTempFile(fn);
  return false;
}

bool TJGdata::ReadTempFile(const std::u16string& fn) {
  MojiCode = false;
  if (!FileThere(fn)) return false;
  FileReader file(fn);
  if (!file.ok()) return false;
  const long long size = file.Size();
  std::vector<char> buffer(kPieceBytes);
  auto read_piece = [&file, &buffer](std::string_view& piece) {
    const long long got = file.Read(buffer.data(), buffer.size());
    if (got < 0) return false;
    piece = std::string_view(buffer.data(), static_cast<std::size_t>(got));
    return true;
  };
  // Should reading fail half way, what was parsed is undone, so a failed read leaves the
  // data as a new object has it.
  const std::array<int, 357> colour_table = RGB;
  if (!LoadPieces(size > 0 ? static_cast<std::size_t>(size) : 0, read_piece)) {
    DataInit();
    RGB = colour_table;
    return false;
  }
  return true;
}

void TJGdata::LoadBytes(std::string_view bytes) {
  std::size_t at = 0;
  LoadPieces(bytes.size(), [bytes, &at](std::string_view& piece) {
    piece = bytes.substr(at, kPieceBytes);
    at += piece.size();
    return true;
  });
}

void TJGdata::LoadText(std::u16string_view text) {
  ForEachLine(text, [this](std::u16string_view line) { ParseLine(line); });
}

void TJGdata::SendMem(std::u16string_view s) {
  if (t_MemN < 0) t_MemN = 0;  // a count no list can have; start the buffer afresh
  ++t_MemN;
  if (t_MemN % 1000 == 1) t_Mem.SetLength(t_MemN + 999);
  t_Mem.Put(t_MemN - 1, s);
}

void TJGdata::StopJwwGaibu() {
  t_MemN = 0;
  t_Mem.Release();
}

std::string TJGdata::AnswerBytes() const {
  static constexpr std::u16string_view kEmptyAnswer = u"hq";
  const int line_count = t_MemN < t_Mem.Stored() ? t_MemN : t_Mem.Stored();
  auto for_each_answer_line = [&](auto&& each) {
    if (line_count == 0) {
      each(kEmptyAnswer);
      return;
    }
    for (int i = 0; i < line_count; ++i) each(t_Mem[i]);
  };
  const std::size_t units = t_Mem.AllText().size() + 2 * static_cast<std::size_t>(line_count) + 4;
  std::string bytes;
  if (MojiCode) {
    bytes.reserve(units + units / 4);
    bytes = "\xEF\xBB\xBF";
    for_each_answer_line([&bytes](std::u16string_view line) {
      AppendUtf8(bytes, line);
      bytes += "\r\n";
    });
    return bytes;
  }
  std::u16string text;
  text.reserve(units);
  for_each_answer_line([&text](std::u16string_view line) {
    text += line;
    text += u"\r\n";
  });
  return EncodeAnsi(text);
}

bool TJGdata::SaveTempFile(const std::u16string& fn) {
  SaveAnswerFile(fn);
  return false;
}

SaveResult TJGdata::SaveAnswerFile(const std::u16string& fn) const {
  return SaveFile(fn, AnswerBytes(), IfNotSaved::kRemove);
}
