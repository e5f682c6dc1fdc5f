/*
 * Picks the decoder by comparing the leading bytes with three byte-order marks and cuts a matched
 * mark off before decoding, so it never reaches the text.
 */
#include "platform/text_file.h"

#include "platform/code_page.h"
#include "util/utf.h"

namespace {

// substr clamps to the bytes there are, so input shorter than the mark compares unequal.
bool StartsWith(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }

}  // namespace

DecodedText DecodeTextBytes(std::string_view bytes) {
  DecodedText decoded;
  if (StartsWith(bytes, "\xEF\xBB\xBF")) {
    decoded.encoding = TextEncoding::kUtf8;
    decoded.text = Utf8ToUtf16(bytes.substr(3));
  } else if (StartsWith(bytes, "\xFF\xFE")) {
    decoded.encoding = TextEncoding::kUtf16LE;
    decoded.text = Utf16BytesToUtf16(bytes.substr(2), false);
  } else if (StartsWith(bytes, "\xFE\xFF")) {
    decoded.encoding = TextEncoding::kUtf16BE;
    decoded.text = Utf16BytesToUtf16(bytes.substr(2), true);
  } else {
    decoded.text = DecodeAnsi(bytes);
  }
  return decoded;
}
