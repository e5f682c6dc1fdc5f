// A text file read piece by piece and handed out line by line, so that a large file never
// sits in memory whole, neither as bytes nor decoded.
//
// The encoding is that of DecodeTextBytes (byte-order mark, else the ANSI code page), the
// lines those of ForEachLine (CR LF, LF or CR; NUL ends the text). Feeding a file in pieces
// of any size gives exactly the lines of the whole file decoded at once: nothing is decoded
// across a line end, and in UTF-8 and the ANSI code pages no character holds a CR, LF or
// NUL byte, so no character and no CR LF pair is cut in two.
//
// Most lines of the host's files are plain ASCII. A reader that can take such a line as
// its bytes (each byte is the UTF-16 unit of the same value) gets it without decoding;
// every other line is decoded, one line at a time.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/text_file.h"

class TextLineStream {
 public:
  using LineSink = std::function<void(std::u16string_view)>;
  using AsciiLineSink = std::function<void(std::string_view)>;

  // Every line goes to each_line, decoded.
  explicit TextLineStream(LineSink each_line) : each_line_(std::move(each_line)) {}
  // A line of bytes below 0x80 in a UTF-8 or ANSI file goes to each_ascii_line as its
  // bytes, every other line to each_line, decoded.
  TextLineStream(AsciiLineSink each_ascii_line, LineSink each_line)
      : each_line_(std::move(each_line)), each_ascii_line_(std::move(each_ascii_line)) {}

  // The next bytes of the file; every line completed by them goes to a sink.
  void Feed(std::string_view bytes);
  // The end of the file: the rest goes to a sink.
  void Finish();

  // Known once the first bytes have been fed (kAnsi until then).
  TextEncoding encoding() const { return encoding_; }

 private:
  bool DecideEncoding(bool at_end);
  bool IsUtf16() const { return encoding_ == TextEncoding::kUtf16LE || encoding_ == TextEncoding::kUtf16BE; }

  // UTF-16: whole lines are decoded piece by piece.
  std::size_t CompleteUtf16LinesEnd() const;
  void DecodeUtf16Lines(std::size_t end);

  // UTF-8 and the ANSI code page: lines are cut from the bytes as they come.
  void CutByteLines(std::string_view bytes);
  void EmitByteLine(std::string_view line, bool ascii);

  LineSink each_line_;
  AsciiLineSink each_ascii_line_;
  std::string pending_;   // bytes of the line not yet complete (UTF-16: not yet decoded)
  std::u16string wide_;   // an ASCII line widened for each_line_
  TextEncoding encoding_ = TextEncoding::kAnsi;
  bool encoding_known_ = false;
  bool ascii_is_plain_ = true;  // bytes below 0x80 decode to the same units
  bool skip_lf_ = false;        // the last line ended with a CR at the end of a piece
  bool ended_ = false;          // a NUL ended the text
};
