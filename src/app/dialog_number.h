// The numbers typed into the dialog's number boxes (Edit1, Edit4 to Edit10), as OK checks
// them and the run reads them.
#pragma once

#include <optional>
#include <string_view>

// The number in text: blanks, ideographic spaces and control characters around it are not
// part of it ("5 " is 5). nullopt when what is left is no real of StrToFloatZ's syntax
// ("abc", "５", "1,5", "5mm", an empty box) or lies beyond a double's range ("1e999"):
// such a text is no length, scale or angle the drafter could have meant.
std::optional<double> DialogNumber(std::u16string_view text);

// DialogNumber, or 0 where it has none (a box OK does not check, a text it would refuse).
double DialogNumberOrZero(std::u16string_view text);
