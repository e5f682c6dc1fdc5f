#include "platform/text_lines.h"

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

bool IsUtf16(TextEncoding encoding) {
  return encoding == TextEncoding::kUtf16LE || encoding == TextEncoding::kUtf16BE;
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
  pending_.erase(0, mark_length);
  encoding_known_ = true;
  return true;
}

// The end of the last line end in pending_ that is surely complete: a CR as the very last
// unit may still be followed by the LF of its pair.
std::size_t TextLineStream::CompleteLinesEnd() const {
  if (IsUtf16(encoding_)) {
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
  // In UTF-8 and in the ANSI code pages a CR or LF byte is never part of another character.
  std::size_t end = pending_.size();
  while (end > 0) {
    const char byte = pending_[end - 1];
    if (byte == '\n' || (byte == '\r' && end != pending_.size())) return end;
    --end;
  }
  return 0;
}

void TextLineStream::DecodeLines(std::size_t end) {
  const std::string_view bytes = std::string_view(pending_).substr(0, end);
  std::u16string text;
  switch (encoding_) {
    case TextEncoding::kUtf8: text = Utf8ToUtf16(bytes); break;
    case TextEncoding::kUtf16LE: text = Utf16BytesToUtf16(bytes, false); break;
    case TextEncoding::kUtf16BE: text = Utf16BytesToUtf16(bytes, true); break;
    case TextEncoding::kAnsi: text = DecodeAnsi(bytes); break;
  }
  pending_.erase(0, end);
  if (text.find(u'\0') != std::u16string::npos) {
    ended_ = true;
    pending_.clear();
  }
  ForEachLine(text, each_line_);
}

void TextLineStream::Feed(std::string_view bytes) {
  if (ended_) return;
  pending_.append(bytes);
  if (!DecideEncoding(false)) return;
  const std::size_t end = CompleteLinesEnd();
  if (end > 0) DecodeLines(end);
}

void TextLineStream::Finish() {
  if (ended_) return;
  DecideEncoding(true);
  DecodeLines(pending_.size());
  pending_.clear();
}
