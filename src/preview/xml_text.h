// Text as XML character data or attribute values.
#pragma once

#include <string>
#include <string_view>

// Appends text to out with &, <, >, " and ' escaped, so that it may stand between tags or
// inside a quoted attribute. Characters XML forbids are never written: units below U+0020
// are dropped, and a lone surrogate, U+FFFE and U+FFFF each become U+FFFD. A surrogate
// pair is kept.
void AppendXmlText(std::u16string& out, std::u16string_view text);
