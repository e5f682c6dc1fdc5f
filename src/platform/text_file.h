// The encodings of the text files we read: a byte-order mark (UTF-8, UTF-16LE, UTF-16BE)
// decides, and a file without one is in the system's ANSI code page.
#pragma once

#include <string>
#include <string_view>

enum class TextEncoding { kAnsi, kUtf8, kUtf16LE, kUtf16BE };

struct DecodedText {
  std::u16string text;  // without the byte-order mark
  TextEncoding encoding = TextEncoding::kAnsi;
};

// Never fails: ill-formed sequences become U+FFFD and an odd trailing UTF-16 byte is dropped.
DecodedText DecodeTextBytes(std::string_view bytes);
