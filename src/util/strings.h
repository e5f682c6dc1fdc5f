// Substring operations with 0-based positions and the character classes of the tokenizer
// and the text-width estimate. Positions and lengths count UTF-16 code units.
#pragma once

#include <string>
#include <string_view>

// Number of code units.
int StrLength(std::u16string_view s);

// The one code unit at position i; i must lie in 0 .. StrLength(s) - 1.
std::u16string CharAt(std::u16string_view s, int i);

// Position of the first occurrence of sub in s, or -1 when there is none or sub is empty.
int StrPos0(std::u16string_view sub, std::u16string_view s);

// s from position i to its end; i below 0 counts as 0, i at or beyond the end gives "".
std::u16string StrFrom(std::u16string_view s, int i);

// At most n units of s from position i; i below 0 counts as 0; n below 1 or i at or beyond
// the end gives "".
std::u16string StrMid(std::u16string_view s, int i, int n);

// s without U+3000 (ideographic space), U+0020 and every unit below U+0020.
std::u16string StripBlanks(std::u16string_view s);

// Appends s to out without its units below U+0020 (line ends, NUL, tabs and the rest).
void AppendWithoutControls(std::u16string& out, std::u16string_view s);

// True when StripBlanks(s) would be empty, without building it.
bool IsBlankText(std::u16string_view s);

// s without the units StripBlanks removes at its start and at its end; those between
// other units stay.
std::u16string_view TrimBlanks(std::u16string_view s);

// True for U+0020 .. U+007E and U+FF61 .. U+FF9F (the first unit of c decides; an empty
// text is not half-width).
bool IsHalfWidthChar(std::u16string_view c);
constexpr bool IsHalfWidthUnit(char16_t u) {
  return (u >= u'\u0020' && u <= u'\u007E') || (u >= u'\uFF61' && u <= u'\uFF9F');
}

// 1 for a high surrogate, 2 for a low surrogate, else 0; c must not be empty.
int SurrogateKind(std::u16string_view c);
inline int SurrogateKindOf(char16_t u) {
  if (u >= 0xD800 && u <= 0xDBFF) return 1;
  if (u >= 0xDC00 && u <= 0xDFFF) return 2;
  return 0;
}
