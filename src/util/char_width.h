// Half-width and full-width characters: the full-width form of a dimension text, and how
// long a text is drawn when half-width characters take half the width.
#pragma once

#include <string>
#include <string_view>

// Converts half-width characters to full width: printable ASCII and the blank (with " to ”,
// ' to ’, \ to ￥ and the blank to the ideographic space), half-width katakana and
// punctuation U+FF61 .. U+FF9F, and a half-width katakana followed by its voiced or
// semi-voiced sound mark to the one voiced character (ｶﾞ to ガ). Everything else is kept.
std::u16string ToFullWidth(std::u16string_view s);

// Drawn length of s: a half-width character (IsHalfWidthChar) takes width / 2 + spacing / 2,
// any other character width + spacing, a surrogate pair counting as one character. The
// spacing follows every character, the last one included.
double CalcTextWidth(std::u16string_view s, double width, double spacing);
