#include <windows.h>

#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace {

int ToInt(std::size_t n) { return n > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(n); }

// Decodes one byte sequence strictly; false when it is no character of the code page.
bool DecodeStrict(std::string_view bytes, std::u16string& out) {
  if (bytes.empty()) return true;
  int length = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data(), ToInt(bytes.size()), nullptr, 0);
  if (length <= 0) return false;
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data(), ToInt(bytes.size()), wide.data(), length);
  out.append(wide.begin(), wide.end());
  return true;
}

// Character by character for a double-byte code page, so that only the bytes that are
// no character become U+FFFD.
void DecodeDoubleByte(std::string_view bytes, std::u16string& out) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<BYTE>(bytes[i]);
    std::size_t length = IsDBCSLeadByteEx(CP_ACP, lead) && i + 1 < bytes.size() ? 2 : 1;
    if (!DecodeStrict(bytes.substr(i, length), out)) {
      out.push_back(u'\uFFFD');
      length = 1;
    }
    i += length;
  }
}

}  // namespace

std::u16string DecodeAnsi(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  if (DecodeStrict(bytes, out)) return out;
  out.clear();
  CPINFO info{};
  if (GetCPInfo(CP_ACP, &info) && info.MaxCharSize == 2) {
    DecodeDoubleByte(bytes, out);
    return out;
  }
  // Any other code page: the system's own replacement of what it cannot read.
  int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), ToInt(bytes.size()), nullptr, 0);
  if (length <= 0) return out;
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), ToInt(bytes.size()), wide.data(), length);
  out.assign(wide.begin(), wide.end());
  return out;
}

std::string EncodeAnsi(std::u16string_view text) {
  std::string out;
  if (text.empty()) return out;
  std::wstring wide(text.begin(), text.end());
  int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), ToInt(wide.size()), nullptr, 0, nullptr, nullptr);
  if (length <= 0) return out;
  out.resize(static_cast<std::size_t>(length));
  WideCharToMultiByte(CP_ACP, 0, wide.data(), ToInt(wide.size()), out.data(), length, nullptr, nullptr);
  return out;
}
