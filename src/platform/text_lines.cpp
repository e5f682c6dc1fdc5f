#include "platform/text_lines.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/code_page.h"
#include "util/lines.h"
#include "util/utf.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";

// True when bytes are too short to tell whether they start with mark.
bool MayBeCutMark(std::string_view bytes, std::string_view mark) {
  return bytes.size() < mark.size() && mark.substr(0, bytes.size()) == bytes;
}

// Whether the ANSI code page reads every byte below 0x80 as the unit of the same value, as
// the code pages of Windows do. Asked once; should it not, every line gets decoded.
bool AnsiKeepsAscii() {
  static const bool keeps = [] {
    std::string bytes;
    std::u16string units;
    for (int b = 1; b < 0x80; ++b) {
      bytes.push_back(static_cast<char>(b));
      units.push_back(static_cast<char16_t>(b));
    }
    return DecodeAnsi(bytes) == units;
  }();
  return keeps;
}

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// A high bit in each byte of w that is 0; exact for the lowest such byte.
std::uint64_t ZeroBytes(std::uint64_t w) { return (w - kOnes) & ~w & kHighBits; }

// Position of the first CR, LF or NUL at or after `from` (bytes.size() when there is none),
// and whether every byte before it, from `from` on, is below 0x80.
std::size_t FindLineEnd(std::string_view bytes, std::size_t from, bool& ascii) {
  const char* data = bytes.data();
  const std::size_t size = bytes.size();
  std::size_t i = from;
  std::uint64_t seen = 0;  // the bytes passed, ORed together
  if constexpr (std::endian::native == std::endian::little) {
    // Eight bytes at a time: the lowest flagged byte is the first line end.
    for (; i + 8 <= size; i += 8) {
      std::uint64_t w;
      std::memcpy(&w, data + i, 8);
      const std::uint64_t ends = ZeroBytes(w ^ (kOnes * '\r')) | ZeroBytes(w ^ (kOnes * '\n')) | ZeroBytes(w);
      if (ends != 0) {
        const int before = std::countr_zero(ends) / 8;
        if (before > 0) seen |= w & (~std::uint64_t{0} >> (64 - 8 * before));
        ascii = (seen & kHighBits) == 0;
        return i + static_cast<std::size_t>(before);
      }
      seen |= w;
    }
  }
  for (; i < size; ++i) {
    const auto byte = static_cast<unsigned char>(data[i]);
    if (byte == '\r' || byte == '\n' || byte == 0) break;
    seen |= byte;
  }
  ascii = (seen & kHighBits) == 0;
  return i;
}

}  // namespace

bool TextLineStream::DecideEncoding(bool at_end) {
  if (encoding_known_) return true;
  const std::string_view start = pending_;
  if (!at_end && (MayBeCutMark(start, kUtf8Mark) || MayBeCutMark(start, kUtf16LEMark) ||
                  MayBeCutMark(start, kUtf16BEMark))) {
    return false;
  }
  std::size_t mark_length = 0;
  if (start.starts_with(kUtf8Mark)) {
    encoding_ = TextEncoding::kUtf8;
    mark_length = kUtf8Mark.size();
  } else if (start.starts_with(kUtf16LEMark)) {
    encoding_ = TextEncoding::kUtf16LE;
    mark_length = kUtf16LEMark.size();
  } else if (start.starts_with(kUtf16BEMark)) {
    encoding_ = TextEncoding::kUtf16BE;
    mark_length = kUtf16BEMark.size();
  }
  if (encoding_ == TextEncoding::kAnsi) ascii_is_plain_ = AnsiKeepsAscii();
  pending_.erase(0, mark_length);
  encoding_known_ = true;
  return true;
}

// ---- UTF-16 -------------------------------------------------------------------------

// The end of the last line end in pending_ that is surely complete: a CR as the very last
// unit may still be followed by the LF of its pair.
std::size_t TextLineStream::CompleteUtf16LinesEnd() const {
  const bool big_endian = encoding_ == TextEncoding::kUtf16BE;
  std::size_t units = pending_.size() / 2;
  while (units > 0) {
    const std::size_t at = (units - 1) * 2;
    const auto low = static_cast<unsigned char>(pending_[at + (big_endian ? 1 : 0)]);
    const auto high = static_cast<unsigned char>(pending_[at + (big_endian ? 0 : 1)]);
    const bool last = units * 2 + 1 >= pending_.size();
    if (high == 0 && (low == '\n' || (low == '\r' && !last))) return units * 2;
    --units;
  }
  return 0;
}

void TextLineStream::DecodeUtf16Lines(std::size_t end) {
  const std::string_view bytes = std::string_view(pending_).substr(0, end);
  const std::u16string text = Utf16BytesToUtf16(bytes, encoding_ == TextEncoding::kUtf16BE);
  pending_.erase(0, end);
  if (text.find(u'\0') != std::u16string::npos) {
    ended_ = true;
    pending_.clear();
  }
  ForEachLine(text, each_line_);
}

// ---- UTF-8 and the ANSI code page ---------------------------------------------------------

void TextLineStream::EmitByteLine(std::string_view line, bool ascii) {
  ascii = ascii && ascii_is_plain_;
  if (ascii && each_ascii_line_) return each_ascii_line_(line);
  if (ascii) {
    wide_.assign(line.begin(), line.end());
    return each_line_(wide_);
  }
  if (encoding_ == TextEncoding::kUtf8) return each_line_(Utf8ToUtf16(line));
  each_line_(DecodeAnsi(line));
}

// Lines are cut where they end in the bytes; only the start of a line that is not complete
// yet is kept, in pending_, for the next piece.
void TextLineStream::CutByteLines(std::string_view bytes) {
  std::size_t at = 0;
  if (skip_lf_ && !bytes.empty()) {
    if (bytes[0] == '\n') at = 1;
    skip_lf_ = false;
  }
  while (at < bytes.size()) {
    bool ascii = true;
    const std::size_t end = FindLineEnd(bytes, at, ascii);
    if (end == bytes.size()) {
      pending_.append(bytes.substr(at));
      return;
    }
    const char line_end = bytes[end];
    if (pending_.empty()) {
      // A NUL right after a line end leaves no line behind it.
      if (line_end != '\0' || end > at) EmitByteLine(bytes.substr(at, end - at), ascii);
    } else {
      pending_.append(bytes.substr(at, end - at));
      bool pending_ascii = true;
      FindLineEnd(pending_, 0, pending_ascii);
      EmitByteLine(pending_, pending_ascii);
      pending_.clear();
    }
    if (line_end == '\0') {
      ended_ = true;
      return;
    }
    at = end + 1;
    if (line_end == '\r') {
      if (at == bytes.size()) skip_lf_ = true;
      else if (bytes[at] == '\n') ++at;
    }
  }
}

// ---- Both -----------------------------------------------------------------------------

void TextLineStream::Feed(std::string_view bytes) {
  if (ended_) return;
  if (!encoding_known_) {
    pending_.append(bytes);
    if (!DecideEncoding(false)) return;
    if (!IsUtf16()) {
      const std::string start = std::move(pending_);
      pending_.clear();
      CutByteLines(start);
      return;
    }
  } else if (!IsUtf16()) {
    CutByteLines(bytes);
    return;
  } else {
    pending_.append(bytes);
  }
  const std::size_t end = CompleteUtf16LinesEnd();
  if (end > 0) DecodeUtf16Lines(end);
}

void TextLineStream::Finish() {
  if (ended_) return;
  if (!encoding_known_) {
    DecideEncoding(true);
    if (!IsUtf16()) {
      const std::string start = std::move(pending_);
      pending_.clear();
      CutByteLines(start);
      if (ended_) return;
    }
  }
  if (IsUtf16()) {
    DecodeUtf16Lines(pending_.size());
  } else if (!pending_.empty()) {
    bool ascii = true;
    FindLineEnd(pending_, 0, ascii);
    EmitByteLine(pending_, ascii);
  }
  pending_.clear();
}
