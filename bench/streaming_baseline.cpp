/*
 * Reads a file piece by piece, cuts it into lines, decodes each to UTF-16 and sorts its tokens
 * into numbers, words, text and bad ones, keeping only counts and a sum. Each line passes from the
 * reader through the decoder to the token counter before the next is cut, so the pointers handed
 * on are valid only during that call. A file that can't be opened gives zero counts.
 */
#include "streaming_baseline.h"

#include <charconv>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/files.h"

namespace {

constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

// Calls each_line(first, last) for every line, its line end (and a CR before an LF) cut off.
template <class EachLine>
void ForEachFileLine(const std::u16string& path, EachLine&& each_line) {
  FileReader file(path);
  if (!file.ok()) return;
  std::vector<char> buffer(kPieceBytes + 1);
  std::size_t held = 0;
  bool first = true;
  for (;;) {
    // Reads in behind the unfinished line kept from the last round, so a line split between two
    // pieces comes out whole.
    const long long got = file.Read(buffer.data() + held, buffer.size() - 1 - held);
    if (got < 0) return;
    held += static_cast<std::size_t>(got);
    char* at = buffer.data();
    char* const end = buffer.data() + held;
    if (first && held >= 3 && std::memcmp(at, "\xEF\xBB\xBF", 3) == 0) at += 3;
    first = false;
    for (;;) {
      char* line_feed = static_cast<char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
      if (line_feed == nullptr) break;
      char* line_end = line_feed;
      if (line_end > at && line_end[-1] == '\r') --line_end;
      each_line(at, line_end);
      at = line_feed + 1;
    }
    // The end of the file: a last line without a line feed is still delivered, but a file ending
    // in one gives no extra empty line.
    if (got == 0) {
      if (at < end) each_line(at, end[-1] == '\r' ? end - 1 : end);
      return;
    }
    // Moves the unfinished line to the front; the ranges may overlap, hence memmove.
    const auto rest = static_cast<std::size_t>(end - at);
    std::memmove(buffer.data(), at, rest);
    held = rest;
    // A full buffer means a line longer than it. Without more room the next read would ask for 0
    // bytes, and its 0 would pass for the end of the file.
    if (held == buffer.size() - 1) buffer.resize(2 * buffer.size());
  }
}

// UTF-8 to UTF-16 one byte at a time; an ill-formed byte becomes U+FFFD.
std::size_t DecodeUtf8(const char* first, const char* last, char16_t* out) {
  // Writes at most one unit per byte, so out needs room for as many units as there are bytes.
  auto s = reinterpret_cast<const unsigned char*>(first);
  auto const end = reinterpret_cast<const unsigned char*>(last);
  char16_t* o = out;
  while (s < end) {
    const unsigned c = *s;
    if (c < 0x80) {
      *o++ = static_cast<char16_t>(c);
      ++s;
      continue;
    }
    if (c >= 0xC2 && c <= 0xDF && end - s >= 2 && (s[1] & 0xC0) == 0x80) {
      *o++ = static_cast<char16_t>(((c & 0x1Fu) << 6) | (s[1] & 0x3Fu));
      s += 2;
      continue;
    }
    if ((c & 0xF0) == 0xE0 && end - s >= 3 && (s[1] & 0xC0) == 0x80 && (s[2] & 0xC0) == 0x80) {
      const unsigned cp = ((c & 0x0Fu) << 12) | ((s[1] & 0x3Fu) << 6) | (s[2] & 0x3Fu);
      // Refuses overlong forms and surrogates. Only one byte is then skipped, so ED A0 80 becomes
      // three U+FFFD.
      if (cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) {
        *o++ = static_cast<char16_t>(cp);
        s += 3;
        continue;
      }
    }
    if (c >= 0xF0 && c <= 0xF4 && end - s >= 4 && (s[1] & 0xC0) == 0x80 && (s[2] & 0xC0) == 0x80 &&
        (s[3] & 0xC0) == 0x80) {
      unsigned cp = ((c & 0x07u) << 18) | ((s[1] & 0x3Fu) << 12) | ((s[2] & 0x3Fu) << 6) | (s[3] & 0x3Fu);
      if (cp >= 0x10000 && cp <= 0x10FFFF) {
        // A surrogate pair: U+1F600 leaves 0xF600, which gives D83D and DE00.
        cp -= 0x10000;
        *o++ = static_cast<char16_t>(0xD800 + (cp >> 10));
        *o++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        s += 4;
        continue;
      }
    }
    *o++ = u'\uFFFD';
    ++s;
  }
  return static_cast<std::size_t>(o - out);
}

bool IsBlank(char16_t u) { return u == u' ' || u == u'\t'; }
bool IsLetter(char16_t u) { return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z'); }

// Splits a decoded line at blanks; a word is counted, every other token converted.
void CountTokens(const char16_t* at, const char16_t* end, BaselineCounts& counts) {
  char narrow[80];
  while (at < end) {
    while (at < end && IsBlank(*at)) ++at;
    if (at == end) break;
    // A quote at the start of a token makes the rest of the line text, blanks included: "abc after
    // the quote counts 3 units.
    if (*at == u'"') {
      counts.text_units += end - at - 1;
      break;
    }
    const char16_t* token = at;
    while (at < end && !IsBlank(*at)) ++at;
    if (IsLetter(*token)) {
      ++counts.words;
      continue;
    }
    const auto length = static_cast<std::size_t>(at - token);
    // At most 79 characters fit beside the closing zero; a longer token counts as bad.
    if (length >= sizeof narrow) {
      ++counts.bad;
      continue;
    }
    bool ascii = true;
    for (std::size_t i = 0; i < length; ++i) {
      // Narrowing drops the high byte, so without this check U+0131 would pass as the digit 1.
      if (token[i] >= 0x80) ascii = false;
      narrow[i] = static_cast<char>(token[i]);
    }
    narrow[length] = '\0';
    if (!ascii) {
      ++counts.bad;
      continue;
    }
    double value = 0;
    const auto result = std::from_chars(narrow, narrow + length, value);
    // The whole token must be used up: "12abc" converts to 12 but stops early and counts as bad.
    if (result.ec != std::errc() || result.ptr != narrow + length) {
      ++counts.bad;
      continue;
    }
    counts.total += value;
    ++counts.numbers;
  }
}

}  // namespace

BaselineCounts StreamingBaseline(const std::u16string& path) {
  BaselineCounts counts;
  std::vector<char16_t> units(1 << 16);
  ForEachFileLine(path, [&](const char* first, const char* last) {
    const auto bytes = static_cast<std::size_t>(last - first);
    // The buffer is kept from line to line and grows only for a line of more than 65,536 bytes, or
    // more than the longest so far.
    if (bytes > units.size()) units.resize(bytes);
    const std::size_t length = DecodeUtf8(first, last, units.data());
    CountTokens(units.data(), units.data() + length, counts);
    ++counts.lines;
  });
  return counts;
}
