// What every answer we hand the host must be, checked line by line: the invariants the
// fuzzing harnesses and the hardening tests share.
//
// An answer is sound when
// - its bytes are the encoding's (UTF-8 after EF BB BF, else the ANSI code page), hold no
//   NUL, and every CR and LF belongs to a CR LF that ends a line, the last line included;
// - every line is a command we write, by its exact grammar: one blank between fields,
//   reals as FloatToText writes them (never INF, NAN or an empty field), no control
//   character anywhere; "hq" only as the whole of an empty answer;
// - our own parser, fed the answer line by line, stores exactly one entity of the kind
//   each entity line was written for, and nothing for an attribute line ("msg", its line
//   and its "cs" text together give one dimension).
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The problems found in the bytes of an answer, one text each ("line 3: ..."); empty when
// the answer is sound. Never throws.
std::vector<std::string> CheckAnswerBytes(std::string_view bytes);

// The same checks on answer lines that are already text (no encoding, no line ends).
std::vector<std::string> CheckAnswerLines(const std::vector<std::u16string>& lines);

// The problems one per line, for a test's message; empty when there are none.
std::string JoinedProblems(const std::vector<std::string>& problems);
