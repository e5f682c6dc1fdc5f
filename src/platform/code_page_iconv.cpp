// Code page 932 through iconv, for the builds that do not run on Windows.
#include <errno.h>
#include <iconv.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace {

// Owns one iconv handle for one direction. Copying is deleted because two owners would close the
// same handle twice.
class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
  ~Converter() {
    if (handle_ != reinterpret_cast<iconv_t>(-1)) iconv_close(handle_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool ok() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

  // Converts as much as it can; returns the errno of the stop, or 0 at the end.
  int Convert(const char*& in, std::size_t& in_left, char*& out, std::size_t& out_left) {
    // iconv declares its input pointer as non-const although it only reads the bytes, hence the
    // cast; the advanced pointer is handed back to the caller below.
    char* in_pointer = const_cast<char*>(in);
    std::size_t result = iconv(handle_, &in_pointer, &in_left, &out, &out_left);
    in = in_pointer;
    // Any result other than -1 is a success, even a positive count of inexact conversions. errno
    // means something only after -1.
    return result == static_cast<std::size_t>(-1) ? errno : 0;
  }

  void Reset() {
    if (ok()) iconv(handle_, nullptr, nullptr, nullptr, nullptr);
  }

 private:
  iconv_t handle_;
};

constexpr const char* kCodePage = "CP932";

// Opening a converter loads the code page's tables, which costs far more than converting a
// line; each thread keeps one converter per direction, set back to its start for each call.
Converter& DecoderFromCodePage() {
  thread_local Converter decoder("UTF-16LE", kCodePage);
  decoder.Reset();
  return decoder;
}

Converter& EncoderToCodePage() {
  // An iconv handle carries conversion state, so two threads must not use one at the same time;
  // thread_local gives each its own.
  thread_local Converter encoder(kCodePage, "UTF-16LE");
  encoder.Reset();
  return encoder;
}

}  // namespace

std::u16string DecodeAnsi(std::string_view bytes) {
  std::u16string out;
  if (bytes.empty()) return out;
  Converter& converter = DecoderFromCodePage();
  if (!converter.ok()) {
    // Without a converter only ASCII survives. Every other byte gives its own U+FFFD, so a
    // two-byte character becomes two of them.
    for (char c : bytes) out.push_back(static_cast<unsigned char>(c) < 0x80 ? static_cast<char16_t>(c) : u'\uFFFD');
    return out;
  }
  std::string wide(bytes.size() * 2 + 4, '\0');
  const char* in = bytes.data();
  std::size_t in_left = bytes.size();
  out.reserve(bytes.size());
  while (in_left > 0) {
    char* write = wide.data();
    std::size_t out_left = wide.size();
    int stop = converter.Convert(in, in_left, write, out_left);
    const std::size_t produced = wide.size() - out_left;
    // The converter was opened for UTF-16LE, so the low byte comes first whatever the host's
    // order: 0x42 0x30 gives U+3042.
    for (std::size_t i = 0; i + 1 < produced; i += 2) {
      out.push_back(static_cast<char16_t>(static_cast<unsigned char>(wide[i]) |
                                          (static_cast<unsigned char>(wide[i + 1]) << 8)));
    }
    // Only one byte is skipped, so a stray lead byte does not swallow what follows: 0x82 0x0A
    // gives U+FFFD and then the newline. EINVAL is a character cut off at the end of the input.
    if (stop == EILSEQ || stop == EINVAL) {
      out.push_back(u'\uFFFD');
      ++in;
      --in_left;
      converter.Reset();
    } else if (stop != 0 && stop != E2BIG) {
      break;
    }
  }
  return out;
}

std::string EncodeAnsi(std::u16string_view text) {
  std::string out;
  if (text.empty()) return out;
  Converter& converter = EncoderToCodePage();
  std::string units;
  units.reserve(text.size() * 2);
  for (char16_t u : text) {
    units.push_back(static_cast<char>(u & 0xFF));
    units.push_back(static_cast<char>(u >> 8));
  }
  if (!converter.ok()) {
    for (char16_t u : text) out.push_back(u < 0x80 ? static_cast<char>(u) : '?');
    return out;
  }
  std::string narrow(text.size() * 2 + 8, '\0');
  const char* in = units.data();
  std::size_t in_left = units.size();
  out.reserve(text.size() * 2);
  while (in_left > 0) {
    char* write = narrow.data();
    std::size_t out_left = narrow.size();
    int stop = converter.Convert(in, in_left, write, out_left);
    // Appended before the stop is looked at, so the characters converted ahead of a bad one are
    // kept and the "?" lands after them.
    out.append(narrow.data(), narrow.size() - out_left);
    if (stop == EILSEQ || stop == EINVAL) {
      // One character it cannot hold: a surrogate pair counts as one.
      const auto unit = static_cast<char16_t>(static_cast<unsigned char>(in[0]) |
                                              (in_left > 1 ? static_cast<unsigned char>(in[1]) << 8 : 0));
      // Counted in bytes: 2 for one unit, 4 for a pair. U+1F600 (D83D DE00) thus becomes one "?",
      // while a lone surrogate skips just itself.
      std::size_t skip = 2;
      if (unit >= 0xD800 && unit <= 0xDBFF && in_left >= 4) {
        const auto next = static_cast<char16_t>(static_cast<unsigned char>(in[2]) | (static_cast<unsigned char>(in[3]) << 8));
        if (next >= 0xDC00 && next <= 0xDFFF) skip = 4;
      }
      if (skip > in_left) skip = in_left;
      out.push_back('?');
      in += skip;
      in_left -= skip;
      converter.Reset();
    } else if (stop != 0 && stop != E2BIG) {
      break;
    }
  }
  return out;
}
