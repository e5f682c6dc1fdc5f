// Text in the system's ANSI code page: code page 932 (Shift_JIS) on the host's systems.
// On Windows this is the real ANSI code page of the process; elsewhere code page 932.
#pragma once

#include <string>
#include <string_view>

// Decodes bytes of the ANSI code page; a byte sequence that is no character becomes U+FFFD.
std::u16string DecodeAnsi(std::string_view bytes);

// Encodes text in the ANSI code page. A character the code page cannot hold gets the
// platform's own substitute on Windows and "?" elsewhere.
std::string EncodeAnsi(std::u16string_view text);
