#include "util/utf.h"

#include <cstddef>
#include <cstdint>

#include "util/strings.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

std::uint8_t ByteAt(std::string_view bytes, std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); }

bool IsContinuation(std::uint8_t b) { return (b & 0xC0) == 0x80; }

// Length of the well-formed sequence starting at i and its code point; 0 when ill-formed,
// then bad_length is the length of the maximal subpart to replace by one U+FFFD.
std::size_t DecodeSequence(std::string_view bytes, std::size_t i, std::uint32_t& cp, std::size_t& bad_length) {
  const std::uint8_t lead = ByteAt(bytes, i);
  std::size_t need = 0;
  std::uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1;
    cp = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2;
    cp = lead & 0x0Fu;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3;
    cp = lead & 0x07u;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    bad_length = 1;
    return 0;
  }
  for (std::size_t k = 1; k <= need; ++k) {
    if (i + k >= bytes.size()) {
      bad_length = k;
      return 0;
    }
    const std::uint8_t b = ByteAt(bytes, i + k);
    const bool in_range = k == 1 ? (b >= low && b <= high) : IsContinuation(b);
    if (!in_range) {
      bad_length = k;
      return 0;
    }
    cp = (cp << 6) | (b & 0x3Fu);
  }
  return need + 1;
}

void AppendUtf8CodePoint(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view bytes) {
  // Never more units than bytes: write into a buffer of that size, then cut it to length.
  std::u16string out(bytes.size(), u'\0');
  std::size_t written = 0;
  auto put = [&out, &written](char16_t unit) { out[written++] = unit; };
  std::size_t i = 0;
  while (i < bytes.size()) {
    // Runs of ASCII are the common case; copy them without the general decoder.
    while (i < bytes.size() && ByteAt(bytes, i) < 0x80) put(static_cast<char16_t>(ByteAt(bytes, i++)));
    if (i >= bytes.size()) break;
    std::uint32_t cp = 0;
    std::size_t bad_length = 0;
    std::size_t length = DecodeSequence(bytes, i, cp, bad_length);
    if (length == 0) {
      put(kReplacement);
      i += bad_length;
    } else if (cp < 0x10000) {
      put(static_cast<char16_t>(cp));
      i += length;
    } else {
      // Four bytes give two units.
      put(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      put(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
      i += length;
    }
  }
  out.resize(written);
  return out;
}

void AppendUtf8(std::string& out, std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    // Runs of ASCII are the common case; copy them in one step.
    std::size_t run = i;
    while (run < text.size() && text[run] < 0x80) ++run;
    if (run > i) {
      const std::size_t at = out.size();
      out.resize(at + (run - i));
      for (std::size_t k = i; k < run; ++k) out[at + (k - i)] = static_cast<char>(text[k]);
      i = run;
      if (i >= text.size()) break;
    }
    const char16_t u = text[i];
    std::uint32_t cp = u;
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((static_cast<std::uint32_t>(u) - 0xD800) << 10) + (static_cast<std::uint32_t>(text[i + 1]) - 0xDC00);
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      cp = kReplacement;
    }
    AppendUtf8CodePoint(out, cp);
    ++i;
  }
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendUtf8(out, text);
  return out;
}

std::u16string Utf16BytesToUtf16(std::string_view bytes, bool big_endian) {
  std::u16string out;
  out.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const unsigned first = ByteAt(bytes, i), second = ByteAt(bytes, i + 1);
    out.push_back(static_cast<char16_t>(big_endian ? (first << 8) | second : (second << 8) | first));
  }
  // A surrogate without its partner is ill-formed, like a broken UTF-8 sequence: it becomes
  // U+FFFD here, so every text we read is one we can write back (a settings value saved
  // in UTF-8 reads back the same).
  for (std::size_t i = 0; i < out.size(); ++i) {
    const int kind = SurrogateKindOf(out[i]);
    if (kind == 1 && i + 1 < out.size() && SurrogateKindOf(out[i + 1]) == 2) {
      ++i;
    } else if (kind != 0) {
      out[i] = kReplacement;
    }
  }
  return out;
}
