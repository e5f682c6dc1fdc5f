/*
 * Cuts, searches and cleans UTF-16 text by single code units, so a cut can split a surrogate pair.
 * Stripping, trimming and the blank check share one test of blanks and so agree on what counts as
 * blank.
 */
#include "util/strings.h"

#include <algorithm>
#include <cstddef>

namespace {

bool IsBlankUnit(char16_t u) { return u == u'\u3000' || u == u' ' || u < u' '; }

// Clamping comes before the cast, as -1 cast directly would become a huge position past any end.
std::size_t ClampedStart(int i) {
  return i < 0 ? 0 : static_cast<std::size_t>(i);
}

}  // namespace

int StrLength(std::u16string_view s) { return static_cast<int>(s.size()); }

std::u16string CharAt(std::u16string_view s, int i) {
  return std::u16string(1, s[static_cast<std::size_t>(i)]);
}

int StrPos0(std::u16string_view sub, std::u16string_view s) {
  // find would report an empty sub at 0.
  if (sub.empty()) return -1;
  std::size_t at = s.find(sub);
  return at == std::u16string_view::npos ? -1 : static_cast<int>(at);
}

std::u16string StrFrom(std::u16string_view s, int i) {
  std::size_t start = ClampedStart(i);
  if (start >= s.size()) return {};
  return std::u16string(s.substr(start));
}

std::u16string StrMid(std::u16string_view s, int i, int n) {
  std::size_t start = ClampedStart(i);
  // A negative n, once cast, would take the whole rest; one too large is cut by substr: "abc", 1,
  // 9 gives "bc".
  if (n < 1 || start >= s.size()) return {};
  return std::u16string(s.substr(start, static_cast<std::size_t>(n)));
}

std::u16string StripBlanks(std::u16string_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (char16_t u : s) {
    if (!IsBlankUnit(u)) out.push_back(u);
  }
  return out;
}

void AppendWithoutControls(std::u16string& out, std::u16string_view s) {
  for (char16_t u : s) {
    if (u >= u' ') out.push_back(u);
  }
}

bool IsBlankText(std::u16string_view s) { return std::all_of(s.begin(), s.end(), IsBlankUnit); }

// The result points into the storage of s and must not outlive it.
std::u16string_view TrimBlanks(std::u16string_view s) {
  while (!s.empty() && IsBlankUnit(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlankUnit(s.back())) s.remove_suffix(1);
  return s;
}

bool IsHalfWidthChar(std::u16string_view c) { return !c.empty() && IsHalfWidthUnit(c[0]); }

int SurrogateKind(std::u16string_view c) { return c.empty() ? 0 : SurrogateKindOf(c[0]); }
