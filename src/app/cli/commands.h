// The subcommands of ruvodim-cli. Each takes the arguments after its name and returns the
// process exit code.
#pragma once

#include <string>
#include <vector>

using CliArgs = std::vector<std::u16string>;

// Exit codes shared by the subcommands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 1;
inline constexpr int kExitInvalidSettings = 2;  // OK's validation failed: nothing written
inline constexpr int kExitTooFewPoints = 3;     // fewer than two points: nothing written
inline constexpr int kExitPictureNotWritten = 4;  // the picture could not be written
inline constexpr int kExitAnswerNotSaved = 5;     // drawn, but the answer could not be saved

// run [--dir DIR] [--settings FILE] [--set NAME=VALUE]... [--indicated] [--out FILE] [--svg FILE]
int RunRunCommand(const CliArgs& args);

// dump FILE: the exchange data read from FILE as JSON on standard output.
int RunDumpCommand(const CliArgs& args);
// echo FILE [--polyline]: the echo of every entity of an exchange file, on stdout.
int RunEchoCommand(const CliArgs& args);
// preview EXCHANGE_FILE [--answer ANSWER_FILE] --svg FILE: the picture of an exchange file
// and of an answer to it.
int RunPreviewCommand(const CliArgs& args);
