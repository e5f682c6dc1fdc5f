// A text file read piece by piece and handed out line by line, so that a large file never
// sits in memory whole, neither as bytes nor decoded.
//
// The encoding is that of DecodeTextBytes (byte-order mark, else the ANSI code page), the
// lines those of ForEachLine (CR LF, LF or CR; NUL ends the text). Feeding a file in pieces
// of any size gives exactly the lines of the whole file decoded at once: the decoder only
// ever decodes up to a line end, so no character and no CR LF pair is cut in two.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/text_file.h"

class TextLineStream {
 public:
  using LineSink = std::function<void(std::u16string_view)>;

  explicit TextLineStream(LineSink each_line) : each_line_(std::move(each_line)) {}

  // The next bytes of the file; every line completed by them goes to the sink.
  void Feed(std::string_view bytes);
  // The end of the file: the rest goes to the sink.
  void Finish();

  // Known once the first bytes have been fed (kAnsi until then).
  TextEncoding encoding() const { return encoding_; }

 private:
  bool DecideEncoding(bool at_end);
  std::size_t CompleteLinesEnd() const;
  void DecodeLines(std::size_t end);

  LineSink each_line_;
  std::string pending_;  // bytes not decoded yet: the start of a line not yet complete
  TextEncoding encoding_ = TextEncoding::kAnsi;
  bool encoding_known_ = false;
  bool ended_ = false;  // a NUL ended the text
};
