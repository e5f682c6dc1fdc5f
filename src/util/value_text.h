// The text written at a dimension line: a measured length with the dialog's precision,
// rounding, zero display, unit, thousands separators, full-width digits, prefix and suffix.
//
// Nothing here depends on the locale: the decimal separator is always "." and the thousands
// separator always ",", so the answer is the same on every machine. Nothing fails; a value
// that is not finite formats as "NAN", "INF" or "-INF", the texts FloatToText gives.
#pragma once

#include <string>
#include <string_view>

// v rounded to n decimals (n from 1 to 14; any other n rounds to an integer) by mode:
// 0 cuts, 1 rounds up, anything else rounds half up. Rounding works on |v| and the sign is
// put back afterwards, so -1.25 rounds like 1.25. Rounding up adds 0.9 of the last kept
// unit, not a whole one: 12.301 rounded up to one decimal is 12.3, 12.31 gives 12.4.
// A result of zero is +0 whatever the sign of v.
double RoundDigits(int n, int mode, double v);

// v in fixed-point notation with exactly n decimals, correctly rounded from its binary
// value ("1234.500" for n 3). n below 0 counts as 0 and above 20 as 20. A text whose digits
// are all zero carries no minus sign.
std::u16string FloatToFixed(int n, double v);

// FloatToFixed with a "," between groups of three integer digits ("1,234.500").
std::u16string FloatToGrouped(int n, double v);

// Removes trailing zeros after the "." and then a "." left last; an exponent part from the
// first "E" on is kept aside and put back. A text without "." comes back unchanged, so the
// zeros of "100" stay.
std::u16string TrimZeros(std::u16string_view s);

// The value text of one dimension line, in this order: unit 1 ("ｍ") divides by 1000;
// RoundDigits(decimals, rounding, value); grouped when comma is on, else fixed; TrimZeros
// when zero_display is 0; ToFullWidth when full_width is on; prefix before; then, with
// add_unit, "mm" (unit 0) or "ｍ" (any other unit), which the full-width conversion never
// touches; the suffix last. Prefix and suffix are used exactly as given.
std::u16string DimValueText(std::u16string_view prefix, std::u16string_view suffix, double value, int decimals,
                            int rounding, int zero_display, int unit, bool comma, bool add_unit, bool full_width);
