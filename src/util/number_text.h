// Numbers to and from the texts of the exchange file, the settings file and the dialog.
//
// Every reader here never fails: a text that is not a number reads as 0. None of them
// depends on the locale; the decimal separator is always ".".
#pragma once

#include <string>
#include <string_view>

// "1" for true, "0" for false.
std::u16string BoolToStr01(bool b);

// The whole text must be one 32-bit integer, else the result is 0:
// leading U+0020 blanks, an optional "+" or "-", then decimal digits or a hexadecimal
// prefix ("$", "x", "X", "0x", "0X") with at most eight hexadecimal digits as written.
// A decimal value outside the 32-bit signed range reads as 0. A hexadecimal value keeps
// its 32 bits (80000000 to FFFFFFFF are negative) and the sign applies after that.
int StrToIntZ(std::u16string_view s);

// Decimal text with a "-" for negative values, no other signs, no grouping.
std::u16string IntToText(int n);

// The whole text must be one real, else the result is 0: leading U+0020 blanks, an
// optional sign, digits with an optional "." (a lone "." reads as 0), an optional
// exponent "E"/"e" with an optional sign and at least one digit. The value is correctly
// rounded to the nearest double. A value too large for a double reads as 0, so no
// infinity ever comes out of a text.
double StrToFloatZ(std::u16string_view s);

// True when s is a real of StrToFloatZ's syntax, so that it reads as the number it shows
// and not as the 0 of a text that is not a number. A lone "." (after blanks and a sign) is
// such a real, worth 0.
bool IsRealText(std::u16string_view s);

// True when s is a real of StrToFloatZ's syntax whose value lies beyond the largest double,
// either sign ("1e999", "-1e999"), which StrToFloatZ reads as 0. A value too small for a
// double ("1e-999") is no overflow: it reads as 0 or nearly 0 and is that small.
bool RealOverflows(std::u16string_view s);

// The general format of the exchange file: 15 significant digits (a tie at the 15th
// digit rounds away from zero), trailing zeros dropped; fixed notation for decimal
// exponents -3 to 15 (0.0001, 123456789012345), otherwise "1E-5", "1E15", "-2.5E-7".
// Zero, negative zero included, is "0". Not-a-number gives "NAN", infinities "INF" and
// "-INF"; no output command writes them.
std::u16string FloatToText(double x);

// Appends FloatToText(x) to out without a temporary string.
void AppendFloatText(std::u16string& out, double x);

// Appends IntToText(n) to out without a temporary string.
void AppendIntText(std::u16string& out, int n);
