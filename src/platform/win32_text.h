// UTF-16 strings as the wide strings of the Win32 API (both are 16-bit units).
#pragma once

#include <string>
#include <string_view>

inline std::wstring ToWide(std::u16string_view s) { return std::wstring(s.begin(), s.end()); }
inline std::u16string FromWide(std::wstring_view s) { return std::u16string(s.begin(), s.end()); }
