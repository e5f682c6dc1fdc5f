// The exchange file JWC_TEMP.TXT: reading the host's lines, writing our answer.
#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exchange/jg_data.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/text_file.h"
#include "platform/text_lines.h"
#include "util/lines.h"
#include "util/utf.h"

namespace {

// Pieces of this size are read and decoded at a time; a file never sits in memory whole.
// Larger pieces would only hold more memory while a file is read: the system reads ahead
// for us.
constexpr std::size_t kReadPieceBytes = std::size_t{256} << 10;

// The answer is handed to the file in pieces of about this size.
constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

// The host reports a file whose first line is "hq" as not run (未実行) and leaves the
// drawing as it was: what the file must say when our answer could not be saved and the
// host's own lines could not be put back either.
constexpr std::string_view kNothingDone = "hq\r\n";

}  // namespace

// The lines are parsed as they are read: ASCII lines from their bytes, the others decoded.
template <class ReadPiece>
bool TJGdata::LoadPieces(std::size_t file_bytes, ReadPiece&& read_piece) {
  loading_bytes_ = file_bytes;
  loading_read_bytes_ = 0;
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
    loading_read_bytes_ += piece.size();
    lines.Feed(piece);
  }
  if (read) {
    lines.Finish();
    MojiCode = lines.encoding() == TextEncoding::kUtf8;
  }
  loading_bytes_ = 0;
  loading_read_bytes_ = 0;
  return read;
}

bool TJGdata::OpenTempFile(const std::u16string& fn) {
  ReadTempFile(fn);
  return false;
}

ReadFailure TJGdata::ReadTempFile(const std::u16string& fn) {
  MojiCode = false;
  // Should reading fail half way, or the memory run out, what was parsed is undone, so a
  // failed read leaves the data as a new object has it.
  const std::array<int, 357> colour_table = RGB;
  ReadFailure failure = ReadFailure::kNone;
  try {
    FileReader file(fn, kMostExchangeBytes);
    if (!file.ok()) return file.failure();
    const long long size = file.Size();
    std::vector<char> buffer(kReadPieceBytes);
    auto read_piece = [&file, &buffer](std::string_view& piece) {
      const long long got = file.Read(buffer.data(), buffer.size());
      if (got < 0) return false;
      piece = std::string_view(buffer.data(), static_cast<std::size_t>(got));
      return true;
    };
    if (!LoadPieces(size > 0 ? static_cast<std::size_t>(size) : 0, read_piece)) failure = file.failure();
  } catch (const std::bad_alloc&) {
    loading_bytes_ = 0;
    failure = ReadFailure::kOutOfMemory;
  }
  if (failure != ReadFailure::kNone) {
    DataInit();
    RGB = colour_table;
  }
  return failure;
}

void TJGdata::LoadBytes(std::string_view bytes) {
  std::size_t at = 0;
  LoadPieces(bytes.size(), [bytes, &at](std::string_view& piece) {
    piece = bytes.substr(at, kReadPieceBytes);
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

bool TJGdata::ProduceAnswer(const PutBytes& put) const {
  const int line_count = t_MemN < t_Mem.Stored() ? t_MemN : t_Mem.Stored();
  // UTF-8 is written as the lines come; for the ANSI code page the lines are gathered and
  // encoded a piece at a time, each piece ending at a line end, so no character is cut.
  std::string bytes = MojiCode ? "\xEF\xBB\xBF" : "";
  std::u16string text;
  auto put_piece = [&] {
    if (!MojiCode) {
      bytes += EncodeAnsi(text);
      text.clear();
    }
    const bool taken = bytes.empty() || put(bytes);
    bytes.clear();
    return taken;
  };
  auto each_line = [&](std::u16string_view line) {
    if (MojiCode) {
      AppendUtf8(bytes, line);
      bytes += "\r\n";
    } else {
      (text += line) += u"\r\n";
    }
    return bytes.size() + text.size() < kPieceBytes || put_piece();
  };
  if (line_count <= 0) {
    each_line(u"hq");
  } else if (!t_Mem.ForEachLine(line_count, each_line)) {
    return false;
  }
  return put_piece();
}

std::string TJGdata::AnswerBytes() const {
  const int line_count = t_MemN < t_Mem.Stored() ? t_MemN : t_Mem.Stored();
  const std::uint64_t units = t_Mem.UnitsOf(line_count) + 2 * static_cast<std::uint64_t>(line_count > 0 ? line_count : 0) + 4;
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(units + units / 4));
  if (!ProduceAnswer([&bytes](std::string_view piece) {
        bytes += piece;
        return true;
      })) {
    return {};
  }
  return bytes;
}

bool TJGdata::SaveTempFile(const std::u16string& fn) {
  SaveAnswerFile(fn);
  return false;
}

SaveResult TJGdata::SaveAnswerFile(const std::u16string& fn) const {
  // The host writes the file anew before every start, so a read-only mark on it was never
  // meant as a lock.
  const SaveRules rules{.replace_read_only = true, .fallback = kNothingDone};
  return SaveFile(fn, [this](const PutBytes& put) { return ProduceAnswer(put); }, rules);
}
