// UTF-8 and UTF-16 at the edges of the program (files, the console, JSON).
#pragma once

#include <string>
#include <string_view>

// Decodes UTF-8. Every ill-formed sequence (a maximal subpart of one) becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view bytes);

// Appends the UTF-8 form of text to out; a lone surrogate becomes U+FFFD.
void AppendUtf8(std::string& out, std::u16string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// Decodes UTF-16 bytes in little- or big-endian order; an odd trailing byte is dropped and
// a surrogate that is not part of a pair becomes U+FFFD.
std::u16string Utf16BytesToUtf16(std::string_view bytes, bool big_endian);
