// The fuzzing harnesses: each takes any bytes, runs one part of the program on them and
// checks what must hold whatever the input. libFuzzer drives them through the *_fuzzer
// programs; the hardening tests replay the seed corpus through them without libFuzzer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The problems found, one text each; empty when every check holds. A harness never throws;
// a crash or a sanitizer report is a fault of the code under test.
using HarnessProblems = std::vector<std::string>;

// Bytes as an exchange file: loaded, then the data checked (its order list, finite
// numbers, a well-formed JSON dump; the same data when the bytes are read in pieces as a
// file is read, and the same lines as when they are decoded whole) and echoed without
// overrides, entity by entity and with polylines, each echo a sound answer.
HarnessProblems FuzzExchangeFile(std::string_view bytes);

// Bytes as a settings file: loaded into the dialog's values, which must all be values the
// dialog can hold; saving them and loading the saved file gives the same values again.
HarnessProblems FuzzSettingsFile(std::string_view bytes);

// Bytes as lines of an exchange file, cut at CR, LF and NUL: every line of bytes below 0x80
// that the fast way from the bytes takes (LineTokens::SplitPlain) gives the tokens Split
// gives for its UTF-16 units, and the numbers StrToFloatZ and StrToIntZ read from them.
HarnessProblems FuzzPlainLines(std::string_view bytes);

// A whole confirmed run. The bytes are, in order: the command-line argument on the first
// line ("1" measures the indicated points), the lines of a settings file, a line "==", and
// the exchange file. Settings that OK would reject are not run (the dialog runs nothing
// else); any other run either draws a sound answer or, with too few points or numbers too
// large to draw, writes nothing.
HarnessProblems FuzzWholeRun(std::string_view bytes);
