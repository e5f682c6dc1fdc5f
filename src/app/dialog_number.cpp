/*
 * Checks syntax and range on the trimmed text before converting, so StrToFloatZ gets only texts
 * that passed both.
 */
#include "app/dialog_number.h"

#include "util/number_text.h"
#include "util/strings.h"

std::optional<double> DialogNumber(std::u16string_view text) {
  const std::u16string_view number = TrimBlanks(text);
  if (!IsRealText(number) || RealOverflows(number)) return std::nullopt;
  return StrToFloatZ(number);
}

double DialogNumberOrZero(std::u16string_view text) { return DialogNumber(text).value_or(0.0); }
